#include "platform/ml/multi_array.h"

#include <fmt/core.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

namespace korvane::platform::ml {

namespace {

std::atomic<internal::AllocationHookForTest> allocationHook{nullptr};

constexpr auto kMaxBytes = static_cast<std::uint64_t>(std::numeric_limits<std::ptrdiff_t>::max());

Unexpected<Error> invalidShape(std::string message) {
    return fail(std::string(kInvalidShapeError), std::move(message));
}

std::optional<std::int64_t> multiply(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        return std::nullopt;
    return product;
}

std::optional<std::int64_t> add(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return std::nullopt;
    return sum;
}

std::optional<std::int64_t> elementCount(std::span<const std::int64_t> shape) {
    if (shape.empty())
        return 0;
    std::int64_t count = 1;
    for (const std::int64_t dimension : shape) {
        if (dimension < 0)
            return std::nullopt;
        const auto next = multiply(count, dimension);
        if (!next)
            return std::nullopt;
        count = *next;
    }
    return count;
}

// Checks a shape with its strides and gives the element count and the span they reach.
struct Extent {
    std::int64_t count = 0;
    std::int64_t span = 0;
};

Result<Extent> checkLayout(std::span<const std::int64_t> shape,
                           std::span<const std::int64_t> strides, std::size_t elementSize) {
    if (strides.size() != shape.size()) {
        return invalidShape(
            fmt::format("{} strides given for {} dimensions", strides.size(), shape.size()));
    }
    for (std::size_t i = 0; i < shape.size(); ++i) {
        if (shape[i] < 0 || strides[i] < 0) {
            return invalidShape("Array dimensions and strides must not be negative");
        }
    }
    const auto count = elementCount(shape);
    const auto span = elementSpan(shape, strides);
    if (!count || !span || !multiply(*span, static_cast<std::int64_t>(elementSize))) {
        return invalidShape("Array size overflows");
    }
    return Extent{*count, *span};
}

}  // namespace

namespace internal {
void setAllocationHookForTest(AllocationHookForTest hook) {
    allocationHook.store(hook);
}
}  // namespace internal

std::size_t bytesPerElement(MultiArrayDataType type) {
    switch (type) {
        case MultiArrayDataType::Float16:
            return 2;
        case MultiArrayDataType::Float64:
            return 8;
        case MultiArrayDataType::Float32:
        case MultiArrayDataType::Int32:
            return 4;
    }
    return 4;
}

std::string_view dataTypeName(MultiArrayDataType type) {
    switch (type) {
        case MultiArrayDataType::Float16:
            return "float16";
        case MultiArrayDataType::Float32:
            return "float32";
        case MultiArrayDataType::Float64:
            return "float64";
        case MultiArrayDataType::Int32:
            return "int32";
    }
    return "unknown";
}

int dataTypeCode(MultiArrayDataType type) {
    switch (type) {
        case MultiArrayDataType::Float16:
            return 65552;
        case MultiArrayDataType::Float32:
            return 65568;
        case MultiArrayDataType::Float64:
            return 65600;
        case MultiArrayDataType::Int32:
            return 131104;
    }
    return 0;
}

std::optional<std::vector<std::int64_t>> denseStrides(std::span<const std::int64_t> shape) {
    std::vector<std::int64_t> strides(shape.size(), 1);
    std::int64_t running = 1;
    for (std::size_t i = shape.size(); i-- > 0;) {
        if (shape[i] < 0)
            return std::nullopt;
        strides[i] = running;
        // A zero dimension leaves the outer strides as if it were 1, so they stay meaningful.
        const auto next = multiply(running, std::max<std::int64_t>(shape[i], 1));
        if (!next)
            return std::nullopt;
        running = *next;
    }
    return strides;
}

std::optional<std::int64_t> elementSpan(std::span<const std::int64_t> shape,
                                        std::span<const std::int64_t> strides) {
    if (shape.size() != strides.size())
        return std::nullopt;
    if (shape.empty())
        return 0;
    std::int64_t last = 0;  // offset of the last element
    bool empty = false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        if (shape[i] < 0 || strides[i] < 0)
            return std::nullopt;
        if (shape[i] == 0) {
            empty = true;
            continue;
        }
        const auto reach = multiply(shape[i] - 1, strides[i]);
        if (!reach)
            return std::nullopt;
        const auto sum = add(last, *reach);
        if (!sum)
            return std::nullopt;
        last = *sum;
    }
    if (empty)
        return 0;
    return add(last, 1);
}

Result<std::shared_ptr<MultiArray>> MultiArray::create(
    std::vector<std::int64_t> shape, MultiArrayDataType type,
    std::optional<std::vector<std::int64_t>> strides, InitialContents contents) {
    if (!strides) {
        strides = denseStrides(shape);
        if (!strides)
            return invalidShape("Array size overflows or a dimension is negative");
    }
    const std::size_t elementSize = bytesPerElement(type);
    auto extent = checkLayout(shape, *strides, elementSize);
    if (!extent)
        return fail(extent.error());

    // Whole-block copies of padded layouts move strides[0] x shape[0] elements; keep them inside.
    std::int64_t elements = extent->span;
    if (!shape.empty()) {
        const auto block = multiply((*strides)[0], shape[0]);
        if (!block)
            return invalidShape("Array size overflows");
        elements = std::max(elements, *block);
    }
    const auto bytes = multiply(elements, static_cast<std::int64_t>(elementSize));
    constexpr auto alignment = static_cast<std::int64_t>(kStorageAlignment);
    if (!bytes || *bytes > static_cast<std::int64_t>(kMaxBytes) - alignment) {
        return invalidShape("Array size overflows");
    }
    const auto byteCount = static_cast<std::size_t>(
        std::max(alignment, (*bytes + alignment - 1) / alignment * alignment));

    const auto hook = allocationHook.load();
    void* data =
        (hook && !hook(byteCount)) ? nullptr : std::aligned_alloc(kStorageAlignment, byteCount);
    if (!data) {
        return fail(std::string(kAllocationFailedError),
                    fmt::format("Could not allocate {} bytes for an array", byteCount));
    }
    if (contents == InitialContents::Zeroed)
        std::memset(data, 0, byteCount);
    // Owned here until the array owns it, so that running out of memory for the array object
    // itself does not leak the storage.
    std::unique_ptr<void, void (*)(void*)> storage(data, std::free);
    std::unique_ptr<MultiArray> array(new MultiArray(data, byteCount, std::move(shape),
                                                     std::move(*strides), type, extent->count,
                                                     [](void* memory) { std::free(memory); }));
    (void)storage.release();
    return std::shared_ptr<MultiArray>(std::move(array));
}

Result<std::shared_ptr<MultiArray>> MultiArray::wrap(void* data, std::size_t byteCount,
                                                     std::vector<std::int64_t> shape,
                                                     MultiArrayDataType type,
                                                     std::vector<std::int64_t> strides,
                                                     Deallocator deallocator) {
    const std::size_t elementSize = bytesPerElement(type);
    auto extent = checkLayout(shape, strides, elementSize);
    if (!extent)
        return fail(extent.error());
    const auto needed = static_cast<std::uint64_t>(extent->span) * elementSize;
    if (needed > byteCount) {
        return invalidShape(
            fmt::format("The array needs {} bytes but its memory holds {}", needed, byteCount));
    }
    if (byteCount > kMaxBytes)
        return invalidShape("Array memory is too large");
    if (data == nullptr && byteCount != 0)
        return invalidShape("Array memory is missing");
    if (reinterpret_cast<std::uintptr_t>(data) % elementSize != 0) {
        return invalidShape("Array memory is not aligned for its element type");
    }
    return std::shared_ptr<MultiArray>(new MultiArray(data, byteCount, std::move(shape),
                                                      std::move(strides), type, extent->count,
                                                      std::move(deallocator)));
}

MultiArray::MultiArray(void* data, std::size_t byteCount, std::vector<std::int64_t> shape,
                       std::vector<std::int64_t> strides, MultiArrayDataType type,
                       std::int64_t count, Deallocator deallocator)
    : data_(data),
      byteCount_(byteCount),
      shape_(std::move(shape)),
      strides_(std::move(strides)),
      type_(type),
      count_(count),
      deallocator_(std::move(deallocator)) {}

MultiArray::~MultiArray() {
    if (deallocator_)
        deallocator_(data_);
}

bool MultiArray::isDense() const {
    // The same answer as comparing with denseStrides(), without building that list: bulk fills
    // and copies ask on every call.
    std::int64_t running = 1;
    for (std::size_t i = shape_.size(); i-- > 0;) {
        if (shape_[i] < 0 || strides_[i] != running)
            return false;
        const auto next = multiply(running, std::max<std::int64_t>(shape_[i], 1));
        if (!next)
            return false;
        running = *next;
    }
    return true;
}

Result<std::int64_t> MultiArray::offsetOf(std::span<const std::int64_t> index) const {
    if (index.size() != shape_.size() || count_ == 0) {
        return fail(std::string(kIndexOutOfRangeError), "Index does not fit the array's shape");
    }
    std::int64_t offset = 0;
    for (std::size_t i = 0; i < index.size(); ++i) {
        if (index[i] < 0 || index[i] >= shape_[i]) {
            return fail(
                std::string(kIndexOutOfRangeError),
                fmt::format("Index {} is outside dimension {} of size {}", index[i], i, shape_[i]));
        }
        // Cannot overflow: creation checked the span of the whole shape.
        offset += index[i] * strides_[i];
    }
    return offset;
}

Result<std::int64_t> MultiArray::offsetOfLinear(std::int64_t linearIndex) const {
    if (linearIndex < 0 || linearIndex >= count_) {
        return fail(std::string(kIndexOutOfRangeError),
                    fmt::format("Element {} is outside an array of {}", linearIndex, count_));
    }
    std::int64_t offset = 0;
    for (std::size_t i = shape_.size(); i-- > 0;) {
        offset += (linearIndex % shape_[i]) * strides_[i];
        linearIndex /= shape_[i];
    }
    return offset;
}

double MultiArray::valueAtOffset(std::int64_t offset) const {
    switch (type_) {
        case MultiArrayDataType::Float16:
            return static_cast<const Float16*>(data_)[offset].toFloat();
        case MultiArrayDataType::Float32:
            return static_cast<const float*>(data_)[offset];
        case MultiArrayDataType::Float64:
            return static_cast<const double*>(data_)[offset];
        case MultiArrayDataType::Int32:
            return static_cast<const std::int32_t*>(data_)[offset];
    }
    return 0;
}

void MultiArray::setValueAtOffset(std::int64_t offset, double value) {
    switch (type_) {
        case MultiArrayDataType::Float16:
            static_cast<Float16*>(data_)[offset] = Float16::fromFloat(static_cast<float>(value));
            return;
        case MultiArrayDataType::Float32:
            static_cast<float*>(data_)[offset] = static_cast<float>(value);
            return;
        case MultiArrayDataType::Float64:
            static_cast<double*>(data_)[offset] = value;
            return;
        case MultiArrayDataType::Int32: {
            // Converting an out-of-range double to int is undefined; saturate instead.
            constexpr double low = std::numeric_limits<std::int32_t>::min();
            constexpr double high = std::numeric_limits<std::int32_t>::max();
            const double clamped =
                std::isnan(value) ? 0.0 : std::clamp(std::trunc(value), low, high);
            static_cast<std::int32_t*>(data_)[offset] = static_cast<std::int32_t>(clamped);
            return;
        }
    }
}

Result<double> MultiArray::value(std::int64_t linearIndex) const {
    const auto offset = offsetOfLinear(linearIndex);
    if (!offset)
        return fail(offset.error());
    return valueAtOffset(*offset);
}

Result<void> MultiArray::setValue(std::int64_t linearIndex, double value) {
    const auto offset = offsetOfLinear(linearIndex);
    if (!offset)
        return fail(offset.error());
    setValueAtOffset(*offset, value);
    return {};
}

Result<double> MultiArray::value(std::span<const std::int64_t> index) const {
    const auto offset = offsetOf(index);
    if (!offset)
        return fail(offset.error());
    return valueAtOffset(*offset);
}

Result<void> MultiArray::setValue(std::span<const std::int64_t> index, double value) {
    const auto offset = offsetOf(index);
    if (!offset)
        return fail(offset.error());
    setValueAtOffset(*offset, value);
    return {};
}

}  // namespace korvane::platform::ml
