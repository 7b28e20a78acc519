#pragma once

// OpRegistry: the runtime's operation kernels, found by op name and opset. An op keeps its name
// across opsets; where a newer opset changed an op's meaning (reshape's 0 dimensions, the gather
// family's negative indices, ...) the kernel reads OpCall::opset, and where the inputs differ
// enough a separate kernel is registered from that opset on. A program built for opset N uses the
// newest kernel registered at or below N.
//
// A kernel receives its inputs by name, each a tensor (scalars are rank-0 tensors, strings are
// String tensors) or a list of tensors (concat.values, einsum.values, ...), and returns its outputs
// in the op's output order. Optional inputs that are absent take the op's default inside the
// kernel. Kernels are pure functions of their inputs, safe to call from several threads at once.
//
// Not in the registry, because they act on the program rather than on values: `const`, `cond`,
// `while_loop`, `make_list` / `list_*`, and the state ops (`read_state`, `write_state`,
// `coreml_update_state`); the interpreter runs those itself (see interpreterOpNames()).
//
// Errors: "ml.runtime.unknown-op" (names the op), "ml.runtime.invalid-input" (a missing or
// ill-typed input, shapes that do not fit; the message names op and input).

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/result.h"
#include "platform/ml/runtime/tensor.h"

namespace korvane::platform::ml::runtime {

// Opset of a function's block: "CoreML5" .. "CoreML8".
enum class Opset { iOS15 = 15, iOS16 = 16, iOS17 = 17, iOS18 = 18 };
// Maps "CoreML5".."CoreML8" (fails with "ml.runtime.unknown-opset").
Result<Opset> parseOpset(std::string_view name);

using OpValue = std::variant<Tensor, std::vector<Tensor>>;

// An elementwise activation the interpreter folded into the op before it: the kernel passes its
// result, rounded to the output dtype, through it before storing it, so the values are those of
// the two ops run apart without a second pass over memory. Only linear and conv apply one.
enum class FusedActivation { none, relu, sigmoid, silu };

inline constexpr std::string_view kUnknownOpError = "ml.runtime.unknown-op";
inline constexpr std::string_view kInvalidInputError = "ml.runtime.invalid-input";

// One call of an op: its name (for messages), opset and named inputs, with typed readers that
// fail with kInvalidInputError naming the op and input.
class OpCall {
public:
    OpCall(std::string op, Opset opset, std::map<std::string, OpValue, std::less<>> inputs)
        : op_(std::move(op)), opset_(opset), inputs_(std::move(inputs)) {}

    const std::string& op() const { return op_; }
    Opset opset() const { return opset_; }
    bool has(std::string_view name) const;

    // A tensor input; absent (or a list) fails.
    Result<Tensor> tensor(std::string_view name) const;
    // A tensor input moved out of the call, for a kernel that may write its result into the
    // input's storage (Tensor::takeForResult): when the interpreter passes a value that dies at
    // this op, the kernel then holds its only reference. Read the input through this alone: the
    // call keeps an empty tensor in its place.
    Result<Tensor> takeTensor(std::string_view name) const;
    // The tensor when present, nullopt when absent.
    std::optional<Tensor> optionalTensor(std::string_view name) const;
    // A list input (a single tensor counts as a list of one).
    Result<std::vector<Tensor>> tensors(std::string_view name) const;

    // Scalar readers with the default used when the input is absent. A present input must hold
    // exactly one element (of any numeric or bool dtype; string for string()).
    Result<std::int64_t> integer(std::string_view name,
                                 std::optional<std::int64_t> fallback = {}) const;
    Result<float> number(std::string_view name, std::optional<float> fallback = {}) const;
    Result<bool> flag(std::string_view name, std::optional<bool> fallback = {}) const;
    Result<std::string> string(std::string_view name,
                               std::optional<std::string> fallback = {}) const;
    // All elements of an integer or bool vector input (axes, shape, begin/end, masks).
    Result<std::vector<std::int64_t>> integers(
        std::string_view name, std::optional<std::vector<std::int64_t>> fallback = {}) const;

    // An error naming this op: "<op>: <message>".
    Error invalid(std::string_view message) const;

    FusedActivation fusedActivation() const { return fusedActivation_; }
    void setFusedActivation(FusedActivation activation) { fusedActivation_ = activation; }

    // A constant the interpreter folded into the op from a mul before it (softmax only: an
    // attention's scale): the kernel multiplies x by it, each product rounded to x's dtype, before
    // its own work, so the values are those of the two ops apart without a pass of the mul's own.
    std::optional<float> fusedInputScale() const { return fusedInputScale_; }
    void setFusedInputScale(float scale) { fusedInputScale_ = scale; }

    // The interpreter laid the op's constant half-precision `weight` out when the model loaded as
    // the half-weight kernel's panels (packHalfWeightPanels; linear, and conv of one group and
    // fp16 results, its weight a matrix [out, the rest], on processors that run the kernel): the
    // tensor keeps the weight's dtype and shape, but its bytes are the panels, which only the
    // kernel reads.
    bool weightInPanels() const { return weightInPanels_; }
    void setWeightInPanels(bool inPanels) { weightInPanels_ = inPanels; }

private:
    std::string op_;
    Opset opset_;
    // Mutable for takeTensor(): a call is made for one kernel run and read by that kernel alone.
    mutable std::map<std::string, OpValue, std::less<>> inputs_;
    FusedActivation fusedActivation_ = FusedActivation::none;
    std::optional<float> fusedInputScale_;
    bool weightInPanels_ = false;
};

using Kernel = std::function<Result<std::vector<Tensor>>(const OpCall& call)>;

class OpRegistry {
public:
    // The registry with every built-in kernel. Built once, then read-only.
    static const OpRegistry& builtin();

    // Registers `kernel` for `name` from `since` on (replacing one registered at the same opset).
    void add(std::string name, Opset since, Kernel kernel);

    // The kernel a program of `opset` uses for `name`, or nullptr when there is none (unknown op,
    // or an op introduced in a later opset).
    const Kernel* find(std::string_view name, Opset opset) const;
    bool contains(std::string_view name, Opset opset) const { return find(name, opset) != nullptr; }

    // Looks the kernel up and runs it. Unknown op: kUnknownOpError with the op's name.
    Result<std::vector<Tensor>> call(const OpCall& call) const;

    // Every registered op name, sorted.
    std::vector<std::string> names() const;

private:
    std::map<std::string, std::map<Opset, Kernel>, std::less<>> kernels_;
};

// Ops the interpreter runs itself rather than through the registry (program structure and state).
std::span<const std::string_view> interpreterOpNames();

}  // namespace korvane::platform::ml::runtime
