#include "speech/asr/nemotron_multilingual/nemotron_model_checks.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>
#include <tuple>
#include <vector>

#include "speech/asr/asr_error.h"

namespace korvane::speech {

namespace ml = platform::ml;
using Type = ml::MultiArrayDataType;

namespace {

constexpr std::array<std::string_view, 6> kCarriedOutputs{
    "h_out", "c_out", "cache_channel_out", "cache_time_out", "cache_len_out", "mel_cache_out"};

// A dimension the check leaves open.
constexpr std::int64_t kAny = -1;

Unexpected<Error> refused(std::string_view model, std::string message) {
    return fail(ASRError::processingFailed(
                    fmt::format("The {} model does not fit metadata.json: {}", model, message))
                    .toError());
}

const ml::FeatureDescription* findFeature(const std::vector<ml::FeatureDescription>& features,
                                          std::string_view name) {
    for (const auto& feature : features) {
        if (feature.name == name)
            return &feature;
    }
    return nullptr;
}

// Checks a declared feature's element type and, where both sides know it, each dimension.
Result<void> expectFeature(std::string_view model, const ml::FeatureDescription* feature,
                           const std::vector<std::int64_t>& expected,
                           std::initializer_list<Type> types) {
    if (!feature || feature->type != ml::FeatureType::multiArray)
        return {};
    if (feature->dataType &&
        std::find(types.begin(), types.end(), *feature->dataType) == types.end()) {
        return refused(model, fmt::format("\"{}\" is {}", feature->name,
                                          ml::dataTypeName(*feature->dataType)));
    }
    const auto& shape = feature->shape;
    if (shape.empty() || feature->hasShapeFlexibility())
        return {};
    if (shape.size() != expected.size()) {
        return refused(
            model, fmt::format("\"{}\" has the shape [{}] where [{}] is expected", feature->name,
                               fmt::join(shape, ", "), fmt::join(expected, ", ")));
    }
    for (std::size_t i = 0; i < shape.size(); ++i) {
        if (expected[i] != kAny && shape[i] > 0 && shape[i] != expected[i]) {
            return refused(model, fmt::format("\"{}\" has the shape [{}] where [{}] is expected",
                                              feature->name, fmt::join(shape, ", "),
                                              fmt::join(expected, ", ")));
        }
    }
    return {};
}

// A known dimension of a declared feature, or none.
std::optional<std::int64_t> declaredDimension(const ml::FeatureDescription* feature,
                                              std::size_t index) {
    if (!feature || feature->hasShapeFlexibility() || feature->shape.size() <= index ||
        feature->shape[index] < 1) {
        return std::nullopt;
    }
    return feature->shape[index];
}

std::optional<std::int64_t> declaredCount(const ml::FeatureDescription* feature) {
    if (!feature || feature->shape.empty() || feature->hasShapeFlexibility())
        return std::nullopt;
    std::int64_t count = 1;
    for (const std::int64_t dimension : feature->shape) {
        if (dimension < 1)
            return std::nullopt;
        count *= dimension;
    }
    return count;
}

struct Checks {
    const NemotronMultilingualStreamingConfig& config;
    std::vector<std::int64_t> state;

    Result<void> predictionNetworkInputs(std::string_view name, const ml::Model& model) const {
        const auto& d = model.modelDescription();
        for (const auto& [feature, expected, type] :
             {std::tuple{"token", std::vector<std::int64_t>{1, 1}, Type::Int32},
              std::tuple{"token_length", std::vector<std::int64_t>{1}, Type::Int32},
              std::tuple{"h_in", state, Type::Float32}, std::tuple{"c_in", state, Type::Float32}}) {
            if (auto checked =
                    expectFeature(name, findFeature(d.inputs, feature), expected, {type});
                !checked) {
                return checked;
            }
        }
        for (const char* feature : {"h_out", "c_out"}) {
            if (auto checked =
                    expectFeature(name, findFeature(d.outputs, feature), state, {Type::Float32});
                !checked) {
                return checked;
            }
        }
        return {};
    }

    Result<void> logits(std::string_view name, const ml::Model& model) const {
        const auto* feature = findFeature(model.modelDescription().outputs, "logits");
        if (!feature)
            return {};
        if (feature->dataType && *feature->dataType != Type::Float32) {
            return refused(name, fmt::format("\"logits\" is {} where Float32 is expected",
                                             ml::dataTypeName(*feature->dataType)));
        }
        if (const auto width = declaredCount(feature))
            return checkLogitsWidth(*width, config, name);
        return {};
    }
};

}  // namespace

std::optional<ml::PredictionOptions> makePredictionOptions(const ml::Model* model) {
    if (!model)
        return std::nullopt;
    ml::PredictionOptions options;
    for (const ml::FeatureDescription& output : model->modelDescription().outputs) {
        if (std::find(kCarriedOutputs.begin(), kCarriedOutputs.end(), output.name) !=
            kCarriedOutputs.end()) {
            continue;
        }
        if (output.type != ml::FeatureType::multiArray || !output.dataType ||
            output.shape.empty() || output.hasShapeFlexibility()) {
            continue;
        }
        if (std::any_of(output.shape.begin(), output.shape.end(),
                        [](std::int64_t dimension) { return dimension < 1; })) {
            continue;
        }
        auto array = ml::MultiArray::create(output.shape, *output.dataType);
        if (!array)
            continue;
        options.outputBackings.emplace(output.name, std::move(*array));
    }
    if (options.outputBackings.empty())
        return std::nullopt;
    return options;
}

std::optional<std::int64_t> batchedWindowFrames(const ml::Model& batchedJoint) {
    const auto* input = findFeature(batchedJoint.modelDescription().inputs, "encoder_proj");
    if (!input || input->type != ml::FeatureType::multiArray || input->shape.size() < 2 ||
        input->shape[1] < 1) {
        return std::nullopt;
    }
    return input->shape[1];
}

Result<void> checkLogitsWidth(std::int64_t width, const NemotronMultilingualStreamingConfig& config,
                              std::string_view modelName) {
    if (width <= config.blankIdx || width < config.vocabSize || width > config.vocabSize + 1) {
        return refused(modelName,
                       fmt::format("its logits hold {} values where the vocabulary has {} tokens "
                                   "and the blank is {}",
                                   width, config.vocabSize, config.blankIdx));
    }
    return {};
}

Result<void> checkNemotronModels(const NemotronModels& models,
                                 const NemotronMultilingualStreamingConfig& config,
                                 std::int64_t batchedWindow) {
    const Checks checks{config, {config.decoderLayers, 1, config.decoderHidden}};
    const std::int64_t d = config.encoderDim;
    const std::int64_t width = kNemotronJointWidth;
    std::optional<std::int64_t> predictionWidth;

    if (const auto& encoder = models.encoder) {
        const auto& desc = encoder->modelDescription();
        struct Expected {
            const char* name;
            bool input;
            std::vector<std::int64_t> shape;
            Type type;
        };
        const Expected expected[] = {
            {"mel", true, {1, config.melFeatures, config.totalMelFrames}, Type::Float32},
            {"mel_length", true, {1}, Type::Int32},
            {"cache_channel", true, config.cacheChannelShape, Type::Float32},
            {"cache_time", true, config.cacheTimeShape, Type::Float32},
            {"cache_len", true, {1}, Type::Int32},
            {"prompt_id", true, {1}, Type::Int32},
            {"cache_channel_out", false, config.cacheChannelShape, Type::Float32},
            {"cache_time_out", false, config.cacheTimeShape, Type::Float32},
            {"cache_len_out", false, {1}, Type::Int32},
        };
        for (const Expected& feature : expected) {
            const auto* found =
                findFeature(feature.input ? desc.inputs : desc.outputs, feature.name);
            if (auto checked = expectFeature("encoder", found, feature.shape, {feature.type});
                !checked) {
                return checked;
            }
        }
        const auto* encoded = findFeature(desc.outputs, "encoded");
        const auto* projection = findFeature(desc.outputs, "encoder_proj");
        if (auto checked =
                expectFeature("encoder", encoded, {1, d, kAny}, {Type::Float32, Type::Float16});
            !checked) {
            return checked;
        }
        const std::int64_t frames = declaredDimension(encoded, 2).value_or(kAny);
        if (auto checked = expectFeature("encoder", projection, {1, frames, width},
                                         {Type::Float32, Type::Float16});
            !checked) {
            return checked;
        }
    }
    if (const auto& decoder = models.decoder) {
        if (auto checked = checks.predictionNetworkInputs("decoder", *decoder); !checked)
            return checked;
        const auto* out = findFeature(decoder->modelDescription().outputs, "decoder_out");
        if (auto checked = expectFeature("decoder", out, {1, kAny, 1}, {Type::Float32}); !checked)
            return checked;
        predictionWidth = declaredDimension(out, 1);
    }
    if (const auto& joint = models.joint) {
        const auto& inputs = joint->modelDescription().inputs;
        if (auto checked =
                expectFeature("joint", findFeature(inputs, "encoder"), {1, d, 1}, {Type::Float32});
            !checked) {
            return checked;
        }
        if (auto checked = expectFeature("joint", findFeature(inputs, "decoder"),
                                         {1, predictionWidth.value_or(kAny), 1}, {Type::Float32});
            !checked) {
            return checked;
        }
        if (auto checked = checks.logits("joint", *joint); !checked)
            return checked;
    }
    for (const auto& [name, model, frameInput, frameShape] :
         {std::tuple{"decoder_joint_argmax", models.decoderJointArgmax.get(), "encoder",
                     std::vector<std::int64_t>{1, d, 1}},
          std::tuple{"decoder_joint", models.decoderJoint.get(), "encoder",
                     std::vector<std::int64_t>{1, d, 1}},
          std::tuple{"decoder_joint_noencproj", models.decoderJointNoEncProj.get(), "encoder_proj",
                     std::vector<std::int64_t>{1, 1, width}}}) {
        if (!model)
            continue;
        if (auto checked = checks.predictionNetworkInputs(name, *model); !checked)
            return checked;
        if (auto checked =
                expectFeature(name, findFeature(model->modelDescription().inputs, frameInput),
                              frameShape, {Type::Float32});
            !checked) {
            return checked;
        }
        if (model != models.decoderJointArgmax.get()) {
            if (auto checked = checks.logits(name, *model); !checked)
                return checked;
        }
    }
    if (const auto& batched = models.jointNoEncProjBatched) {
        const auto& desc = batched->modelDescription();
        if (auto checked =
                expectFeature("joint_noencproj_batched", findFeature(desc.inputs, "encoder_proj"),
                              {1, batchedWindow, width}, {Type::Float32});
            !checked) {
            return checked;
        }
        if (auto checked =
                expectFeature("joint_noencproj_batched", findFeature(desc.inputs, "decoder"),
                              {1, predictionWidth.value_or(kAny), 1}, {Type::Float32});
            !checked) {
            return checked;
        }
        const auto* logits = findFeature(desc.outputs, "logits");
        if (auto checked = expectFeature("joint_noencproj_batched", logits, {1, kAny, kAny, kAny},
                                         {Type::Float32, Type::Float16});
            !checked) {
            return checked;
        }
        if (const auto rows = declaredDimension(logits, 1); rows && *rows < batchedWindow) {
            return refused("joint_noencproj_batched",
                           fmt::format("its logits have {} rows for a window of {} frames", *rows,
                                       batchedWindow));
        }
        if (const auto vocabulary = declaredDimension(logits, 3)) {
            if (auto checked = checkLogitsWidth(*vocabulary, config, "joint_noencproj_batched");
                !checked) {
                return checked;
            }
        }
    }
    return {};
}

}  // namespace korvane::speech
