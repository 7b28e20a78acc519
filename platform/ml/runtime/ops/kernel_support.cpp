#include "platform/ml/runtime/ops/kernel_support.h"

#include <fmt/format.h>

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

Result<Tensor> newFloat(Shape shape) { return Tensor::zeros(DType::Float32, std::move(shape)); }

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
