#include "platform/ml/runtime/op_registry.h"

#include <fmt/core.h>

#include <array>

#include "platform/ml/runtime/ops/builtin_ops.h"

namespace korvane::platform::ml::runtime {

Result<Opset> parseOpset(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Opset>, 4> kNames{{
        {"CoreML5", Opset::iOS15},
        {"CoreML6", Opset::iOS16},
        {"CoreML7", Opset::iOS17},
        {"CoreML8", Opset::iOS18},
    }};
    for (const auto& [text, opset] : kNames) {
        if (text == name) {
            return opset;
        }
    }
    return fail(Error{"ml.runtime.unknown-opset", fmt::format("unknown opset \"{}\"", name)});
}

bool OpCall::has(std::string_view name) const {
    return inputs_.find(name) != inputs_.end();
}

Error OpCall::invalid(std::string_view message) const {
    return Error{std::string(kInvalidInputError), fmt::format("{}: {}", op_, message)};
}

Result<Tensor> OpCall::tensor(std::string_view name) const {
    const auto found = inputs_.find(name);
    if (found == inputs_.end()) {
        return fail(invalid(fmt::format("missing input \"{}\"", name)));
    }
    if (const auto* value = std::get_if<Tensor>(&found->second)) {
        if (!value->valid()) {
            return fail(invalid(fmt::format("input \"{}\" has no value", name)));
        }
        return *value;
    }
    return fail(invalid(fmt::format("input \"{}\" is a list, a tensor was expected", name)));
}

Result<Tensor> OpCall::takeTensor(std::string_view name) const {
    // The checked copy is gone before the move, so the moved tensor is the only one given out.
    if (auto checked = tensor(name); !checked) {
        return checked;
    }
    return std::move(std::get<Tensor>(inputs_.find(name)->second));
}

std::optional<Tensor> OpCall::optionalTensor(std::string_view name) const {
    const auto found = inputs_.find(name);
    if (found == inputs_.end()) {
        return std::nullopt;
    }
    if (const auto* value = std::get_if<Tensor>(&found->second); value && value->valid()) {
        return *value;
    }
    return std::nullopt;
}

Result<std::vector<Tensor>> OpCall::tensors(std::string_view name) const {
    const auto found = inputs_.find(name);
    if (found == inputs_.end()) {
        return fail(invalid(fmt::format("missing input \"{}\"", name)));
    }
    if (const auto* value = std::get_if<Tensor>(&found->second)) {
        return std::vector<Tensor>{*value};
    }
    return std::get<std::vector<Tensor>>(found->second);
}

namespace {

template <class T, class Read>
Result<T> readScalar(const OpCall& call, std::string_view name, std::optional<T> fallback,
                     Read&& read) {
    if (!call.has(name)) {
        if (fallback) {
            return *fallback;
        }
        return fail(call.invalid(fmt::format("missing input \"{}\"", name)));
    }
    auto value = call.tensor(name);
    if (!value) {
        return fail(value.error());
    }
    if (value->count() != 1) {
        return fail(call.invalid(fmt::format("input \"{}\" must be a single value, has shape {}",
                                             name, shapeText(value->shape()))));
    }
    if (value->dtype() == DType::String) {
        return fail(call.invalid(fmt::format("input \"{}\" must be numeric", name)));
    }
    return read(*value);
}

}  // namespace

Result<std::int64_t> OpCall::integer(std::string_view name,
                                     std::optional<std::int64_t> fallback) const {
    return readScalar<std::int64_t>(*this, name, fallback,
                                    [](const Tensor& t) { return t.intAt(0); });
}

Result<float> OpCall::number(std::string_view name, std::optional<float> fallback) const {
    return readScalar<float>(*this, name, fallback, [](const Tensor& t) { return t.floatAt(0); });
}

Result<bool> OpCall::flag(std::string_view name, std::optional<bool> fallback) const {
    return readScalar<bool>(*this, name, fallback,
                            [](const Tensor& t) { return t.doubleAt(0) != 0.0; });
}

Result<std::string> OpCall::string(std::string_view name,
                                   std::optional<std::string> fallback) const {
    if (!has(name)) {
        if (fallback) {
            return *fallback;
        }
        return fail(invalid(fmt::format("missing input \"{}\"", name)));
    }
    auto value = tensor(name);
    if (!value) {
        return fail(value.error());
    }
    if (value->dtype() != DType::String || value->count() != 1) {
        return fail(invalid(fmt::format("input \"{}\" must be one string", name)));
    }
    return value->strings().front();
}

Result<std::vector<std::int64_t>> OpCall::integers(
    std::string_view name, std::optional<std::vector<std::int64_t>> fallback) const {
    if (!has(name)) {
        if (fallback) {
            return *fallback;
        }
        return fail(invalid(fmt::format("missing input \"{}\"", name)));
    }
    auto value = tensor(name);
    if (!value) {
        return fail(value.error());
    }
    if (value->dtype() == DType::String || (isFloat(value->dtype()) && value->count() > 0)) {
        return fail(invalid(fmt::format("input \"{}\" must hold integers", name)));
    }
    return value->toInt64Vector();
}

const OpRegistry& OpRegistry::builtin() {
    static const OpRegistry registry = [] {
        OpRegistry made;
        ops::registerBuiltinOps(made);
        return made;
    }();
    return registry;
}

void OpRegistry::add(std::string name, Opset since, Kernel kernel) {
    kernels_[std::move(name)][since] = std::move(kernel);
}

const Kernel* OpRegistry::find(std::string_view name, Opset opset) const {
    const auto found = kernels_.find(name);
    if (found == kernels_.end()) {
        return nullptr;
    }
    const auto& versions = found->second;
    auto it = versions.upper_bound(opset);
    if (it == versions.begin()) {
        return nullptr;
    }
    --it;
    return &it->second;
}

Result<std::vector<Tensor>> OpRegistry::call(const OpCall& call) const {
    const Kernel* kernel = find(call.op(), call.opset());
    if (kernel == nullptr) {
        return fail(Error{std::string(kUnknownOpError),
                          fmt::format("the runtime has no operation \"{}\"", call.op())});
    }
    return (*kernel)(call);
}

std::vector<std::string> OpRegistry::names() const {
    std::vector<std::string> out;
    out.reserve(kernels_.size());
    for (const auto& [name, versions] : kernels_) {
        out.push_back(name);
    }
    return out;
}

std::span<const std::string_view> interpreterOpNames() {
    static constexpr std::array<std::string_view, 12> kNames{
        "const",        "cond",       "while_loop",  "make_list",
        "list_length",  "list_write", "list_read",   "list_gather",
        "list_scatter", "read_state", "write_state", "coreml_update_state",
    };
    return kNames;
}

}  // namespace korvane::platform::ml::runtime
