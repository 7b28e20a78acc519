// classify: turns a classifier's probability vector and its class labels into the classifier's
// outputs: the label of the most probable class (the first one on a tie), as a rank-0 string or
// int64 tensor like the labels, and the class probabilities. A model's feature values have no
// dictionary form, so the probabilities come back as the vector itself, one value per label in
// the labels' order (shape [classes], the input's dtype) rather than as a label-to-probability
// dictionary. Labels arrive as one string or integer vector or as a list of scalars.

#include <fmt/core.h>

#include <cmath>

#include "platform/ml/runtime/ops/builtin_ops.h"
#include "platform/ml/runtime/ops/data_movement.h"
#include "platform/ml/runtime/ops/kernels/kernel_support.h"

namespace korvane::platform::ml::runtime::ops {

namespace {

// Every label as one flat tensor (strings, or int64 for integer labels).
Result<Tensor> labelsInput(const OpCall& call) {
    KORVANE_TRY(parts, call.tensors("classes"));
    if (parts.empty()) {
        return fail(call.invalid("input \"classes\" is empty"));
    }
    const bool text = parts.front().dtype() == DType::String;
    std::vector<std::string> strings;
    std::vector<std::int64_t> numbers;
    for (const Tensor& part : parts) {
        if ((part.dtype() == DType::String) != text || (!text && !isInteger(part.dtype()))) {
            return fail(call.invalid("input \"classes\" must be all strings or all integers"));
        }
        if (text) {
            strings.insert(strings.end(), part.strings().begin(), part.strings().end());
        } else {
            const auto values = part.toInt64Vector();
            numbers.insert(numbers.end(), values.begin(), values.end());
        }
    }
    if (text) {
        const auto size = static_cast<std::int64_t>(strings.size());
        return Tensor::fromStrings({size}, std::move(strings));
    }
    return Tensor::fromValues<std::int64_t>({static_cast<std::int64_t>(numbers.size())}, numbers);
}

Result<Outputs> runClassify(const OpCall& call) {
    KORVANE_TRY(probabilities, floatInput(call, "probabilities"));
    KORVANE_TRY(labels, labelsInput(call));
    const std::int64_t classes = labels.count();
    // One vector of probabilities: leading dims, if any, must all be 1.
    if (probabilities.rank() < 1 || probabilities.dim(-1) != classes ||
        probabilities.count() != classes || classes == 0) {
        return fail(call.invalid(
            fmt::format("input \"probabilities\" {} must be one vector of {} values, one per class",
                        shapeText(probabilities.shape()), classes)));
    }
    std::int64_t top = 0;
    for (std::int64_t c = 1; c < classes; ++c) {
        // A NaN never wins over a number.
        const float value = probabilities.floatAt(c);
        const float best = probabilities.floatAt(top);
        if (value > best || (std::isnan(best) && !std::isnan(value))) {
            top = c;
        }
    }
    KORVANE_TRY(label, Tensor::zeros(labels.dtype(), {}));
    copyElement(labels, top, label, 0);
    KORVANE_TRY(vector, probabilities.reshaped({classes}));
    return Outputs{std::move(label), std::move(vector)};
}

}  // namespace

void registerClassifyOps(OpRegistry& registry) {
    registry.add("classify", Opset::iOS15, runClassify);
}

}  // namespace korvane::platform::ml::runtime::ops
