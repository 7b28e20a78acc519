#include "platform/ml/runtime/ops/data_movement.h"

#include <cstring>

#include "platform/ml/runtime/parallel.h"

namespace korvane::platform::ml::runtime::ops {

namespace {

template <class Element>
void stridedLoop(const Element* source, Element* target, const Shape& shape,
                 const std::vector<std::int64_t>& strides, std::int64_t base) {
    const std::int64_t total = elementCount(shape);
    if (total <= 0) {
        return;
    }
    if (shape.empty()) {
        target[0] = source[base];
        return;
    }
    const std::size_t rank = shape.size();
    const std::int64_t inner = shape.back();
    const std::int64_t innerStride = strides.back();
    const std::int64_t rows = total / inner;
    parallelFor(rows, std::max<std::int64_t>(1, 16384 / std::max<std::int64_t>(inner, 1)),
                [&](std::int64_t begin, std::int64_t end) {
        std::vector<std::int64_t> index(rank, 0);
        std::int64_t rest = begin;
        for (std::size_t d = rank - 1; d-- > 0;) {
            index[d] = rest % shape[d];
            rest /= shape[d];
        }
        for (std::int64_t row = begin; row < end; ++row) {
            std::int64_t offset = base;
            for (std::size_t d = 0; d + 1 < rank; ++d) {
                offset += index[d] * strides[d];
            }
            Element* line = target + row * inner;
            if (innerStride == 1) {
                std::memcpy(line, source + offset, static_cast<std::size_t>(inner) * sizeof(Element));
            } else {
                for (std::int64_t j = 0; j < inner; ++j) {
                    line[j] = source[offset + j * innerStride];
                }
            }
            for (std::size_t d = rank - 1; d-- > 0;) {
                if (++index[d] < shape[d]) {
                    break;
                }
                index[d] = 0;
            }
        }
    });
}

template <class Element>
void offsetLoop(const Element* source, Element* target, const std::vector<std::int64_t>& offsets,
                const Element* fill) {
    const auto total = static_cast<std::int64_t>(offsets.size());
    parallelFor(total, 1 << 15, [&](std::int64_t begin, std::int64_t end) {
        for (std::int64_t i = begin; i < end; ++i) {
            const std::int64_t from = offsets[static_cast<std::size_t>(i)];
            target[i] = from >= 0 ? source[from] : (fill ? *fill : Element{});
        }
    });
}

template <class Fn>
void byElementSize(int bytes, Fn&& fn) {
    switch (bytes) {
        case 1:
            fn(std::uint8_t{});
            break;
        case 2:
            fn(std::uint16_t{});
            break;
        case 4:
            fn(std::uint32_t{});
            break;
        default:
            fn(std::uint64_t{});
            break;
    }
}

}  // namespace

Result<Tensor> copyStrided(const Tensor& x, const Shape& outShape,
                           const std::vector<std::int64_t>& strides, std::int64_t base) {
    if (isSubByte(x.dtype())) {
        return fail(Error{std::string(kInvalidInputError), "packed sub-byte data cannot be moved"});
    }
    KORVANE_TRY(out, Tensor::zeros(x.dtype(), outShape));
    if (x.dtype() == DType::String) {
        auto& target = out.mutableStrings();
        const auto& source = x.strings();
        std::vector<std::int64_t> index(outShape.size(), 0);
        for (std::size_t i = 0; i < target.size(); ++i) {
            std::int64_t offset = base;
            for (std::size_t d = 0; d < outShape.size(); ++d) {
                offset += index[d] * strides[d];
            }
            target[i] = source[static_cast<std::size_t>(offset)];
            for (std::size_t d = outShape.size(); d-- > 0;) {
                if (++index[d] < outShape[d]) {
                    break;
                }
                index[d] = 0;
            }
        }
        return out;
    }
    auto bytes = out.mutableBytes();
    byElementSize(dtypeBits(x.dtype()) / 8, [&](auto element) {
        using Element = decltype(element);
        stridedLoop(reinterpret_cast<const Element*>(x.bytes()),
                    reinterpret_cast<Element*>(bytes.data()), outShape, strides, base);
    });
    return out;
}

Result<Tensor> copyOffsets(const Tensor& x, const Shape& outShape,
                           const std::vector<std::int64_t>& offsets, const Tensor* fill) {
    if (isSubByte(x.dtype())) {
        return fail(Error{std::string(kInvalidInputError), "packed sub-byte data cannot be moved"});
    }
    KORVANE_TRY(out, Tensor::zeros(x.dtype(), outShape));
    if (x.dtype() == DType::String) {
        auto& target = out.mutableStrings();
        for (std::size_t i = 0; i < target.size(); ++i) {
            target[i] = offsets[i] >= 0 ? x.strings()[static_cast<std::size_t>(offsets[i])]
                                        : (fill ? fill->strings().front() : std::string());
        }
        return out;
    }
    auto bytes = out.mutableBytes();
    byElementSize(dtypeBits(x.dtype()) / 8, [&](auto element) {
        using Element = decltype(element);
        offsetLoop(reinterpret_cast<const Element*>(x.bytes()),
                   reinterpret_cast<Element*>(bytes.data()), offsets,
                   fill ? reinterpret_cast<const Element*>(fill->bytes()) : nullptr);
    });
    return out;
}

void copyElement(const Tensor& source, std::int64_t from, Tensor& target, std::int64_t to) {
    if (source.dtype() == DType::String) {
        target.mutableStrings()[static_cast<std::size_t>(to)] =
            source.strings()[static_cast<std::size_t>(from)];
        return;
    }
    const auto size = static_cast<std::size_t>(dtypeBits(source.dtype()) / 8);
    std::memcpy(target.mutableBytes().data() + static_cast<std::size_t>(to) * size,
                source.bytes() + static_cast<std::size_t>(from) * size, size);
}

}  // namespace korvane::platform::ml::runtime::ops
