#pragma once

// Tensor: the value the CPU runtime passes between operations. A dtype, a shape and dense
// row-major storage. Storage is shared between copies of a Tensor (copying is cheap, a reshape
// shares the bytes); it is either owned (allocated here, 64-byte aligned, zeroed) or a read-only
// view over memory someone else keeps alive, such as a memory-mapped weight file.
//
// Half precision values are stored as Float16 and computed in float32: kernels read any numeric
// tensor through toFloat32() / floatAt() and write float32 results that castTo() narrows to the
// output dtype. Bool is stored as one byte per element (0 or 1). Strings live in their own list.
// Sub-byte dtypes (uint1..uint6, int4) appear only as constant data of the decompression ops: their
// bytes are the packed little-endian bit stream (element i at bits [i*n, i*n+n)), read through
// subByteAt().
//
// Thread safety: a Tensor may be read from many threads at once. mutableData() gives write access
// only to storage no other Tensor shares (it copies otherwise, and always copies a view), so a
// writer never changes a value another thread can see.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/result.h"
#include "platform/ml/float16.h"

namespace korvane::platform::ml::runtime {

enum class DType {
    Float16,
    Float32,
    Float64,
    BFloat16,
    Int8,
    UInt8,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Bool,
    String,
    // Packed sub-byte constants (decompression op inputs only).
    UInt1,
    UInt2,
    UInt3,
    UInt4,
    UInt6,
    Int4,
};

using Shape = std::vector<std::int64_t>;

// The program text's name ("fp16", "int32", "bool", "string", "uint4", ...); parse accepts the
// same names (and "str" for strings), failing with "ml.runtime.unknown-dtype" otherwise.
std::string_view dtypeName(DType type);
Result<DType> parseDType(std::string_view name);

// Bits per element in storage: 16 for fp16, 8 for bool, 4 for uint4, 0 for String.
int dtypeBits(DType type);
bool isFloat(DType type);    // fp16, bf16, fp32, fp64
bool isInteger(DType type);  // signed and unsigned whole-byte integers (not bool, not sub-byte)
bool isSubByte(DType type);  // uint1..uint6, int4

// Number of elements of `shape` (1 for rank 0); -1 when a dimension is negative or the product
// overflows.
std::int64_t elementCount(const Shape& shape);
std::string shapeText(const Shape& shape);  // "(2,3,4)"

// The C++ element type stored for a whole-byte dtype.
template <class T>
constexpr DType dtypeOf();

class Tensor {
public:
    // An empty fp32 scalar-less tensor (rank 1, no elements); valid() is false.
    Tensor();

    // Owned zeroed storage. Fails with "ml.runtime.invalid-shape" for negative dimensions or an
    // overflowing size, "ml.allocation-failed" when memory is short. String tensors get "".
    static Result<Tensor> zeros(DType type, Shape shape);
    // Owned storage left as the allocator gives it, for a result the caller writes in full
    // (saves clearing memory about to be overwritten). String tensors get "".
    static Result<Tensor> uninitialized(DType type, Shape shape);
    // Copies `values` (must hold elementCount(shape) values of the dtype's element type).
    template <class T>
    static Result<Tensor> fromValues(Shape shape, std::span<const T> values);
    template <class T>
    static Result<Tensor> fromValues(Shape shape, const std::vector<T>& values) {
        return fromValues<T>(std::move(shape), std::span<const T>(values));
    }
    static Result<Tensor> fromBools(Shape shape, const std::vector<bool>& values);
    static Result<Tensor> fromStrings(Shape shape, std::vector<std::string> values);
    // Rank-0 tensors.
    template <class T>
    static Tensor scalar(T value);
    static Tensor stringScalar(std::string value);

    // A read-only view of `byteCount` bytes at `data`, kept alive by `keeper` (for instance the
    // memory map's owner). Fails with "ml.runtime.invalid-shape" when the shape needs more bytes
    // than given (for sub-byte dtypes: ceil(count*bits/8)), or for String.
    static Result<Tensor> view(DType type, Shape shape, const std::byte* data,
                               std::size_t byteCount, std::shared_ptr<const void> keeper);

    bool valid() const { return storage_ != nullptr; }
    DType dtype() const { return type_; }
    const Shape& shape() const { return shape_; }
    std::int64_t rank() const { return static_cast<std::int64_t>(shape_.size()); }
    std::int64_t dim(std::int64_t axis) const;  // negative axes count from the end
    std::int64_t count() const { return count_; }
    std::size_t byteSize() const;
    bool isView() const;

    // Raw storage. For typed access use data<T>() where T matches the dtype exactly (Float16 for
    // fp16, std::uint8_t for bool); a mismatch is a programming error and aborts.
    const std::byte* bytes() const;
    template <class T>
    std::span<const T> data() const;
    template <class T>
    std::span<T> mutableData();
    std::span<std::byte> mutableBytes();
    const std::vector<std::string>& strings() const;
    std::vector<std::string>& mutableStrings();

    // Element i (flat, row-major) of any numeric or bool dtype as float / double / int64.
    float floatAt(std::int64_t i) const;
    double doubleAt(std::int64_t i) const;
    std::int64_t intAt(std::int64_t i) const;
    // Element i of a sub-byte tensor (int4 sign-extended).
    std::int32_t subByteAt(std::int64_t i) const;

    // The same storage under another shape with the same element count ("ml.runtime.invalid-shape"
    // otherwise).
    Result<Tensor> reshaped(Shape shape) const;
    // Storage for an elementwise result of `type` and `shape`: this tensor's own storage when no
    // other Tensor shares it, it is not a view and the result needs exactly its bytes (an input
    // that dies at the op computing the result), else new uninitialised storage. When the storage
    // is handed over this tensor is left empty; pointers into it stay valid through the result,
    // so a kernel may read each element before it writes the result's at the same place.
    Result<Tensor> takeForResult(DType type, Shape shape);
    // True when this tensor owns its storage and no other Tensor shares it.
    bool ownsStorageAlone() const;

    // Returns this tensor when it already has `type`. Float to int truncates toward zero (NaN to
    // 0, out of range saturates), numeric to bool is value != 0, fp32 to fp16 rounds to nearest
    // even. Sub-byte to whole-byte dtypes is supported; String only to String.
    Result<Tensor> castTo(DType type) const;
    // Float32 values of any numeric or bool tensor (shares storage when already fp32).
    Tensor toFloat32() const;
    // All elements as int64 (for shape, axes and index inputs).
    std::vector<std::int64_t> toInt64Vector() const;
    std::vector<float> toFloatVector() const;

private:
    struct Storage;
    Tensor(DType type, Shape shape, std::int64_t count, std::shared_ptr<Storage> storage);
    static Result<Tensor> allocated(DType type, Shape shape, bool zeroed);
    void detach();

    DType type_ = DType::Float32;
    Shape shape_;
    std::int64_t count_ = 0;
    std::shared_ptr<Storage> storage_;
};

template <>
Result<Tensor> Tensor::fromValues<bool>(Shape shape, std::span<const bool> values);
template <>
Tensor Tensor::scalar<bool>(bool value);

// Element type mapping.
template <>
constexpr DType dtypeOf<float>() {
    return DType::Float32;
}
template <>
constexpr DType dtypeOf<double>() {
    return DType::Float64;
}
template <>
constexpr DType dtypeOf<Float16>() {
    return DType::Float16;
}
template <>
constexpr DType dtypeOf<std::int8_t>() {
    return DType::Int8;
}
template <>
constexpr DType dtypeOf<std::uint8_t>() {
    return DType::UInt8;
}
template <>
constexpr DType dtypeOf<std::int16_t>() {
    return DType::Int16;
}
template <>
constexpr DType dtypeOf<std::uint16_t>() {
    return DType::UInt16;
}
template <>
constexpr DType dtypeOf<std::int32_t>() {
    return DType::Int32;
}
template <>
constexpr DType dtypeOf<std::uint32_t>() {
    return DType::UInt32;
}
template <>
constexpr DType dtypeOf<std::int64_t>() {
    return DType::Int64;
}
template <>
constexpr DType dtypeOf<std::uint64_t>() {
    return DType::UInt64;
}
template <>
constexpr DType dtypeOf<bool>() {
    return DType::Bool;
}

}  // namespace korvane::platform::ml::runtime
