#include "platform/ml/runtime/multi_array_conversion.h"

#include <fmt/core.h>

#include <cstring>

namespace korvane::platform::ml::runtime {

MultiArrayDataType multiArrayTypeFor(DType type) {
    switch (type) {
        case DType::Float16:
            return MultiArrayDataType::Float16;
        case DType::Float64:
            return MultiArrayDataType::Float64;
        case DType::Float32:
        case DType::BFloat16:
            return MultiArrayDataType::Float32;
        default:
            return MultiArrayDataType::Int32;
    }
}

DType dtypeFor(MultiArrayDataType type) {
    switch (type) {
        case MultiArrayDataType::Float16:
            return DType::Float16;
        case MultiArrayDataType::Float32:
            return DType::Float32;
        case MultiArrayDataType::Float64:
            return DType::Float64;
        case MultiArrayDataType::Int32:
            return DType::Int32;
    }
    return DType::Float32;
}

Result<Tensor> tensorFromMultiArray(const std::shared_ptr<MultiArray>& array) {
    const DType type = dtypeFor(array->dataType());
    const Shape shape(array->shape().begin(), array->shape().end());
    const std::size_t elementBytes = array->elementSize();
    if (array->isDense()) {
        return Tensor::view(type, shape, static_cast<const std::byte*>(array->data()),
                            static_cast<std::size_t>(array->count()) * elementBytes, array);
    }
    auto dense = Tensor::zeros(type, shape);
    if (!dense)
        return fail(dense.error());
    std::span<std::byte> out = dense->mutableBytes();
    const auto* in = static_cast<const std::byte*>(array->data());
    for (std::int64_t i = 0; i < array->count(); ++i) {
        const auto offset = array->offsetOfLinear(i);
        if (!offset)
            return fail(offset.error());
        std::memcpy(out.data() + static_cast<std::size_t>(i) * elementBytes,
                    in + static_cast<std::size_t>(*offset) * elementBytes, elementBytes);
    }
    return std::move(*dense);
}

Result<void> copyIntoMultiArray(const Tensor& tensor, MultiArray& array) {
    if (tensor.count() != array.count()) {
        return fail(Error{
            "ml.runtime.invalid-shape",
            fmt::format("{} values do not fit an array of {}", tensor.count(), array.count())});
    }
    auto cast = tensor.castTo(dtypeFor(array.dataType()));
    if (!cast)
        return fail(cast.error());
    const std::size_t elementBytes = array.elementSize();
    if (array.isDense()) {
        if (cast->byteSize())
            std::memcpy(array.data(), cast->bytes(), cast->byteSize());
        return {};
    }
    auto* out = static_cast<std::byte*>(array.data());
    for (std::int64_t i = 0; i < array.count(); ++i) {
        const auto offset = array.offsetOfLinear(i);
        if (!offset)
            return fail(offset.error());
        std::memcpy(out + static_cast<std::size_t>(*offset) * elementBytes,
                    cast->bytes() + static_cast<std::size_t>(i) * elementBytes, elementBytes);
    }
    return {};
}

Result<std::shared_ptr<MultiArray>> multiArrayFromTensor(const Tensor& tensor) {
    std::vector<std::int64_t> shape(tensor.shape().begin(), tensor.shape().end());
    if (shape.empty())
        shape = {1};
    auto array = MultiArray::create(shape, multiArrayTypeFor(tensor.dtype()), std::nullopt,
                                    InitialContents::Uninitialized);
    if (!array)
        return fail(array.error());
    if (auto copied = copyIntoMultiArray(tensor, **array); !copied)
        return fail(copied.error());
    return std::move(*array);
}

}  // namespace korvane::platform::ml::runtime
