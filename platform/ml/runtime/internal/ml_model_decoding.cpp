#include "platform/ml/runtime/internal/ml_model_decoding.h"

#include <fmt/core.h>

#include <climits>

#include "platform/ml/runtime/internal/mil_proto_program.h"
#include "platform/ml/runtime/mil_parser.h"
#include "platform/ml/runtime/proto/Model.pb.h"

namespace korvane::platform::ml::runtime {

namespace {

namespace coreml = CoreML::Specification;

Unexpected<Error> damagedModelFile(std::string_view source, std::string_view why) {
    return fail(Error{std::string(kMlModelDamagedError), fmt::format("{} {}", source, why)});
}

Unexpected<Error> invalidModelFile(std::string_view source, std::string_view why) {
    return fail(Error{std::string(kMlModelInvalidError), fmt::format("{}: {}", source, why)});
}

// Names of the model kinds other than the ML program, for the message that refuses them.
std::string_view modelKindName(coreml::Model::TypeCase kind) {
    static const std::map<int, std::string_view> kNames{
        {200, "pipeline classifier"},
        {201, "pipeline regressor"},
        {202, "pipeline"},
        {300, "GLM regressor"},
        {301, "support vector regressor"},
        {302, "tree ensemble regressor"},
        {303, "neural network regressor"},
        {304, "Bayesian probit regressor"},
        {400, "GLM classifier"},
        {401, "support vector classifier"},
        {402, "tree ensemble classifier"},
        {403, "neural network classifier"},
        {404, "k-nearest-neighbours classifier"},
        {500, "neural network"},
        {501, "item similarity recommender"},
        {555, "custom model"},
        {556, "linked model"},
        {560, "class confidence thresholding"},
        {600, "one-hot encoder"},
        {601, "imputer"},
        {602, "feature vectorizer"},
        {603, "dictionary vectorizer"},
        {604, "scaler"},
        {606, "categorical mapping"},
        {607, "normalizer"},
        {609, "array feature extractor"},
        {610, "non-maximum suppression"},
        {900, "identity"},
        {2000, "text classifier"},
        {2001, "word tagger"},
        {2002, "vision feature print"},
        {2003, "sound analysis preprocessing"},
        {2004, "gazetteer"},
        {2005, "word embedding"},
        {2006, "audio feature print"},
        {3000, "serialized model"},
    };
    const auto found = kNames.find(static_cast<int>(kind));
    return found == kNames.end() ? std::string_view("unknown") : found->second;
}

std::optional<MultiArrayDataType> arrayDataType(int value) {
    switch (value) {
        case coreml::ArrayFeatureType::FLOAT32:
            return MultiArrayDataType::Float32;
        case coreml::ArrayFeatureType::DOUBLE:
            return MultiArrayDataType::Float64;
        case coreml::ArrayFeatureType::FLOAT16:
            return MultiArrayDataType::Float16;
        case coreml::ArrayFeatureType::INT32:
            return MultiArrayDataType::Int32;
        default:
            // Unset, or a type platform/ml has no array for: the program's declared type stands.
            return std::nullopt;
    }
}

void readArray(const coreml::ArrayFeatureType& array, FeatureDescription& feature) {
    feature.dataType = arrayDataType(array.datatype());
    feature.shape.assign(array.shape().begin(), array.shape().end());
    if (array.has_enumeratedshapes()) {
        for (const auto& shape : array.enumeratedshapes().shapes())
            feature.enumeratedShapes.emplace_back(shape.shape().begin(), shape.shape().end());
        if (feature.shape.empty() && !feature.enumeratedShapes.empty())
            feature.shape = feature.enumeratedShapes.front();
    } else if (array.has_shaperange()) {
        for (const auto& range : array.shaperange().sizeranges()) {
            const auto lower =
                static_cast<std::int64_t>(std::min<std::uint64_t>(range.lowerbound(), INT64_MAX));
            feature.shapeRanges.push_back(SizeRange{
                lower, range.upperbound() < 0 ? std::nullopt : std::optional(range.upperbound())});
        }
        if (feature.shape.empty()) {
            for (const SizeRange& range : feature.shapeRanges)
                feature.shape.push_back(range.lower);
        }
    }
}

// The feature in platform/ml's terms, or nothing for a kind a ModelDescription cannot express.
Result<std::optional<FeatureDescription>> readFeature(const coreml::FeatureDescription& proto,
                                                      std::string_view source) {
    if (proto.name().empty())
        return invalidModelFile(source, "a feature of the description has no name");
    FeatureDescription feature;
    feature.name = proto.name();
    feature.isOptional = proto.type().isoptional();
    switch (proto.type().Type_case()) {
        case coreml::FeatureType::kMultiArrayType:
            readArray(proto.type().multiarraytype(), feature);
            return std::optional(std::move(feature));
        case coreml::FeatureType::kStateType:
            feature.type = FeatureType::state;
            readArray(proto.type().statetype().arraytype(), feature);
            return std::optional(std::move(feature));
        case coreml::FeatureType::kInt64Type:
            feature.type = FeatureType::int64;
            return std::optional(std::move(feature));
        case coreml::FeatureType::kDoubleType:
            feature.type = FeatureType::doubleValue;
            return std::optional(std::move(feature));
        case coreml::FeatureType::kStringType:
            feature.type = FeatureType::string;
            return std::optional(std::move(feature));
        default:
            return std::optional<FeatureDescription>();
    }
}

Result<std::vector<FeatureDescription>> readFeatures(
    const google::protobuf::RepeatedPtrField<coreml::FeatureDescription>& proto,
    std::string_view source) {
    std::vector<FeatureDescription> features;
    for (const coreml::FeatureDescription& entry : proto) {
        auto feature = readFeature(entry, source);
        if (!feature)
            return fail(feature.error());
        if (*feature)
            features.push_back(std::move(**feature));
    }
    return features;
}

template <class Proto>
Result<ModelDescription> readDescription(const Proto& proto,
                                         const std::map<std::string, std::string>& metadata,
                                         std::string_view source) {
    ModelDescription description;
    description.userMetadata = metadata;
    for (auto [list, into] : {std::pair{&proto.input(), &description.inputs},
                              std::pair{&proto.output(), &description.outputs},
                              std::pair{&proto.state(), &description.states}}) {
        auto features = readFeatures(*list, source);
        if (!features)
            return fail(features.error());
        *into = std::move(*features);
    }
    for (FeatureDescription& state : description.states)
        state.type = FeatureType::state;
    return description;
}

}  // namespace

namespace internal {

Result<MlModelContents> decodeMlModel(std::span<const std::byte> bytes,
                                      std::string_view sourceName) {
    if (bytes.size() > static_cast<std::size_t>(INT_MAX))
        return damagedModelFile(sourceName, "is larger than a model file can be");
    coreml::Model model;
    if (!model.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())))
        return damagedModelFile(sourceName,
                                "is not a readable model file (it is cut off or corrupt)");
    if (model.Type_case() == coreml::Model::TYPE_NOT_SET)
        return damagedModelFile(sourceName, "holds no model");
    if (model.Type_case() != coreml::Model::kMlProgram) {
        return fail(Error{std::string(kMilUnsupportedError),
                          fmt::format("{} holds a model of the {} kind, not an ML program",
                                      sourceName, modelKindName(model.Type_case()))});
    }

    MlModelContents contents;
    contents.specificationVersion = model.specificationversion();
    auto program = internal::programFromProto(model.mlprogram(), sourceName);
    if (!program)
        return fail(program.error());
    contents.program = std::move(*program);

    const coreml::ModelDescription& description = model.description();
    const std::map<std::string, std::string> metadata(description.metadata().userdefined().begin(),
                                                      description.metadata().userdefined().end());
    auto modelLevel = readDescription(description, metadata, sourceName);
    if (!modelLevel)
        return fail(modelLevel.error());
    contents.description = std::move(*modelLevel);
    for (const coreml::FunctionDescription& function : description.functions()) {
        auto read = readDescription(function, metadata, sourceName);
        if (!read)
            return fail(read.error());
        if (!contents.functionDescriptions.emplace(function.name(), std::move(*read)).second) {
            return invalidModelFile(
                sourceName, fmt::format("the function '{}' is described twice", function.name()));
        }
    }
    if (!description.functions().empty() && !description.defaultfunctionname().empty()) {
        if (!contents.functionDescriptions.count(description.defaultfunctionname())) {
            return invalidModelFile(sourceName,
                                    fmt::format("the default function '{}' is not described",
                                                description.defaultfunctionname()));
        }
        contents.defaultFunction = description.defaultfunctionname();
    }
    return contents;
}

}  // namespace internal

}  // namespace korvane::platform::ml::runtime

void korvaneDecodeMlModel(
    const std::byte* data, std::size_t size, const char* sourceName, std::size_t sourceNameSize,
    std::optional<korvane::Result<korvane::platform::ml::runtime::MlModelContents>>* decoded) {
    decoded->emplace(korvane::platform::ml::runtime::internal::decodeMlModel(
        std::span(data, size), std::string_view(sourceName, sourceNameSize)));
}
