#include "speech/ml/ane_memory_utils.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstring>
#include <limits>

#include "platform/ml/float16.h"

namespace korvane::speech {

namespace ml = platform::ml;

namespace {

std::string_view memoryErrorCode(ANEMemoryError::Kind kind) {
    switch (kind) {
        case ANEMemoryError::Kind::allocationFailed:
            return "ane-memory.allocation-failed";
        case ANEMemoryError::Kind::invalidShape:
            return "ane-memory.invalid-shape";
        case ANEMemoryError::Kind::unsupportedDataType:
            return "ane-memory.unsupported-data-type";
    }
    return "ane-memory";
}

Unexpected<Error> failWithMemoryError(ANEMemoryError::Kind kind) {
    return fail(ANEMemoryError{kind}.toError());
}

Unexpected<Error> invalidCopy(std::string message) {
    return fail(std::string(ANEMemoryUtils::kInvalidCopyError),
                "Programming error in an array copy: " + std::move(message));
}

std::optional<std::int64_t> multiply(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        return std::nullopt;
    return product;
}

// strides[0] x shape[0]: the element block the layout claims (0 for an empty shape).
std::optional<std::int64_t> firstStrideBlock(const std::vector<std::int64_t>& shape,
                                             std::span<const std::int64_t> strides) {
    if (shape.empty())
        return 0;
    return multiply(strides[0], shape[0]);
}

// True when both arrays share one layout whose first-stride block covers every element and fits
// both memories, so the block can move in one run (padding included).
bool movesAsOneBlock(const ml::MultiArray& source, const ml::MultiArray& destination) {
    if (source.strides() != destination.strides())
        return false;
    const auto block = firstStrideBlock(source.shape(), source.strides());
    const auto span = ml::elementSpan(source.shape(), source.strides());
    return block && span && *block >= *span && *block <= source.storageElementCount() &&
           *block <= destination.storageElementCount();
}

// Calls visit(offsetA, offsetB) with the element offsets of the first element of every innermost
// row, the outer indices walked in row-major order. The shape must be non-empty with no zero
// dimension. Offsets only ever take values of real elements, so they cannot overflow.
template <class Visit>
void forEachRow(const std::vector<std::int64_t>& shape, std::span<const std::int64_t> stridesA,
                std::span<const std::int64_t> stridesB, Visit visit) {
    const std::size_t outer = shape.size() - 1;
    std::vector<std::int64_t> index(outer, 0);
    std::int64_t offsetA = 0;
    std::int64_t offsetB = 0;
    for (;;) {
        visit(offsetA, offsetB);
        std::size_t d = outer;
        for (;;) {
            if (d == 0)
                return;
            --d;
            if (index[d] + 1 < shape[d]) {
                ++index[d];
                offsetA += stridesA[d];
                offsetB += stridesB[d];
                break;
            }
            offsetA -= stridesA[d] * index[d];
            offsetB -= stridesB[d] * index[d];
            index[d] = 0;
        }
    }
}

}  // namespace

std::string ANEMemoryError::description() const {
    switch (kind) {
        case Kind::allocationFailed:
            return "Failed to allocate aligned memory for a model array.";
        case Kind::invalidShape:
            return "The array shape does not fit the memory it refers to.";
        case Kind::unsupportedDataType:
            return "The array's data type is not supported here.";
    }
    return "Array memory operation failed.";
}

Error ANEMemoryError::toError() const {
    return Error{std::string(memoryErrorCode(kind)), description()};
}

bool ANEMemoryError::matches(const Error& error, Kind kind) {
    return error.code == memoryErrorCode(kind);
}

namespace ANEMemoryUtils {

std::size_t bytesPerElement(MultiArrayDataType dataType) {
    return ml::bytesPerElement(dataType);
}

Result<std::vector<std::int64_t>> calculateOptimalStrides(const std::vector<std::int64_t>& shape) {
    std::vector<std::int64_t> strides(shape.size(), 1);
    if (shape.empty())
        return strides;
    for (const std::int64_t dimension : shape) {
        if (dimension < 0)
            return failWithMemoryError(ANEMemoryError::Kind::invalidShape);
    }
    if (shape.size() == 1)
        return strides;
    const std::int64_t last = shape.back();
    if (last > std::numeric_limits<std::int64_t>::max() - (tileElements - 1)) {
        return failWithMemoryError(ANEMemoryError::Kind::invalidShape);
    }
    std::int64_t running = (last + tileElements - 1) / tileElements * tileElements;
    for (std::size_t i = shape.size() - 1; i-- > 0;) {
        strides[i] = running;
        if (i == 0)
            break;
        const auto next = multiply(running, shape[i]);
        if (!next)
            return failWithMemoryError(ANEMemoryError::Kind::invalidShape);
        running = *next;
    }
    return strides;
}

Result<std::shared_ptr<MultiArray>> createAlignedArray(const std::vector<std::int64_t>& shape,
                                                       MultiArrayDataType dataType,
                                                       bool zeroClear) {
    auto strides = calculateOptimalStrides(shape);
    if (!strides)
        return fail(strides.error());
    auto array = MultiArray::create(
        std::vector<std::int64_t>(shape.begin(), shape.end()), dataType, std::move(*strides),
        zeroClear ? ml::InitialContents::Zeroed : ml::InitialContents::Uninitialized);
    if (array)
        return array;
    if (array.error().code == ml::kAllocationFailedError) {
        return failWithMemoryError(ANEMemoryError::Kind::allocationFailed);
    }
    if (array.error().code == ml::kInvalidShapeError) {
        return failWithMemoryError(ANEMemoryError::Kind::invalidShape);
    }
    return fail(array.error());
}

Result<std::shared_ptr<MultiArray>> createZeroCopyView(
    const std::shared_ptr<MultiArray>& source, std::int64_t offset,
    const std::vector<std::int64_t>& shape, std::optional<std::vector<std::int64_t>> strides) {
    if (!source || offset < 0)
        return failWithMemoryError(ANEMemoryError::Kind::invalidShape);
    if (!strides) {
        auto optimal = calculateOptimalStrides(shape);
        if (!optimal)
            return fail(optimal.error());
        strides = std::move(*optimal);
    }
    if (strides->size() != shape.size())
        return failWithMemoryError(ANEMemoryError::Kind::invalidShape);

    const auto needed = firstStrideBlock(shape, *strides);
    const auto available = firstStrideBlock(source->shape(), source->strides());
    if (!needed || !available || *needed > *available || offset > *available - *needed) {
        return failWithMemoryError(ANEMemoryError::Kind::invalidShape);
    }
    // The source's memory may end before its first-stride block (wrapped memory with explicit
    // strides); the view gets only the bytes that really follow its start.
    const auto span = ml::elementSpan(shape, *strides);
    const std::int64_t storage = source->storageElementCount();
    if (!span || offset > storage || *span > storage - offset) {
        return failWithMemoryError(ANEMemoryError::Kind::invalidShape);
    }
    const std::size_t elementSize = source->elementSize();
    const auto byteOffset = static_cast<std::size_t>(offset) * elementSize;
    auto* start = static_cast<std::byte*>(source->data()) + byteOffset;
    // The view holds its source so that the memory it points into cannot be freed under it.
    return MultiArray::wrap(start, source->storageByteCount() - byteOffset,
                            std::vector<std::int64_t>(shape.begin(), shape.end()),
                            source->dataType(), std::move(*strides),
                            [keepAlive = source](void*) {});
}

Result<void> copyArray(const MultiArray& source, MultiArray& destination) {
    const auto& shape = source.shape();
    if (shape.empty())
        return {};
    if (destination.shape() != shape) {
        return invalidCopy(fmt::format("shapes differ ({} and {})", shape, destination.shape()));
    }
    if (destination.dataType() != source.dataType()) {
        return invalidCopy(fmt::format("data types differ ({} and {})",
                                       ml::dataTypeName(source.dataType()),
                                       ml::dataTypeName(destination.dataType())));
    }
    if (source.strides().back() != 1 || destination.strides().back() != 1) {
        return invalidCopy("the innermost stride must be 1");
    }
    if (source.count() == 0)
        return {};

    const std::size_t elementSize = source.elementSize();
    const auto* from = static_cast<const std::byte*>(source.data());
    auto* to = static_cast<std::byte*>(destination.data());
    if (movesAsOneBlock(source, destination)) {
        const auto block = static_cast<std::size_t>(source.strides()[0] * shape[0]);
        std::memmove(to, from, block * elementSize);
        return {};
    }
    const auto rowBytes = static_cast<std::size_t>(shape.back()) * elementSize;
    forEachRow(shape, source.strides(), destination.strides(),
               [&](std::int64_t sourceOffset, std::int64_t destinationOffset) {
                   std::memmove(to + destinationOffset * elementSize,
                                from + sourceOffset * elementSize, rowBytes);
               });
    return {};
}

Result<std::shared_ptr<MultiArray>> convertToFloat16(const MultiArray& source) {
    if (source.dataType() != MultiArrayDataType::Float32) {
        return failWithMemoryError(ANEMemoryError::Kind::unsupportedDataType);
    }
    auto converted = createAlignedArray(source.shape(), MultiArrayDataType::Float16, false);
    if (!converted || source.count() == 0)
        return converted;

    const float* from = source.dataAs<float>();
    auto* to = (*converted)->dataAs<ml::Float16>();
    if (movesAsOneBlock(source, **converted)) {
        const auto block = static_cast<std::size_t>(source.strides()[0] * source.shape()[0]);
        ml::convertToFloat16(std::span(from, block), std::span(to, block));
        return converted;
    }
    // Layouts differ (dense or transposed source): convert element for element, so that every
    // element lands at its own position rather than at its memory position in the source.
    const auto& shape = source.shape();
    const std::int64_t rowLength = shape.back();
    const std::int64_t sourceStep = source.strides().back();
    const std::int64_t destinationStep = (*converted)->strides().back();
    forEachRow(shape, source.strides(), (*converted)->strides(),
               [&](std::int64_t sourceOffset, std::int64_t destinationOffset) {
                   for (std::int64_t i = 0; i < rowLength; ++i) {
                       to[destinationOffset + i * destinationStep] =
                           ml::Float16::fromFloat(from[sourceOffset + i * sourceStep]);
                   }
               });
    return converted;
}

}  // namespace ANEMemoryUtils

}  // namespace korvane::speech
