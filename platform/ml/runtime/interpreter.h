#pragma once

// Interpreter: runs one function of a Program on the CPU, op by op in program order, through the
// op kernels of an OpRegistry.
//
// prepare() does everything that does not depend on a prediction's inputs, once: it checks that
// the function's opset is known and that every op (nested blocks included) has a kernel or is one
// the interpreter runs itself; it loads every constant (weight-file values through the given
// loader, as views of the mapping) and evaluates the constexpr_* decompression ops, so that a
// prediction only runs the real work. Inline constants written as op arguments are converted
// here too. Attributes other than `name` are passed to kernels as inputs when the op does not
// bind that input itself (the iOS16/17 constexpr ops keep their parameters there).
//
// A constant fp16 weight [out, in] that only linear ops read, each as its `weight`, is laid out
// once here as the panels the half-weight kernel multiplies (on the built-in kernels, where the
// processor has AVX-512), in place of the row-major values: a prediction no longer transposes it
// on every call, and the model holds it once (the loaded blob is handed to `releaseBlob`, which
// may let the weight file's pages go).
//
// run() binds the inputs (cast to the declared dtype when they arrive in another; known
// dimensions must match), executes the block and returns the function's outputs by name. A
// result whose dtype differs from the declared one is cast to it (fp16 values are computed in
// float32 and stored as fp16); one whose known dimensions differ is an error naming the op.
// Intermediate values are released after their last use. The interpreter itself runs:
//   cond (the block the rank-0 `pred` selects), while_loop (condition block, then body, while
//   the condition holds; the loop variables are block inputs; a loop still running after 2^24
//   iterations is stopped with an error rather than hanging the prediction), read_state /
//   write_state / coreml_update_state (through StateAccess, in program order), make_list and
//   list_length, list_read, list_write, list_gather, list_scatter (lists are vectors of tensors).
//
// A prepared interpreter is immutable: run() may be called from several threads at once (each
// call keeps its values to itself; states must not be shared between concurrent calls).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/result.h"
#include "platform/ml/runtime/op_registry.h"
#include "platform/ml/runtime/program.h"
#include "platform/ml/runtime/tensor.h"

namespace korvane::platform::ml::runtime {

// Error codes beyond the registry's: a program this runtime cannot run (unknown opset, an
// interpreter op used in a form it does not support); inputs that do not fit the function.
inline constexpr std::string_view kUnsupportedProgramError = "ml.runtime.unsupported-program";
inline constexpr std::string_view kFunctionInputError = "ml.runtime.function-input";

// Loads a weight-file constant of the declared dtype and shape.
using BlobLoader = std::function<Result<Tensor>(const BlobFileReference& reference, DType type,
                                                const Shape& shape)>;
// Told of a loaded constant whose values the interpreter has copied into a form of its own.
using BlobReleaser = std::function<void(const Tensor& blob)>;

// A prediction's state buffers, by the name of the function's state input.
class StateAccess {
public:
    virtual ~StateAccess() = default;
    // The buffer's current contents, as a tensor of its own (later writes do not change it).
    virtual Result<Tensor> read(std::string_view name) = 0;
    // Replaces the buffer's contents with `value` (same shape; converted to the buffer's dtype).
    virtual Result<void> write(std::string_view name, const Tensor& value) = 0;
};

class Interpreter {
public:
    using Values = std::map<std::string, Tensor, std::less<>>;

    // `program` is kept alive by the interpreter. Errors: kUnknownOpError naming the op and its
    // line, kUnsupportedProgramError, the loader's errors, a decompression kernel's errors.
    static Result<std::shared_ptr<const Interpreter>> prepare(
        std::shared_ptr<const Program> program, std::string_view functionName,
        const OpRegistry& registry, BlobLoader loadBlob, BlobReleaser releaseBlob = {});

    const Function& function() const { return *function_; }

    // Runs the function. `states` may be null for a function without state inputs.
    Result<Values> run(const Values& inputs, StateAccess* states) const;

    // Ops that run with an activation or a scale folded into them.
    std::size_t fusedOpCountForTest() const { return fusions_.size() + scales_.size(); }
    // Linear and convolution ops whose weight was laid out as the half-weight kernel's panels.
    std::size_t panelledWeightCountForTest() const { return panelledWeights_.size(); }

    Interpreter(const Interpreter&) = delete;
    Interpreter& operator=(const Interpreter&) = delete;

private:
    class Run;
    friend class Run;

    Interpreter(std::shared_ptr<const Program> program, const Function* function,
                const OpRegistry& registry);

    Result<void> checkOps(const Block& block) const;
    Result<void> prepareBlock(const Block& block, const BlobLoader& loadBlob);
    Result<OpValue> literalValue(const Literal& literal, const BlobLoader& loadBlob) const;
    Result<void> evaluateConstexpr(const Operation& operation);
    // The op's inputs by name: bindings (inline constants converted at prepare time, names found
    // through `lookup`), then attributes it does not bind itself.
    Result<std::map<std::string, OpValue, std::less<>>> gatherInputs(
        const Operation& operation,
        const std::function<const OpValue*(const std::string&)>& lookup) const;
    // `value` cast to the declared dtype; an error when known dimensions differ.
    Result<OpValue> fitDeclared(const Operation& operation, const ValueType& declared,
                                OpValue value) const;
    bool isStateInput(std::string_view name) const;

    std::shared_ptr<const Program> program_;
    const Function* function_;
    const OpRegistry& registry_;
    Opset opset_ = Opset::iOS18;
    // Values known before any prediction: const and constexpr_* outputs by name.
    std::unordered_map<std::string, OpValue> constants_;
    // Converted inline constants: op argument literals and attribute values.
    std::unordered_map<const Literal*, OpValue> literals_;
    // For each op of the function's top block, the values whose last use it is.
    std::vector<std::vector<std::string>> releaseAfter_;
    // Activations folded into the op before them (see FusedActivation): the op runs with it and
    // its result is stored as the activation's output; the activation op itself is skipped.
    struct Fusion {
        FusedActivation activation;
        const Operation* folded;
    };
    std::unordered_map<const Operation*, Fusion> fusions_;
    // Scalings folded into the softmax after them (see OpCall::fusedInputScale): the softmax reads
    // the mul's input `input` in place of the mul's result `product` and scales it itself; the
    // mul is skipped (it is in folded_).
    struct FoldedScale {
        std::string product;
        std::string input;
        float scale;
    };
    std::unordered_map<const Operation*, FoldedScale> scales_;
    std::unordered_set<const Operation*> folded_;
    // Linear and convolution ops whose weight is laid out as the half-weight kernel's panels.
    std::unordered_set<const Operation*> panelledWeights_;
    // The constant tensor bound to `key` of `operation` (a literal or a named constant), if any.
    const Tensor* constantInput(const Operation& operation, std::string_view key) const;
    void layOutWeightPanels(const BlobReleaser& releaseBlob);
    void fuseActivations();
    void fuseScales();
};

}  // namespace korvane::platform::ml::runtime
