#include "platform/ml/runtime/internal/mil_proto_value.h"

#include <fmt/core.h>

#include <bit>
#include <cstring>
#include <limits>

#include "platform/ml/runtime/mil_parser.h"
#include "platform/ml/runtime/ml_model_reader.h"
#include "platform/ml/runtime/proto/MIL.pb.h"

namespace korvane::platform::ml::runtime::internal {

namespace {

namespace spec = CoreML::Specification::MILSpec;

// Raw element bytes are copied as they are: the stored form is little-endian.
static_assert(std::endian::native == std::endian::little);

Unexpected<Error> invalid(std::string_view what) {
    return fail(Error{std::string(kMlModelInvalidError), std::string(what)});
}

Unexpected<Error> unsupported(std::string_view what) {
    return fail(Error{std::string(kMilUnsupportedError), std::string(what)});
}

class ValueReader {
public:
    // ----- types -----

    Result<DType> dtype(int value) const {
        switch (value) {
            case spec::BOOL:
                return DType::Bool;
            case spec::STRING:
                return DType::String;
            case spec::FLOAT16:
                return DType::Float16;
            case spec::FLOAT32:
                return DType::Float32;
            case spec::FLOAT64:
                return DType::Float64;
            case spec::BFLOAT16:
                return DType::BFloat16;
            case spec::INT8:
                return DType::Int8;
            case spec::INT16:
                return DType::Int16;
            case spec::INT32:
                return DType::Int32;
            case spec::INT64:
                return DType::Int64;
            case spec::UINT8:
                return DType::UInt8;
            case spec::UINT16:
                return DType::UInt16;
            case spec::UINT32:
                return DType::UInt32;
            case spec::UINT64:
                return DType::UInt64;
            case spec::INT4:
                return DType::Int4;
            case spec::UINT1:
                return DType::UInt1;
            case spec::UINT2:
                return DType::UInt2;
            case spec::UINT3:
                return DType::UInt3;
            case spec::UINT4:
                return DType::UInt4;
            case spec::UINT6:
                return DType::UInt6;
            case spec::FLOAT8E4M3FN:
                return unsupported("the element type fp8e4m3fn is not supported");
            case spec::FLOAT8E5M2:
                return unsupported("the element type fp8e5m2 is not supported");
            case spec::UNUSED_TYPE:
                return invalid("a tensor type has no element type");
            default:
                // Open enum: a number from a newer format rather than damage.
                return unsupported(fmt::format("the element type number {} is not known", value));
        }
    }

    Result<std::optional<std::int64_t>> dimension(const spec::Dimension& proto) const {
        switch (proto.dimension_case()) {
            case spec::Dimension::kConstant:
                if (proto.constant().size() >
                    static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                    return invalid("a dimension size is out of range");
                }
                return std::optional(static_cast<std::int64_t>(proto.constant().size()));
            case spec::Dimension::kUnknown:
                return std::optional<std::int64_t>();
            default:
                return invalid("a dimension is neither a size nor unknown");
        }
    }

    Result<ValueType> type(const spec::ValueType& proto) const {
        ValueType result;
        switch (proto.type_case()) {
            case spec::ValueType::kTensorType: {
                const spec::TensorType& tensor = proto.tensortype();
                auto element = dtype(tensor.datatype());
                if (!element)
                    return fail(element.error());
                result.dtype = *element;
                if (tensor.rank() < 0)
                    return unsupported("a tensor of variable rank is not supported");
                if (tensor.rank() != tensor.dimensions_size()) {
                    return invalid(fmt::format("a tensor type of rank {} lists {} dimensions",
                                               tensor.rank(), tensor.dimensions_size()));
                }
                for (const spec::Dimension& dim : tensor.dimensions()) {
                    auto size = dimension(dim);
                    if (!size)
                        return fail(size.error());
                    result.dims.push_back(*size);
                }
                return result;
            }
            case spec::ValueType::kStateType: {
                if (!proto.statetype().has_wrappedtype())
                    return invalid("a state type wraps no type");
                auto wrapped = type(proto.statetype().wrappedtype());
                if (!wrapped)
                    return fail(wrapped.error());
                if (!wrapped->isTensor())
                    return invalid("a state must wrap a tensor type");
                result.kind = ValueType::Kind::state;
                result.dtype = wrapped->dtype;
                result.elements.push_back(std::move(*wrapped));
                return result;
            }
            case spec::ValueType::kListType: {
                const spec::ListType& list = proto.listtype();
                if (!list.has_type())
                    return invalid("a list type has no element type");
                auto element = type(list.type());
                if (!element)
                    return fail(element.error());
                result.kind = ValueType::Kind::list;
                result.elements.push_back(std::move(*element));
                if (list.has_length()) {
                    auto length = dimension(list.length());
                    if (!length)
                        return fail(length.error());
                    result.length = *length;
                }
                return result;
            }
            case spec::ValueType::kTupleType:
                result.kind = ValueType::Kind::tuple;
                for (const spec::ValueType& element : proto.tupletype().types()) {
                    auto read = type(element);
                    if (!read)
                        return fail(read.error());
                    result.elements.push_back(std::move(*read));
                }
                return result;
            case spec::ValueType::kDictionaryType: {
                const spec::DictionaryType& dict = proto.dictionarytype();
                if (!dict.has_keytype() || !dict.has_valuetype())
                    return invalid("a dictionary type needs a key and a value type");
                result.kind = ValueType::Kind::dict;
                for (const spec::ValueType* element : {&dict.keytype(), &dict.valuetype()}) {
                    auto read = type(*element);
                    if (!read)
                        return fail(read.error());
                    result.elements.push_back(std::move(*read));
                }
                return result;
            }
            default:
                // Either missing or a kind from a newer format that this reader does not know.
                return unsupported("a value type is of a kind this runtime does not read");
        }
    }

    // ----- constants -----

    // Raw element bytes (packed bits for sub-byte types) as a tensor of `shape`.
    Result<Tensor> tensorFromBytes(DType type, const Shape& shape, const std::string& bytes) const {
        const std::int64_t count = elementCount(shape);
        const auto bits = static_cast<std::uint64_t>(dtypeBits(type));
        // Compared before anything is allocated, so a huge declared shape costs nothing. The
        // first test keeps the product below from overflowing.
        if (static_cast<std::uint64_t>(count) > bytes.size() * 8 ||
            (static_cast<std::uint64_t>(count) * bits + 7) / 8 != bytes.size()) {
            return invalid(fmt::format("a constant of type {} {} holds {} bytes", dtypeName(type),
                                       shapeText(shape), bytes.size()));
        }
        auto tensor = Tensor::zeros(type, shape);
        if (!tensor)
            return fail(tensor.error());
        if (!bytes.empty())
            std::memcpy(tensor->mutableBytes().data(), bytes.data(), bytes.size());
        if (type == DType::Bool) {
            for (std::byte& value : tensor->mutableBytes())
                value = value == std::byte{0} ? std::byte{0} : std::byte{1};
        }
        return std::move(*tensor);
    }

    template <class T, class Values>
    Result<Tensor> tensorFromValues(DType type, const Shape& shape, const Values& values) const {
        std::vector<T> converted;
        converted.reserve(static_cast<std::size_t>(values.size()));
        for (const auto value : values) {
            if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> &&
                          sizeof(T) < sizeof(value)) {
                if (value < std::numeric_limits<T>::min() ||
                    value > std::numeric_limits<T>::max()) {
                    return invalid(fmt::format("the value {} does not fit the element type {}",
                                               value, dtypeName(type)));
                }
            }
            converted.push_back(static_cast<T>(value));
        }
        if constexpr (std::is_same_v<T, bool>) {
            return Tensor::fromBools(shape, std::vector<bool>(converted.begin(), converted.end()));
        } else {
            return Tensor::fromValues<T>(shape, converted);
        }
    }

    // How many elements the tensor value holds, whatever its encoding.
    static std::int64_t storedCount(DType type, const spec::TensorValue& value) {
        switch (value.value_case()) {
            case spec::TensorValue::kFloats:
                return value.floats().values_size();
            case spec::TensorValue::kDoubles:
                return value.doubles().values_size();
            case spec::TensorValue::kInts:
                return value.ints().values_size();
            case spec::TensorValue::kLongInts:
                return value.longints().values_size();
            case spec::TensorValue::kBools:
                return value.bools().values_size();
            case spec::TensorValue::kStrings:
                return value.strings().values_size();
            case spec::TensorValue::kBytes:
                return type == DType::String
                           ? -1
                           : static_cast<std::int64_t>(value.bytes().values().size() * 8 /
                                                       static_cast<std::size_t>(dtypeBits(type)));
            default:
                return 0;
        }
    }

    Result<Literal> immediateTensor(ValueType declared, const spec::TensorValue& value) const {
        if (!declared.hasFixedShape()) {
            // A vector of unknown length takes the length of its data.
            if (declared.dims.size() != 1)
                return invalid(fmt::format("an inline constant of type {} has no fixed shape",
                                           typeText(declared)));
            declared.dims[0] = storedCount(declared.dtype, value);
        }
        const DType type = declared.dtype;
        const Shape shape = declared.shapeOrUnknown();
        const std::int64_t count = elementCount(shape);
        if (count < 0)
            return invalid(
                fmt::format("a constant of type {} has no valid shape", typeText(declared)));

        auto wrongCount = [&](int stored) {
            return invalid(
                fmt::format("a constant of type {} holds {} values", typeText(declared), stored));
        };
        auto wrongEncoding = [&]() {
            return invalid(
                fmt::format("a constant of type {} is stored in an encoding that "
                            "type does not use",
                            typeText(declared)));
        };
        Result<Tensor> tensor = fail(Error{});
        switch (value.value_case()) {
            case spec::TensorValue::VALUE_NOT_SET:
                if (count != 0)
                    return invalid(
                        fmt::format("a constant of type {} has no data", typeText(declared)));
                tensor = Tensor::zeros(type, shape);
                break;
            case spec::TensorValue::kBytes:
                if (type == DType::String)
                    return wrongEncoding();
                tensor = tensorFromBytes(type, shape, value.bytes().values());
                break;
            case spec::TensorValue::kFloats:
                if (type != DType::Float32)
                    return wrongEncoding();
                if (value.floats().values_size() != count)
                    return wrongCount(value.floats().values_size());
                tensor = tensorFromValues<float>(type, shape, value.floats().values());
                break;
            case spec::TensorValue::kDoubles:
                if (type != DType::Float64)
                    return wrongEncoding();
                if (value.doubles().values_size() != count)
                    return wrongCount(value.doubles().values_size());
                tensor = tensorFromValues<double>(type, shape, value.doubles().values());
                break;
            case spec::TensorValue::kInts: {
                const auto& ints = value.ints().values();
                if (ints.size() != count)
                    return wrongCount(ints.size());
                switch (type) {
                    case DType::Int32:
                        tensor = tensorFromValues<std::int32_t>(type, shape, ints);
                        break;
                    case DType::Int16:
                        tensor = tensorFromValues<std::int16_t>(type, shape, ints);
                        break;
                    case DType::UInt16:
                        tensor = tensorFromValues<std::uint16_t>(type, shape, ints);
                        break;
                    case DType::Int8:
                        tensor = tensorFromValues<std::int8_t>(type, shape, ints);
                        break;
                    case DType::UInt8:
                        tensor = tensorFromValues<std::uint8_t>(type, shape, ints);
                        break;
                    default:
                        return wrongEncoding();
                }
                break;
            }
            case spec::TensorValue::kLongInts: {
                const auto& longs = value.longints().values();
                if (longs.size() != count)
                    return wrongCount(longs.size());
                if (type == DType::Int64)
                    tensor = tensorFromValues<std::int64_t>(type, shape, longs);
                else if (type == DType::UInt64)
                    tensor = tensorFromValues<std::uint64_t>(type, shape, longs);
                else
                    return wrongEncoding();
                break;
            }
            case spec::TensorValue::kBools:
                if (type != DType::Bool)
                    return wrongEncoding();
                if (value.bools().values_size() != count)
                    return wrongCount(value.bools().values_size());
                tensor = tensorFromValues<bool>(type, shape, value.bools().values());
                break;
            case spec::TensorValue::kStrings: {
                if (type != DType::String)
                    return wrongEncoding();
                const auto& strings = value.strings().values();
                if (strings.size() != count)
                    return wrongCount(strings.size());
                tensor = Tensor::fromStrings(
                    shape, std::vector<std::string>(strings.begin(), strings.end()));
                break;
            }
        }
        if (!tensor)
            return fail(tensor.error());
        return Literal{std::move(declared), std::move(*tensor), {}, {}};
    }

    Result<Literal> value(const spec::Value& proto) const {
        if (!proto.has_type())
            return invalid("a constant has no type");
        auto declared = type(proto.type());
        if (!declared)
            return fail(declared.error());
        if (proto.value_case() == spec::Value::kBlobFileValue) {
            if (!declared->hasFixedShape()) {
                return invalid(fmt::format("a weight-file value needs a fixed shape, not {}",
                                           typeText(*declared)));
            }
            const auto& blob = proto.blobfilevalue();
            return Literal{
                std::move(*declared), {}, BlobFileReference{blob.filename(), blob.offset()}, {}};
        }
        if (proto.value_case() != spec::Value::kImmediateValue)
            return invalid(fmt::format("a constant of type {} has no value", typeText(*declared)));
        const spec::Value::ImmediateValue& immediate = proto.immediatevalue();
        Literal result{*declared, {}, {}, {}};
        auto item = [&](const spec::Value& element, const ValueType& expected) -> Result<Literal> {
            auto read = value(element);
            if (!read)
                return fail(read.error());
            if (read->type.kind != expected.kind ||
                (expected.isTensor() && read->type.dtype != expected.dtype)) {
                return invalid(fmt::format("a value of type {} where {} was expected",
                                           typeText(read->type), typeText(expected)));
            }
            return read;
        };
        switch (immediate.value_case()) {
            case spec::Value::ImmediateValue::kTensor:
                if (!declared->isTensor())
                    break;
                return immediateTensor(std::move(*declared), immediate.tensor());
            case spec::Value::ImmediateValue::kTuple:
                if (declared->kind != ValueType::Kind::tuple)
                    break;
                if (immediate.tuple().values_size() !=
                    static_cast<int>(declared->elements.size())) {
                    return invalid(fmt::format("a tuple of type {} holds {} values",
                                               typeText(*declared),
                                               immediate.tuple().values_size()));
                }
                for (int i = 0; i < immediate.tuple().values_size(); ++i) {
                    auto read = item(immediate.tuple().values(i),
                                     declared->elements[static_cast<std::size_t>(i)]);
                    if (!read)
                        return fail(read.error());
                    result.items.push_back(std::move(*read));
                }
                return result;
            case spec::Value::ImmediateValue::kList:
                if (declared->kind != ValueType::Kind::list)
                    break;
                for (const spec::Value& element : immediate.list().values()) {
                    auto read = item(element, declared->elements.front());
                    if (!read)
                        return fail(read.error());
                    result.items.push_back(std::move(*read));
                }
                return result;
            case spec::Value::ImmediateValue::kDictionary:
                if (declared->kind != ValueType::Kind::dict)
                    break;
                for (const auto& pair : immediate.dictionary().values()) {
                    if (!pair.has_key() || !pair.has_value())
                        return invalid("a dictionary entry lacks its key or value");
                    auto key = item(pair.key(), declared->elements[0]);
                    if (!key)
                        return fail(key.error());
                    auto entry = item(pair.value(), declared->elements[1]);
                    if (!entry)
                        return fail(entry.error());
                    result.items.push_back(std::move(*key));
                    result.items.push_back(std::move(*entry));
                }
                return result;
            default:
                return invalid(
                    fmt::format("a constant of type {} has no value", typeText(*declared)));
        }
        return invalid(
            fmt::format("a constant's value does not match its type {}", typeText(*declared)));
    }
};

}  // namespace

Result<ValueType> valueTypeFromProto(const spec::ValueType& proto) {
    return ValueReader().type(proto);
}

Result<Literal> literalFromProto(const spec::Value& proto) {
    return ValueReader().value(proto);
}

}  // namespace korvane::platform::ml::runtime::internal
