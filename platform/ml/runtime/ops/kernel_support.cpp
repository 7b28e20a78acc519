#include "platform/ml/runtime/ops/kernel_support.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "platform/ml/float16.h"
#include "platform/ml/runtime/ops/vector_math.h"
#include "platform/ml/runtime/parallel.h"

namespace korvane::platform::ml::runtime::ops {

std::optional<std::int64_t> normalizeAxis(std::int64_t axis, std::int64_t rank) {
    if (axis < -rank || axis >= rank) {
        return std::nullopt;
    }
    return axis < 0 ? axis + rank : axis;
}

Result<std::int64_t> axisInput(const OpCall& call, std::int64_t axis, std::int64_t rank) {
    if (auto normalized = normalizeAxis(axis, rank)) {
        return *normalized;
    }
    return fail(call.invalid(fmt::format("axis {} out of range for rank {}", axis, rank)));
}

std::optional<Shape> broadcastShapes(const Shape& a, const Shape& b) {
    const std::size_t rank = std::max(a.size(), b.size());
    Shape out(rank);
    for (std::size_t i = 0; i < rank; ++i) {
        const std::int64_t da = i < rank - a.size() ? 1 : a[i - (rank - a.size())];
        const std::int64_t db = i < rank - b.size() ? 1 : b[i - (rank - b.size())];
        if (da != db && da != 1 && db != 1) {
            return std::nullopt;
        }
        out[i] = da == 1 ? db : da;
    }
    return out;
}

std::vector<std::int64_t> stridesOf(const Shape& shape) {
    std::vector<std::int64_t> strides(shape.size());
    std::int64_t stride = 1;
    for (std::size_t i = shape.size(); i-- > 0;) {
        strides[i] = stride;
        stride *= shape[i];
    }
    return strides;
}

std::vector<std::int64_t> broadcastStrides(const Shape& shape, const Shape& outShape) {
    std::vector<std::int64_t> strides(outShape.size(), 0);
    const auto own = stridesOf(shape);
    const std::size_t offset = outShape.size() - shape.size();
    for (std::size_t i = 0; i < shape.size(); ++i) {
        strides[offset + i] = shape[i] == 1 ? 0 : own[i];
    }
    return strides;
}

std::int64_t product(const Shape& shape, std::size_t from, std::size_t to) {
    std::int64_t result = 1;
    for (std::size_t i = from; i < to && i < shape.size(); ++i) {
        result *= shape[i];
    }
    return result;
}

Result<Tensor> narrowTo(Tensor result, DType type) {
    if (result.dtype() == type) {
        return result;
    }
    return result.castTo(type);
}

void applyActivation(FusedActivation activation, float* values, std::size_t count) {
    switch (activation) {
        case FusedActivation::none:
            return;
        case FusedActivation::relu:
            for (std::size_t i = 0; i < count; ++i) {
                values[i] = values[i] > 0.0f ? values[i] : 0.0f;
            }
            return;
        case FusedActivation::sigmoid:
        case FusedActivation::silu:
            sigmoidInPlace(values, count, activation == FusedActivation::silu);
            return;
    }
}

void narrowActivated(const float* values, Float16* target, std::size_t count,
                     FusedActivation activation) {
    convertToFloat16(std::span(values, count), std::span(target, count));
    if (activation == FusedActivation::none) {
        return;
    }
    // The activation reads the rounded values, as it would as an op of its own.
    constexpr std::size_t kBlock = 512;
    float block[kBlock];
    for (std::size_t at = 0; at < count; at += kBlock) {
        const std::size_t n = std::min(kBlock, count - at);
        convertToFloat32(std::span<const Float16>(target + at, n), std::span(block, n));
        applyActivation(activation, block, n);
        convertToFloat16(std::span<const float>(block, n), std::span(target + at, n));
    }
}

Result<Tensor> narrowActivated(Tensor result, DType type, FusedActivation activation) {
    if (activation == FusedActivation::none || (type != DType::Float16 && type != DType::Float32)) {
        return narrowTo(std::move(result), type);
    }
    const float* values = result.data<float>().data();
    if (type == DType::Float32) {
        float* target = result.mutableData<float>().data();
        parallelFor(result.count(), 1 << 14, [&](std::int64_t begin, std::int64_t end) {
            applyActivation(activation, target + begin, static_cast<std::size_t>(end - begin));
        });
        return result;
    }
    KORVANE_TRY(half, Tensor::uninitialized(DType::Float16, result.shape()));
    Float16* target = half.mutableData<Float16>().data();
    parallelFor(result.count(), 1 << 14, [&](std::int64_t begin, std::int64_t end) {
        narrowActivated(values + begin, target + begin, static_cast<std::size_t>(end - begin),
                        activation);
    });
    return half;
}

Result<Tensor> newFloat(Shape shape) {
    return Tensor::zeros(DType::Float32, std::move(shape));
}

Result<Tensor> uninitializedFloat(Shape shape) {
    return Tensor::uninitialized(DType::Float32, std::move(shape));
}

namespace {

Result<Tensor> checkedFloat(const OpCall& call, std::string_view name, Result<Tensor> value) {
    if (value && !isFloat(value->dtype())) {
        return fail(call.invalid(fmt::format("input \"{}\" must be fp16 or fp32, is {}", name,
                                             dtypeName(value->dtype()))));
    }
    return value;
}

}  // namespace

Result<Tensor> floatInput(const OpCall& call, std::string_view name) {
    return checkedFloat(call, name, call.tensor(name));
}

Result<Tensor> takeFloatInput(const OpCall& call, std::string_view name) {
    return checkedFloat(call, name, call.takeTensor(name));
}

}  // namespace korvane::platform::ml::runtime::ops
