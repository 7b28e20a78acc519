#include "platform/ml/runtime/testing/ml_model_writer.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace korvane::platform::ml::runtime::testing {

namespace {

namespace spec = CoreML::Specification;
namespace mil = CoreML::Specification::MILSpec;

mil::DataType dataTypeOf(DType type) {
    switch (type) {
        case DType::Float16:
            return mil::FLOAT16;
        case DType::Float32:
            return mil::FLOAT32;
        case DType::Float64:
            return mil::FLOAT64;
        case DType::BFloat16:
            return mil::BFLOAT16;
        case DType::Int8:
            return mil::INT8;
        case DType::UInt8:
            return mil::UINT8;
        case DType::Int16:
            return mil::INT16;
        case DType::UInt16:
            return mil::UINT16;
        case DType::Int32:
            return mil::INT32;
        case DType::UInt32:
            return mil::UINT32;
        case DType::Int64:
            return mil::INT64;
        case DType::UInt64:
            return mil::UINT64;
        case DType::Bool:
            return mil::BOOL;
        case DType::String:
            return mil::STRING;
        case DType::UInt1:
            return mil::UINT1;
        case DType::UInt2:
            return mil::UINT2;
        case DType::UInt3:
            return mil::UINT3;
        case DType::UInt4:
            return mil::UINT4;
        case DType::UInt6:
            return mil::UINT6;
        case DType::Int4:
            return mil::INT4;
    }
    return mil::UNUSED_TYPE;
}

void setDimension(const std::optional<std::int64_t>& size, mil::Dimension& into) {
    if (size)
        into.mutable_constant()->set_size(static_cast<std::uint64_t>(*size));
    else
        into.mutable_unknown()->set_variadic(false);
}

void encodeTensor(const Tensor& tensor, mil::TensorValue& into) {
    switch (tensor.dtype()) {
        case DType::Float32:
            for (const float value : tensor.data<float>())
                into.mutable_floats()->add_values(value);
            return;
        case DType::Float64:
            for (const double value : tensor.data<double>())
                into.mutable_doubles()->add_values(value);
            return;
        case DType::Int32:
            for (const std::int32_t value : tensor.data<std::int32_t>())
                into.mutable_ints()->add_values(value);
            return;
        case DType::Int16:
            for (const std::int16_t value : tensor.data<std::int16_t>())
                into.mutable_ints()->add_values(value);
            return;
        case DType::UInt16:
            for (const std::uint16_t value : tensor.data<std::uint16_t>())
                into.mutable_ints()->add_values(value);
            return;
        case DType::Int64:
            for (const std::int64_t value : tensor.data<std::int64_t>())
                into.mutable_longints()->add_values(value);
            return;
        case DType::UInt64:
            for (const std::uint64_t value : tensor.data<std::uint64_t>())
                into.mutable_longints()->add_values(static_cast<std::int64_t>(value));
            return;
        case DType::Bool:
            for (const std::uint8_t value : tensor.data<std::uint8_t>())
                into.mutable_bools()->add_values(value != 0);
            return;
        case DType::String:
            for (const std::string& value : tensor.strings())
                into.mutable_strings()->add_values(value);
            return;
        default:
            into.mutable_bytes()->set_values(reinterpret_cast<const char*>(tensor.bytes()),
                                             tensor.byteSize());
            return;
    }
}

void setBlock(const Block& block, mil::Block& into);

void setNamedTypes(const std::vector<NamedType>& types,
                   google::protobuf::RepeatedPtrField<mil::NamedValueType>& into) {
    for (const NamedType& named : types) {
        mil::NamedValueType* entry = into.Add();
        entry->set_name(named.name);
        *entry->mutable_type() = typeToProto(named.type);
    }
}

template <class ProtoMap>
void setAttributes(const std::map<std::string, Literal, std::less<>>& attributes, ProtoMap& into) {
    for (const auto& [key, literal] : attributes)
        into[key] = valueToProto(literal);
}

void setOperation(const Operation& operation, mil::Operation& into) {
    into.set_type(operation.type);
    for (const auto& [key, argument] : operation.inputs) {
        mil::Argument& bindings = (*into.mutable_inputs())[key];
        for (const Binding& binding : argument.bindings) {
            mil::Argument::Binding* entry = bindings.add_arguments();
            if (binding.literal)
                *entry->mutable_value() = valueToProto(*binding.literal);
            else
                entry->set_name(binding.name);
        }
    }
    setNamedTypes(operation.outputs, *into.mutable_outputs());
    for (const Block& nested : operation.blocks)
        setBlock(nested, *into.add_blocks());
    setAttributes(operation.attributes, *into.mutable_attributes());
}

void setBlock(const Block& block, mil::Block& into) {
    setNamedTypes(block.inputs, *into.mutable_inputs());
    for (const std::string& output : block.outputs)
        into.add_outputs(output);
    for (const Operation& operation : block.operations)
        setOperation(operation, *into.add_operations());
}

spec::FeatureDescription featureToProto(const FeatureDescription& feature) {
    spec::FeatureDescription out;
    out.set_name(feature.name);
    spec::FeatureType& type = *out.mutable_type();
    type.set_isoptional(feature.isOptional);
    auto fillArray = [&](spec::ArrayFeatureType& array) {
        for (const std::int64_t dim : feature.shape)
            array.add_shape(dim);
        if (feature.dataType) {
            switch (*feature.dataType) {
                case MultiArrayDataType::Float16:
                    array.set_datatype(spec::ArrayFeatureType::FLOAT16);
                    break;
                case MultiArrayDataType::Float32:
                    array.set_datatype(spec::ArrayFeatureType::FLOAT32);
                    break;
                case MultiArrayDataType::Float64:
                    array.set_datatype(spec::ArrayFeatureType::DOUBLE);
                    break;
                case MultiArrayDataType::Int32:
                    array.set_datatype(spec::ArrayFeatureType::INT32);
                    break;
            }
        }
        for (const SizeRange& range : feature.shapeRanges) {
            auto* size = array.mutable_shaperange()->add_sizeranges();
            size->set_lowerbound(static_cast<std::uint64_t>(range.lower));
            size->set_upperbound(range.upper.value_or(-1));
        }
        for (const auto& shape : feature.enumeratedShapes) {
            auto* entry = array.mutable_enumeratedshapes()->add_shapes();
            for (const std::int64_t dim : shape)
                entry->add_shape(dim);
        }
    };
    switch (feature.type) {
        case FeatureType::multiArray:
            fillArray(*type.mutable_multiarraytype());
            break;
        case FeatureType::state:
            fillArray(*type.mutable_statetype()->mutable_arraytype());
            break;
        case FeatureType::int64:
            type.mutable_int64type();
            break;
        case FeatureType::doubleValue:
            type.mutable_doubletype();
            break;
        case FeatureType::string:
            type.mutable_stringtype();
            break;
    }
    return out;
}

template <class Proto>
void setFeatures(const ModelDescription& description, Proto& into) {
    for (const FeatureDescription& feature : description.inputs)
        *into.add_input() = featureToProto(feature);
    for (const FeatureDescription& feature : description.outputs)
        *into.add_output() = featureToProto(feature);
    for (const FeatureDescription& feature : description.states)
        *into.add_state() = featureToProto(feature);
}

}  // namespace

mil::ValueType typeToProto(const ValueType& type) {
    mil::ValueType out;
    switch (type.kind) {
        case ValueType::Kind::tensor: {
            mil::TensorType& tensor = *out.mutable_tensortype();
            tensor.set_datatype(dataTypeOf(type.dtype));
            tensor.set_rank(static_cast<std::int64_t>(type.dims.size()));
            for (const auto& dim : type.dims)
                setDimension(dim, *tensor.add_dimensions());
            break;
        }
        case ValueType::Kind::state:
            *out.mutable_statetype()->mutable_wrappedtype() = typeToProto(type.elements.front());
            break;
        case ValueType::Kind::list:
            *out.mutable_listtype()->mutable_type() = typeToProto(type.elements.front());
            setDimension(type.length, *out.mutable_listtype()->mutable_length());
            break;
        case ValueType::Kind::tuple:
            for (const ValueType& element : type.elements)
                *out.mutable_tupletype()->add_types() = typeToProto(element);
            break;
        case ValueType::Kind::dict:
            *out.mutable_dictionarytype()->mutable_keytype() = typeToProto(type.elements[0]);
            *out.mutable_dictionarytype()->mutable_valuetype() = typeToProto(type.elements[1]);
            break;
    }
    return out;
}

mil::Value valueToProto(const Literal& literal) {
    mil::Value out;
    *out.mutable_type() = typeToProto(literal.type);
    if (literal.blob) {
        out.mutable_blobfilevalue()->set_filename(literal.blob->path);
        out.mutable_blobfilevalue()->set_offset(literal.blob->offset);
        return out;
    }
    mil::Value::ImmediateValue& immediate = *out.mutable_immediatevalue();
    switch (literal.type.kind) {
        case ValueType::Kind::tensor:
            encodeTensor(literal.tensor, *immediate.mutable_tensor());
            break;
        case ValueType::Kind::tuple:
            for (const Literal& item : literal.items)
                *immediate.mutable_tuple()->add_values() = valueToProto(item);
            break;
        case ValueType::Kind::list:
            for (const Literal& item : literal.items)
                *immediate.mutable_list()->add_values() = valueToProto(item);
            break;
        case ValueType::Kind::dict:
            for (std::size_t i = 0; i + 1 < literal.items.size(); i += 2) {
                auto* pair = immediate.mutable_dictionary()->add_values();
                *pair->mutable_key() = valueToProto(literal.items[i]);
                *pair->mutable_value() = valueToProto(literal.items[i + 1]);
            }
            break;
        case ValueType::Kind::state:
            break;
    }
    return out;
}

mil::Program programToProto(const Program& program) {
    mil::Program out;
    out.set_version(1);
    setAttributes(program.attributes, *out.mutable_attributes());
    for (const Function& function : program.functions) {
        mil::Function& entry = (*out.mutable_functions())[function.name];
        const std::string opset =
            function.opset ? "CoreML" + std::to_string(static_cast<int>(*function.opset) - 10)
                           : function.opsetName;
        entry.set_opset(opset);
        setNamedTypes(function.inputs, *entry.mutable_inputs());
        setAttributes(function.attributes, *entry.mutable_attributes());
        setBlock(function.block, (*entry.mutable_block_specializations())[opset]);
    }
    return out;
}

void describeInProto(const ModelDescription& description, spec::ModelDescription& into) {
    setFeatures(description, into);
    for (const auto& [key, value] : description.userMetadata)
        (*into.mutable_metadata()->mutable_userdefined())[key] = value;
}

void describeInProto(const ModelDescription& description, const std::string& function,
                     spec::FunctionDescription& into) {
    into.set_name(function);
    setFeatures(description, into);
}

spec::Model mlModelFor(const Program& program, const ModelDescription& description) {
    spec::Model model;
    model.set_specificationversion(9);
    describeInProto(description, *model.mutable_description());
    *model.mutable_mlprogram() = programToProto(program);
    return model;
}

std::string serializeMlModel(const Program& program, const ModelDescription& description) {
    return mlModelFor(program, description).SerializeAsString();
}

std::filesystem::path writeModelPackage(const std::filesystem::path& parent,
                                        const std::string& name, const std::string& modelBytes,
                                        std::span<const std::byte> weights) {
    namespace fs = std::filesystem;
    const fs::path package = parent / (name + ".mlpackage");
    const fs::path data = package / "Data" / "com.apple.CoreML";
    fs::create_directories(data / "weights");
    nlohmann::json items = {{"6CED9D4F-0000-0000-0000-000000000001",
                             {{"author", "com.apple.CoreML"},
                              {"description", "CoreML Model Specification"},
                              {"name", "model.mlmodel"},
                              {"path", "com.apple.CoreML/model.mlmodel"}}}};
    if (!weights.empty()) {
        items["F6D56622-0000-0000-0000-000000000002"] = {{"author", "com.apple.CoreML"},
                                                         {"description", "CoreML Model Weights"},
                                                         {"name", "weights"},
                                                         {"path", "com.apple.CoreML/weights"}};
        std::ofstream(data / "weights" / "weight.bin", std::ios::binary)
            .write(reinterpret_cast<const char*>(weights.data()),
                   static_cast<std::streamsize>(weights.size()));
    }
    const nlohmann::json manifest = {
        {"fileFormatVersion", "1.0.0"},
        {"itemInfoEntries", items},
        {"rootModelIdentifier", "6CED9D4F-0000-0000-0000-000000000001"}};
    std::ofstream(package / "Manifest.json") << manifest.dump(2);
    std::ofstream(data / "model.mlmodel", std::ios::binary) << modelBytes;
    return package;
}

}  // namespace korvane::platform::ml::runtime::testing
