#pragma once

// MultiArray: a typed multi-dimensional array over one block of memory, the form in which model
// inputs and outputs travel (float16, float32, float64 or int32 elements). Element (i0, i1, ...)
// lives at element offset i0*strides[0] + i1*strides[1] + ... from data(); strides are given in
// elements and may be explicit (padded rows, transposed views), never negative.
//
// Storage is either owned (allocated here, aligned to kStorageAlignment bytes, size a whole
// multiple of it) or wrapped caller memory, released through the caller's deallocator when the
// array goes. Every array knows how many bytes it may touch (storageByteCount()), and creation
// checks that the shape and strides stay inside them, so no element access can leave the storage.
//
// Arrays are shared (std::shared_ptr) like the platform's reference-typed arrays: a pool hands one
// array to several users in turn. An array does no locking; whoever writes to it owns it for the
// time being. An array with an empty shape has no elements.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/result.h"
#include "platform/ml/float16.h"

namespace korvane::platform::ml {

enum class MultiArrayDataType { Float16, Float32, Float64, Int32 };

// 2, 4, 8 or 4 bytes.
std::size_t bytesPerElement(MultiArrayDataType type);
std::string_view dataTypeName(MultiArrayDataType type);
// The numeric code error messages quote for an element type: the bit width plus 0x10000 for
// floats, 0x20000 for integers (Float16 65552, Float32 65568, Float64 65600, Int32 131104).
int dataTypeCode(MultiArrayDataType type);

// How new owned storage starts out.
enum class InitialContents { Zeroed, Uninitialized };

// Error codes of array creation and element access.
inline constexpr std::string_view kInvalidShapeError = "ml.invalid-shape";
inline constexpr std::string_view kAllocationFailedError = "ml.allocation-failed";
inline constexpr std::string_view kIndexOutOfRangeError = "ml.index-out-of-range";

class MultiArray {
public:
    static constexpr std::size_t kStorageAlignment = 64;
    using Deallocator = std::function<void(void* data)>;

    // Allocates owned, aligned storage. Without strides the layout is dense row-major. The storage
    // covers every element and also strides[0] x shape[0] elements, so that whole-block copies of
    // padded layouts stay inside it; its size is rounded up to a multiple of kStorageAlignment and
    // is at least that. Fails with kInvalidShapeError for negative dimensions or strides, a stride
    // list of the wrong length or a size that overflows; kAllocationFailedError when memory is
    // short.
    static Result<std::shared_ptr<MultiArray>> create(
        std::vector<std::int64_t> shape, MultiArrayDataType type,
        std::optional<std::vector<std::int64_t>> strides = std::nullopt,
        InitialContents contents = InitialContents::Zeroed);

    // Wraps `byteCount` bytes of caller memory at `data`. `deallocator` (may be empty) runs once
    // when the array is destroyed; when wrapping fails it is not called and the caller keeps the
    // memory. Fails with kInvalidShapeError as above, or when the elements would reach past
    // `byteCount` or `data` is not aligned for the element type.
    static Result<std::shared_ptr<MultiArray>> wrap(void* data, std::size_t byteCount,
                                                    std::vector<std::int64_t> shape,
                                                    MultiArrayDataType type,
                                                    std::vector<std::int64_t> strides,
                                                    Deallocator deallocator);

    ~MultiArray();
    MultiArray(const MultiArray&) = delete;
    MultiArray& operator=(const MultiArray&) = delete;

    const std::vector<std::int64_t>& shape() const { return shape_; }
    const std::vector<std::int64_t>& strides() const { return strides_; }
    MultiArrayDataType dataType() const { return type_; }
    std::size_t elementSize() const { return bytesPerElement(type_); }
    // Number of elements: the product of the dimensions (0 for an empty shape).
    std::int64_t count() const { return count_; }
    void* data() { return data_; }
    const void* data() const { return data_; }
    std::size_t storageByteCount() const { return byteCount_; }
    // Storage size in whole elements.
    std::int64_t storageElementCount() const {
        return static_cast<std::int64_t>(byteCount_ / elementSize());
    }
    // True when the strides are the dense row-major ones for the shape.
    bool isDense() const;

    // Typed pointer to the storage, or null when T does not match the data type.
    template <class T>
    T* dataAs() {
        return matches<T>() ? static_cast<T*>(data_) : nullptr;
    }
    template <class T>
    const T* dataAs() const {
        return matches<T>() ? static_cast<const T*>(data_) : nullptr;
    }

    // Element offset (in elements from data()) of a multi-index, or kIndexOutOfRangeError.
    Result<std::int64_t> offsetOf(std::span<const std::int64_t> index) const;
    // Element offset of the element at position `linearIndex` in row-major order.
    Result<std::int64_t> offsetOfLinear(std::int64_t linearIndex) const;

    // Element access by row-major position, converting through double. Writing to an int32 array
    // truncates toward zero and saturates (NaN stores 0); float16 rounds to nearest even.
    Result<double> value(std::int64_t linearIndex) const;
    Result<void> setValue(std::int64_t linearIndex, double value);
    Result<double> value(std::span<const std::int64_t> index) const;
    Result<void> setValue(std::span<const std::int64_t> index, double value);

    // Reads and writes the element at a known-valid element offset (from offsetOf()).
    double valueAtOffset(std::int64_t offset) const;
    void setValueAtOffset(std::int64_t offset, double value);

private:
    MultiArray(void* data, std::size_t byteCount, std::vector<std::int64_t> shape,
               std::vector<std::int64_t> strides, MultiArrayDataType type, std::int64_t count,
               Deallocator deallocator);

    template <class T>
    bool matches() const {
        if constexpr (std::is_same_v<std::remove_const_t<T>, Float16>) {
            return type_ == MultiArrayDataType::Float16;
        } else if constexpr (std::is_same_v<std::remove_const_t<T>, float>) {
            return type_ == MultiArrayDataType::Float32;
        } else if constexpr (std::is_same_v<std::remove_const_t<T>, double>) {
            return type_ == MultiArrayDataType::Float64;
        } else if constexpr (std::is_same_v<std::remove_const_t<T>, std::int32_t>) {
            return type_ == MultiArrayDataType::Int32;
        } else {
            return false;
        }
    }

    void* data_;
    std::size_t byteCount_;
    std::vector<std::int64_t> shape_;
    std::vector<std::int64_t> strides_;
    MultiArrayDataType type_;
    std::int64_t count_;
    Deallocator deallocator_;
};

// Dense row-major strides of a shape, or nothing when they overflow or a dimension is negative.
std::optional<std::vector<std::int64_t>> denseStrides(std::span<const std::int64_t> shape);

// Number of elements from the first to one past the last element that a shape and strides
// reach (0 when any dimension is 0 or the shape is empty), or nothing on overflow or negative
// values. Shapes and strides must have the same length.
std::optional<std::int64_t> elementSpan(std::span<const std::int64_t> shape,
                                        std::span<const std::int64_t> strides);

namespace internal {
// Test seam: asked before every owned allocation of `byteCount` bytes; returning false makes the
// allocation fail as if memory were short. Null restores normal allocation.
using AllocationHookForTest = bool (*)(std::size_t byteCount);
void setAllocationHookForTest(AllocationHookForTest hook);
}  // namespace internal

}  // namespace korvane::platform::ml
