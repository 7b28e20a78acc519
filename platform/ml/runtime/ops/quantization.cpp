// quantize and dequantize: affine int8 / uint8 quantisation, per tensor (scalar scale) or per
// axis (a scale vector with one value per slice along `axis`, which must then be given).
// quantize: q = clamp(round(x / scale) + zero_point) with ties to even, saturating at the int
// dtype's range; a NaN input becomes the zero point, since it has no integer value. dequantize:
// y = scale · (q − zero_point) in float32, rounded to the scale's dtype. Scales must be finite and
// non-zero.

#include <fmt/core.h>

#include <cmath>
#include <limits>

#include "platform/ml/runtime/ops/builtin_ops.h"
#include "platform/ml/runtime/ops/kernels/kernel_support.h"
#include "platform/ml/runtime/parallel.h"

namespace korvane::platform::ml::runtime::ops {

namespace {

// Scale and zero point, one value each or one per slice along the axis.
struct Affine {
    std::vector<float> scale;
    std::vector<float> zeroPoint;
    std::int64_t inner = 1;   // elements per step along the axis
    std::int64_t length = 1;  // slices along the axis (1 per tensor)

    std::size_t slice(std::int64_t i) const {
        return scale.size() == 1 ? 0 : static_cast<std::size_t>((i / inner) % length);
    }
};

// Reads scale, zero_point and axis for `input` of `inputName`. `zeroType` is the dtype a given
// zero point must have.
Result<Affine> readAffine(const OpCall& call, const Tensor& input, std::string_view inputName,
                          DType zeroType) {
    KORVANE_TRY(scale, floatInput(call, "scale"));
    const auto zeroPoint = call.optionalTensor("zero_point");
    if (scale.rank() > 1) {
        return fail(call.invalid("input \"scale\" must be a scalar or a vector"));
    }
    if (zeroPoint && zeroPoint->dtype() != zeroType) {
        return fail(call.invalid(fmt::format("input \"zero_point\" is {}, {} was expected",
                                             dtypeName(zeroPoint->dtype()), dtypeName(zeroType))));
    }
    if (zeroPoint && zeroPoint->shape() != scale.shape()) {
        return fail(call.invalid("input \"zero_point\" must have the shape of \"scale\""));
    }
    Affine affine;
    affine.scale = scale.toFloatVector();
    affine.zeroPoint =
        zeroPoint ? zeroPoint->toFloatVector() : std::vector<float>(affine.scale.size(), 0.0f);
    for (const float s : affine.scale) {
        if (!std::isfinite(s) || s == 0.0f) {
            return fail(call.invalid(fmt::format("input \"scale\" holds {}", s)));
        }
    }
    const bool perAxis = scale.rank() == 1;
    if (perAxis != call.has("axis")) {
        return fail(call.invalid(perAxis ? "input \"axis\" is needed for a scale vector"
                                         : "input \"axis\" is only allowed with a scale vector"));
    }
    if (perAxis) {
        KORVANE_TRY(axisValue, call.integer("axis"));
        KORVANE_TRY(axis, axisInput(call, axisValue, input.rank()));
        affine.length = input.dim(axis);
        affine.inner =
            product(input.shape(), static_cast<std::size_t>(axis) + 1, input.shape().size());
        if (scale.count() != affine.length) {
            return fail(call.invalid(
                fmt::format("input \"scale\" has {} values for {} slices of \"{}\" along axis {}",
                            scale.count(), affine.length, inputName, axisValue)));
        }
    }
    return affine;
}

// Nearest whole number, ties to the even one (NumPy's around), independent of the rounding mode.
float roundHalfEven(float v) {
    const float r = std::round(v);
    return std::fabs(r - v) == 0.5f ? 2.0f * std::round(v * 0.5f) : r;
}

template <class Int>
Result<Tensor> quantizeAs(const Tensor& input, const Affine& affine) {
    const Tensor x = input.toFloat32();
    const float* source = x.data<float>().data();
    KORVANE_TRY(out, Tensor::zeros(dtypeOf<Int>(), input.shape()));
    Int* target = out.template mutableData<Int>().data();
    constexpr float low = std::numeric_limits<Int>::min();
    constexpr float high = std::numeric_limits<Int>::max();
    parallelFor(x.count(), 1 << 15, [&](std::int64_t begin, std::int64_t end) {
        for (std::int64_t i = begin; i < end; ++i) {
            const std::size_t c = affine.slice(i);
            const float zero = affine.zeroPoint[c];
            float q = roundHalfEven(source[i] / affine.scale[c]) + zero;
            if (std::isnan(q)) {
                q = zero;
            }
            target[i] = static_cast<Int>(std::clamp(q, low, high));
        }
    });
    return out;
}

Result<Outputs> runQuantize(const OpCall& call) {
    KORVANE_TRY(input, floatInput(call, "input"));
    KORVANE_TRY(typeName, call.string("output_dtype"));
    if (typeName != "int8" && typeName != "uint8") {
        return fail(call.invalid(
            fmt::format("input \"output_dtype\" must be int8 or uint8, is \"{}\"", typeName)));
    }
    const DType type = typeName == "int8" ? DType::Int8 : DType::UInt8;
    KORVANE_TRY(affine, readAffine(call, input, "input", type));
    KORVANE_TRY(out, type == DType::Int8 ? quantizeAs<std::int8_t>(input, affine)
                                         : quantizeAs<std::uint8_t>(input, affine));
    return Outputs{std::move(out)};
}

Result<Outputs> runDequantize(const OpCall& call) {
    KORVANE_TRY(input, call.tensor("input"));
    if (input.dtype() != DType::Int8 && input.dtype() != DType::UInt8) {
        return fail(call.invalid(
            fmt::format("input \"input\" must be int8 or uint8, is {}", dtypeName(input.dtype()))));
    }
    KORVANE_TRY(affine, readAffine(call, input, "input", input.dtype()));
    KORVANE_TRY(out, newFloat(input.shape()));
    float* target = out.mutableData<float>().data();
    parallelFor(input.count(), 1 << 15, [&](std::int64_t begin, std::int64_t end) {
        for (std::int64_t i = begin; i < end; ++i) {
            const std::size_t c = affine.slice(i);
            target[i] = affine.scale[c] * (input.floatAt(i) - affine.zeroPoint[c]);
        }
    });
    KORVANE_TRY(scale, call.tensor("scale"));
    KORVANE_TRY(result, narrowTo(std::move(out), scale.dtype()));
    return Outputs{std::move(result)};
}

}  // namespace

void registerQuantizationOps(OpRegistry& registry) {
    registry.add("quantize", Opset::iOS17, runQuantize);
    registry.add("dequantize", Opset::iOS17, runDequantize);
}

}  // namespace korvane::platform::ml::runtime::ops
