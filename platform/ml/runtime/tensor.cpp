#include "platform/ml/runtime/tensor.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

#include "platform/ml/runtime/parallel.h"
#include "platform/ml/runtime/tensor_buffer_cache.h"

namespace korvane::platform::ml::runtime {

namespace {

struct DTypeInfo {
    DType type;
    std::string_view name;
    int bits;
};

constexpr std::array kDTypes{
    DTypeInfo{DType::Float16, "fp16", 16}, DTypeInfo{DType::Float32, "fp32", 32},
    DTypeInfo{DType::Float64, "fp64", 64}, DTypeInfo{DType::BFloat16, "bf16", 16},
    DTypeInfo{DType::Int8, "int8", 8},     DTypeInfo{DType::UInt8, "uint8", 8},
    DTypeInfo{DType::Int16, "int16", 16},  DTypeInfo{DType::UInt16, "uint16", 16},
    DTypeInfo{DType::Int32, "int32", 32},  DTypeInfo{DType::UInt32, "uint32", 32},
    DTypeInfo{DType::Int64, "int64", 64},  DTypeInfo{DType::UInt64, "uint64", 64},
    DTypeInfo{DType::Bool, "bool", 8},     DTypeInfo{DType::String, "string", 0},
    DTypeInfo{DType::UInt1, "uint1", 1},   DTypeInfo{DType::UInt2, "uint2", 2},
    DTypeInfo{DType::UInt3, "uint3", 3},   DTypeInfo{DType::UInt4, "uint4", 4},
    DTypeInfo{DType::UInt6, "uint6", 6},   DTypeInfo{DType::Int4, "int4", 4},
};

const DTypeInfo& info(DType type) {
    for (const auto& entry : kDTypes) {
        if (entry.type == type) {
            return entry;
        }
    }
    std::abort();
}

Unexpected<Error> invalidShape(std::string message) {
    return fail(Error{"ml.runtime.invalid-shape", std::move(message)});
}

std::size_t storageBytes(DType type, std::int64_t count) {
    const auto bits = static_cast<std::size_t>(dtypeBits(type));
    return (static_cast<std::size_t>(count) * bits + 7) / 8;
}

float bf16ToFloat(std::uint16_t bits) {
    const std::uint32_t wide = static_cast<std::uint32_t>(bits) << 16;
    float value;
    std::memcpy(&value, &wide, sizeof value);
    return value;
}

template <class T>
bool storageMatches(DType type) {
    if constexpr (std::is_same_v<T, std::uint8_t>) {
        return type == DType::UInt8 || type == DType::Bool || isSubByte(type);
    } else if constexpr (std::is_same_v<T, std::uint16_t>) {
        return type == DType::UInt16 || type == DType::BFloat16;
    } else {
        return type == dtypeOf<T>();
    }
}

template <class Fn>
auto visitNumeric(DType type, const std::byte* bytes, std::int64_t i, Fn&& fn) {
    switch (type) {
        case DType::Float16:
            return fn(reinterpret_cast<const Float16*>(bytes)[i].toFloat());
        case DType::Float32:
            return fn(reinterpret_cast<const float*>(bytes)[i]);
        case DType::Float64:
            return fn(reinterpret_cast<const double*>(bytes)[i]);
        case DType::BFloat16:
            return fn(bf16ToFloat(reinterpret_cast<const std::uint16_t*>(bytes)[i]));
        case DType::Int8:
            return fn(reinterpret_cast<const std::int8_t*>(bytes)[i]);
        case DType::UInt8:
        case DType::Bool:
            return fn(reinterpret_cast<const std::uint8_t*>(bytes)[i]);
        case DType::Int16:
            return fn(reinterpret_cast<const std::int16_t*>(bytes)[i]);
        case DType::UInt16:
            return fn(reinterpret_cast<const std::uint16_t*>(bytes)[i]);
        case DType::Int32:
            return fn(reinterpret_cast<const std::int32_t*>(bytes)[i]);
        case DType::UInt32:
            return fn(reinterpret_cast<const std::uint32_t*>(bytes)[i]);
        case DType::Int64:
            return fn(reinterpret_cast<const std::int64_t*>(bytes)[i]);
        case DType::UInt64:
            return fn(reinterpret_cast<const std::uint64_t*>(bytes)[i]);
        default:
            return fn(0);
    }
}

// Float to integer conversion: truncation toward zero, NaN to 0, saturation at the type's range
// (the device behaviour for out-of-range values is not documented; saturation never overflows).
template <class T>
T saturate(double value) {
    if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(value);
    } else {
        if (std::isnan(value)) {
            return 0;
        }
        const double truncated = std::trunc(value);
        if (truncated <= static_cast<double>(std::numeric_limits<T>::min())) {
            return std::numeric_limits<T>::min();
        }
        if (truncated >= static_cast<double>(std::numeric_limits<T>::max())) {
            return std::numeric_limits<T>::max();
        }
        return static_cast<T>(truncated);
    }
}

// Half-precision conversions of large tensors run on the worker pool, in pieces that each
// thread's cache holds (the conversion itself is far faster than the memory it reads and writes).
constexpr std::int64_t kConversionGrain = std::int64_t{1} << 15;

template <class From, class To>
void convertOnPool(std::span<const From> source, std::span<To> target) {
    parallelFor(static_cast<std::int64_t>(source.size()), kConversionGrain,
                [&](std::int64_t begin, std::int64_t end) {
                    const auto at = static_cast<std::size_t>(begin);
                    const auto n = static_cast<std::size_t>(end - begin);
                    if constexpr (std::is_same_v<To, float>) {
                        convertToFloat32(source.subspan(at, n), target.subspan(at, n));
                    } else {
                        convertToFloat16(source.subspan(at, n), target.subspan(at, n));
                    }
                });
}

}  // namespace

struct Tensor::Storage {
    std::byte* data = nullptr;
    std::size_t size = 0;
    std::size_t capacity = 0;  // of an owned buffer
    bool owned = true;
    std::shared_ptr<const void> keeper;
    std::vector<std::string> strings;

    Storage() = default;
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;
    ~Storage() {
        if (owned && data != nullptr) {
            giveBackTensorBuffer({data, capacity});
        }
    }

    static std::shared_ptr<Storage> allocate(std::size_t bytes, bool zeroed = true) {
        auto storage = std::make_shared<Storage>();
        const TensorBuffer buffer = takeTensorBuffer(bytes);
        if (buffer.data == nullptr) {
            return nullptr;
        }
        storage->data = buffer.data;
        storage->capacity = buffer.capacity;
        if (zeroed) {
            std::memset(storage->data, 0, (std::max<std::size_t>(bytes, 1) + 63) / 64 * 64);
        }
        storage->size = bytes;
        return storage;
    }
};

std::string_view dtypeName(DType type) {
    return info(type).name;
}

Result<DType> parseDType(std::string_view name) {
    if (name == "str") {
        return DType::String;
    }
    for (const auto& entry : kDTypes) {
        if (entry.name == name) {
            return entry.type;
        }
    }
    return fail(Error{"ml.runtime.unknown-dtype", fmt::format("unknown data type \"{}\"", name)});
}

int dtypeBits(DType type) {
    return info(type).bits;
}

bool isFloat(DType type) {
    return type == DType::Float16 || type == DType::Float32 || type == DType::Float64 ||
           type == DType::BFloat16;
}

bool isInteger(DType type) {
    switch (type) {
        case DType::Int8:
        case DType::UInt8:
        case DType::Int16:
        case DType::UInt16:
        case DType::Int32:
        case DType::UInt32:
        case DType::Int64:
        case DType::UInt64:
            return true;
        default:
            return false;
    }
}

bool isSubByte(DType type) {
    switch (type) {
        case DType::UInt1:
        case DType::UInt2:
        case DType::UInt3:
        case DType::UInt4:
        case DType::UInt6:
        case DType::Int4:
            return true;
        default:
            return false;
    }
}

std::int64_t elementCount(const Shape& shape) {
    std::int64_t count = 1;
    for (const auto dim : shape) {
        if (dim < 0) {
            return -1;
        }
        if (dim != 0 && count > std::numeric_limits<std::int64_t>::max() / 8 / dim) {
            return -1;
        }
        count *= dim;
    }
    return count;
}

std::string shapeText(const Shape& shape) {
    return fmt::format("({})", fmt::join(shape, ","));
}

Tensor::Tensor() : shape_{0} {}

Tensor::Tensor(DType type, Shape shape, std::int64_t count, std::shared_ptr<Storage> storage)
    : type_(type), shape_(std::move(shape)), count_(count), storage_(std::move(storage)) {}

Result<Tensor> Tensor::zeros(DType type, Shape shape) {
    return allocated(type, std::move(shape), true);
}

Result<Tensor> Tensor::uninitialized(DType type, Shape shape) {
    return allocated(type, std::move(shape), false);
}

bool Tensor::ownsStorageAlone() const {
    return storage_ && storage_->owned && storage_.use_count() == 1;
}

Result<Tensor> Tensor::takeForResult(DType type, Shape shape) {
    const auto count = elementCount(shape);
    if (ownsStorageAlone() && type_ != DType::String && type != DType::String && count >= 0 &&
        storageBytes(type, count) == byteSize()) {
        Tensor result(type, std::move(shape), count, std::move(storage_));
        *this = Tensor();
        return result;
    }
    return uninitialized(type, std::move(shape));
}

Result<Tensor> Tensor::allocated(DType type, Shape shape, bool zeroed) {
    const auto count = elementCount(shape);
    if (count < 0) {
        return invalidShape(fmt::format("invalid tensor shape {}", shapeText(shape)));
    }
    std::shared_ptr<Storage> storage;
    if (type == DType::String) {
        storage = std::make_shared<Storage>();
        storage->strings.resize(static_cast<std::size_t>(count));
    } else {
        storage = Storage::allocate(storageBytes(type, count), zeroed);
        if (!storage) {
            return fail(
                Error{"ml.allocation-failed",
                      fmt::format("out of memory for a tensor of shape {}", shapeText(shape))});
        }
    }
    return Tensor(type, std::move(shape), count, std::move(storage));
}

template <class T>
Result<Tensor> Tensor::fromValues(Shape shape, std::span<const T> values) {
    auto made = zeros(dtypeOf<T>(), std::move(shape));
    if (!made) {
        return made;
    }
    if (static_cast<std::int64_t>(values.size()) != made->count()) {
        return invalidShape(
            fmt::format("{} values for shape {}", values.size(), shapeText(made->shape())));
    }
    if (!values.empty()) {
        std::memcpy(made->storage_->data, values.data(), values.size() * sizeof(T));
    }
    return made;
}

#define KORVANE_TENSOR_TYPES(X)                                                                \
    X(float)                                                                                   \
    X(double)                                                                                  \
    X(Float16) X(std::int8_t) X(std::uint8_t) X(std::int16_t) X(std::uint16_t) X(std::int32_t) \
        X(std::uint32_t) X(std::int64_t) X(std::uint64_t)

#define KORVANE_INSTANTIATE(T)                                                \
    template Result<Tensor> Tensor::fromValues<T>(Shape, std::span<const T>); \
    template Tensor Tensor::scalar<T>(T);                                     \
    template std::span<const T> Tensor::data<T>() const;                      \
    template std::span<T> Tensor::mutableData<T>();

template <>
Result<Tensor> Tensor::fromValues<bool>(Shape shape, std::span<const bool> values) {
    auto made = zeros(DType::Bool, std::move(shape));
    if (!made) {
        return made;
    }
    if (static_cast<std::int64_t>(values.size()) != made->count()) {
        return invalidShape(
            fmt::format("{} values for shape {}", values.size(), shapeText(made->shape())));
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        made->storage_->data[i] = std::byte{static_cast<unsigned char>(values[i] ? 1 : 0)};
    }
    return made;
}

Result<Tensor> Tensor::fromBools(Shape shape, const std::vector<bool>& values) {
    std::unique_ptr<bool[]> copy(new bool[values.size() + 1]);
    for (std::size_t i = 0; i < values.size(); ++i) {
        copy[i] = values[i];
    }
    return fromValues<bool>(std::move(shape), std::span<const bool>(copy.get(), values.size()));
}

Result<Tensor> Tensor::fromStrings(Shape shape, std::vector<std::string> values) {
    auto made = zeros(DType::String, std::move(shape));
    if (!made) {
        return made;
    }
    if (static_cast<std::int64_t>(values.size()) != made->count()) {
        return invalidShape(
            fmt::format("{} strings for shape {}", values.size(), shapeText(made->shape())));
    }
    made->storage_->strings = std::move(values);
    return made;
}

template <class T>
Tensor Tensor::scalar(T value) {
    return fromValues<T>({}, std::span<const T>(&value, 1)).value();
}

template <>
Tensor Tensor::scalar<bool>(bool value) {
    return fromValues<bool>({}, std::span<const bool>(&value, 1)).value();
}

Tensor Tensor::stringScalar(std::string value) {
    return fromStrings({}, {std::move(value)}).value();
}

Result<Tensor> Tensor::view(DType type, Shape shape, const std::byte* data, std::size_t byteCount,
                            std::shared_ptr<const void> keeper) {
    const auto count = elementCount(shape);
    if (count < 0 || type == DType::String) {
        return invalidShape(fmt::format("invalid view shape {}", shapeText(shape)));
    }
    const auto needed = storageBytes(type, count);
    if (needed > byteCount) {
        return invalidShape(fmt::format("shape {} of {} needs {} bytes, only {} available",
                                        shapeText(shape), dtypeName(type), needed, byteCount));
    }
    if (data == nullptr && needed > 0) {
        return invalidShape("view over no memory");
    }
    auto storage = std::make_shared<Storage>();
    storage->data = const_cast<std::byte*>(data);
    storage->size = needed;
    storage->owned = false;
    storage->keeper = std::move(keeper);
    return Tensor(type, std::move(shape), count, std::move(storage));
}

std::int64_t Tensor::dim(std::int64_t axis) const {
    return shape_.at(static_cast<std::size_t>(axis < 0 ? axis + rank() : axis));
}

std::size_t Tensor::byteSize() const {
    return storageBytes(type_, count_);
}

bool Tensor::isView() const {
    return storage_ && !storage_->owned;
}

const std::byte* Tensor::bytes() const {
    return storage_ ? storage_->data : nullptr;
}

template <class T>
std::span<const T> Tensor::data() const {
    if (!storageMatches<T>(type_) || !storage_) {
        std::abort();
    }
    if (isSubByte(type_)) {
        return {reinterpret_cast<const T*>(storage_->data), byteSize()};
    }
    return {reinterpret_cast<const T*>(storage_->data), static_cast<std::size_t>(count_)};
}

void Tensor::detach() {
    if (!storage_) {
        return;
    }
    if (storage_->owned && storage_.use_count() == 1) {
        return;
    }
    if (type_ == DType::String) {
        auto copy = std::make_shared<Storage>();
        copy->strings = storage_->strings;
        storage_ = std::move(copy);
        return;
    }
    auto copy = Storage::allocate(byteSize());
    if (!copy) {
        std::abort();
    }
    if (byteSize() > 0) {
        std::memcpy(copy->data, storage_->data, byteSize());
    }
    storage_ = std::move(copy);
}

template <class T>
std::span<T> Tensor::mutableData() {
    if (!storageMatches<T>(type_) || !storage_) {
        std::abort();
    }
    detach();
    if (isSubByte(type_)) {
        return {reinterpret_cast<T*>(storage_->data), byteSize()};
    }
    return {reinterpret_cast<T*>(storage_->data), static_cast<std::size_t>(count_)};
}

std::span<std::byte> Tensor::mutableBytes() {
    detach();
    return {storage_->data, byteSize()};
}

const std::vector<std::string>& Tensor::strings() const {
    static const std::vector<std::string> none;
    return storage_ ? storage_->strings : none;
}

std::vector<std::string>& Tensor::mutableStrings() {
    detach();
    return storage_->strings;
}

float Tensor::floatAt(std::int64_t i) const {
    if (isSubByte(type_)) {
        return static_cast<float>(subByteAt(i));
    }
    return visitNumeric(type_, bytes(), i, [](auto v) { return static_cast<float>(v); });
}

double Tensor::doubleAt(std::int64_t i) const {
    if (isSubByte(type_)) {
        return subByteAt(i);
    }
    return visitNumeric(type_, bytes(), i, [](auto v) { return static_cast<double>(v); });
}

std::int64_t Tensor::intAt(std::int64_t i) const {
    if (isSubByte(type_)) {
        return subByteAt(i);
    }
    return visitNumeric(type_, bytes(), i, [](auto v) {
        if constexpr (std::is_floating_point_v<decltype(v)>) {
            return saturate<std::int64_t>(static_cast<double>(v));
        } else {
            return static_cast<std::int64_t>(v);
        }
    });
}

std::int32_t Tensor::subByteAt(std::int64_t i) const {
    const int bits = dtypeBits(type_);
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes());
    const std::uint64_t first = static_cast<std::uint64_t>(i) * static_cast<std::uint64_t>(bits);
    std::uint32_t value = 0;
    for (int b = 0; b < bits; ++b) {
        const std::uint64_t bit = first + static_cast<std::uint64_t>(b);
        value |= ((data[bit / 8] >> (bit % 8)) & 1u) << b;
    }
    if (type_ == DType::Int4 && (value & 0x8u) != 0) {
        return static_cast<std::int32_t>(value) - 16;
    }
    return static_cast<std::int32_t>(value);
}

Result<Tensor> Tensor::reshaped(Shape shape) const {
    const auto count = elementCount(shape);
    if (count != count_) {
        return invalidShape(
            fmt::format("cannot reshape {} to {}", shapeText(shape_), shapeText(shape)));
    }
    return Tensor(type_, std::move(shape), count, storage_);
}

namespace {

template <class T>
void castInto(const Tensor& source, T* out) {
    const auto n = source.count();
    if constexpr (std::is_floating_point_v<T>) {
        for (std::int64_t i = 0; i < n; ++i) {
            out[i] = static_cast<T>(source.doubleAt(i));
        }
    } else {
        if (isFloat(source.dtype())) {
            for (std::int64_t i = 0; i < n; ++i) {
                out[i] = saturate<T>(source.doubleAt(i));
            }
        } else {
            // Integer to integer wraps like a C++ conversion (NumPy astype does the same).
            for (std::int64_t i = 0; i < n; ++i) {
                out[i] = static_cast<T>(source.intAt(i));
            }
        }
    }
}

}  // namespace

Result<Tensor> Tensor::castTo(DType type) const {
    if (type == type_) {
        return *this;
    }
    if (type_ == DType::String || type == DType::String || isSubByte(type)) {
        return fail(Error{"ml.runtime.invalid-input",
                          fmt::format("cannot cast {} to {}", dtypeName(type_), dtypeName(type))});
    }
    // Every case below writes each element.
    auto made = uninitialized(type, shape_);
    if (!made) {
        return made;
    }
    Tensor& out = *made;
    switch (type) {
        case DType::Float16: {
            auto dst = out.mutableData<Float16>();
            if (type_ == DType::Float32) {
                convertOnPool(data<float>(), dst);
            } else {
                for (std::int64_t i = 0; i < count_; ++i) {
                    dst[static_cast<std::size_t>(i)] = Float16::fromFloat(floatAt(i));
                }
            }
            break;
        }
        case DType::Float32: {
            auto dst = out.mutableData<float>();
            if (type_ == DType::Float16) {
                convertOnPool(data<Float16>(), dst);
            } else {
                castInto(*this, dst.data());
            }
            break;
        }
        case DType::BFloat16: {
            auto dst = out.mutableData<std::uint16_t>();
            for (std::int64_t i = 0; i < count_; ++i) {
                float value = floatAt(i);
                std::uint32_t bits;
                std::memcpy(&bits, &value, sizeof bits);
                if (std::isnan(value)) {
                    dst[static_cast<std::size_t>(i)] = 0x7fc0;
                } else {
                    bits += 0x7fffu + ((bits >> 16) & 1u);
                    dst[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(bits >> 16);
                }
            }
            break;
        }
        case DType::Bool: {
            auto dst = out.mutableData<std::uint8_t>();
            for (std::int64_t i = 0; i < count_; ++i) {
                dst[static_cast<std::size_t>(i)] = doubleAt(i) != 0.0 ? 1 : 0;
            }
            break;
        }
        case DType::Float64:
            castInto(*this, out.mutableData<double>().data());
            break;
        case DType::Int8:
            castInto(*this, out.mutableData<std::int8_t>().data());
            break;
        case DType::UInt8:
            castInto(*this, out.mutableData<std::uint8_t>().data());
            break;
        case DType::Int16:
            castInto(*this, out.mutableData<std::int16_t>().data());
            break;
        case DType::UInt16:
            castInto(*this, out.mutableData<std::uint16_t>().data());
            break;
        case DType::Int32:
            castInto(*this, out.mutableData<std::int32_t>().data());
            break;
        case DType::UInt32:
            castInto(*this, out.mutableData<std::uint32_t>().data());
            break;
        case DType::Int64:
            castInto(*this, out.mutableData<std::int64_t>().data());
            break;
        case DType::UInt64:
            castInto(*this, out.mutableData<std::uint64_t>().data());
            break;
        default:
            break;
    }
    return made;
}

Tensor Tensor::toFloat32() const {
    if (type_ == DType::Float32) {
        return *this;
    }
    auto cast = castTo(DType::Float32);
    if (!cast) {
        return zeros(DType::Float32, shape_).value();
    }
    return std::move(cast).value();
}

std::vector<std::int64_t> Tensor::toInt64Vector() const {
    std::vector<std::int64_t> out(static_cast<std::size_t>(count_));
    if (type_ == DType::String) {
        return out;
    }
    for (std::int64_t i = 0; i < count_; ++i) {
        out[static_cast<std::size_t>(i)] = intAt(i);
    }
    return out;
}

std::vector<float> Tensor::toFloatVector() const {
    std::vector<float> out(static_cast<std::size_t>(count_));
    // An empty tensor has no storage to copy from (memcpy from null is undefined even for 0 bytes).
    if (type_ == DType::String || out.empty()) {
        return out;
    }
    if (type_ == DType::Float32) {
        std::memcpy(out.data(), bytes(), out.size() * sizeof(float));
        return out;
    }
    for (std::int64_t i = 0; i < count_; ++i) {
        out[static_cast<std::size_t>(i)] = floatAt(i);
    }
    return out;
}

KORVANE_TENSOR_TYPES(KORVANE_INSTANTIATE)

// The batched build compiles the next source after this one in the same unit.
#undef KORVANE_INSTANTIATE
#undef KORVANE_TENSOR_TYPES

}  // namespace korvane::platform::ml::runtime
