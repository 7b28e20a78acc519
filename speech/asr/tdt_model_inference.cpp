#include "speech/asr/tdt_model_inference.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <limits>

#include "platform/ml/dictionary_feature_provider.h"
#include "speech/ane_memory_utils.h"
#include "speech/asr/asr_error.h"

namespace korvane::speech {

namespace {

using platform::ml::DictionaryFeatureProvider;
using platform::ml::FeatureProvider;
using platform::ml::FeatureValue;
using platform::ml::Model;
using platform::ml::MultiArray;
using platform::ml::MultiArrayDataType;

constexpr std::int64_t kDecoderHiddenSize = TdtDecoderState::kHiddenSize;
const std::vector<std::int64_t> kScalarShape{1, 1, 1};

Error processingFailed(std::string message) {
    return ASRError::processingFailed(std::move(message)).toError();
}

bool fitsInt32(std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

// The numeric codes the platform's element types are known by in messages.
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

// Backs an output with a caller array only where the model declares that output with the array's
// exact shape and element type; otherwise the model layer would refuse the whole call, and the
// output is read from what the model returns instead.
void addBackingIfDeclared(platform::ml::PredictionOptions& options, const Model& model,
                          const std::string& name, const std::shared_ptr<MultiArray>& array) {
    const platform::ml::FeatureDescription* output = model.modelDescription().output(name);
    if (array && output && output->dataType == array->dataType() &&
        output->shape == array->shape()) {
        options.outputBackings[name] = array;
    }
}

template <class T>
Result<std::optional<std::vector<T>>> readOutput(const FeatureProvider& provider,
                                                 std::string_view name, MultiArrayDataType expected,
                                                 std::string_view typeName) {
    const std::optional<FeatureValue> value = provider.featureValue(name);
    if (!value || !value->multiArrayValue())
        return std::optional<std::vector<T>>();
    const MultiArray& array = *value->multiArrayValue();
    if (array.dataType() != expected) {
        return fail(processingFailed(fmt::format("Expected {} for {}, got {}", typeName, name,
                                                 dataTypeCode(array.dataType()))));
    }
    std::vector<T> values;
    values.reserve(static_cast<std::size_t>(array.count()));
    for (std::int64_t i = 0; i < array.count(); ++i) {
        auto element = array.value(i);
        if (!element)
            return fail(element.error());
        values.push_back(static_cast<T>(*element));
    }
    return std::optional<std::vector<T>>(std::move(values));
}

}  // namespace

Result<TdtJointOutputs> TdtJointOutputs::make() {
    auto tokenId = MultiArray::create(kScalarShape, MultiArrayDataType::Int32);
    if (!tokenId)
        return fail(tokenId.error());
    auto probability = MultiArray::create(kScalarShape, MultiArrayDataType::Float32);
    if (!probability)
        return fail(probability.error());
    auto duration = MultiArray::create(kScalarShape, MultiArrayDataType::Int32);
    if (!duration)
        return fail(duration.error());
    return TdtJointOutputs{std::move(*tokenId), std::move(*probability), std::move(*duration)};
}

Result<std::shared_ptr<MultiArray>> TdtModelInference::runDecoder(
    const Model& decoderModel, const std::shared_ptr<MultiArray>& targets,
    const std::shared_ptr<MultiArray>& targetLength, TdtDecoderState& state) {
    const DictionaryFeatureProvider input({
        {"targets", FeatureValue::fromMultiArray(targets)},
        {"target_length", FeatureValue::fromMultiArray(targetLength)},
        {"h_in", FeatureValue::fromMultiArray(state.hiddenState)},
        {"c_in", FeatureValue::fromMultiArray(state.cellState)},
    });
    predictionOptions_.outputBackings.clear();
    addBackingIfDeclared(predictionOptions_, decoderModel, "h_out", state.hiddenState);
    addBackingIfDeclared(predictionOptions_, decoderModel, "c_out", state.cellState);
    auto outputs = decoderModel.prediction(input, predictionOptions_);
    if (!outputs)
        return fail(outputs.error());
    state.updateFromOutputs(**outputs);
    return multiArrayOutput(**outputs, "decoder", "Invalid decoder output");
}

Result<TdtJointDecision> TdtModelInference::runJoint(
    std::int64_t frameIndex, const EncoderFrameView& frames, const Model& jointModel,
    const ReusableJointInputProvider& provider, const TdtJointOutputs& outputs, bool readTopK) {
    MultiArray& encoderStep = *provider.encoderStep();
    const std::span<float> stepStorage(encoderStep.dataAs<float>(),
                                       static_cast<std::size_t>(encoderStep.storageElementCount()));
    auto copied = frames.copyFrame(frameIndex, stepStorage, encoderStep.strides()[1]);
    if (!copied)
        return fail(copied.error());

    predictionOptions_.outputBackings.clear();
    addBackingIfDeclared(predictionOptions_, jointModel, "token_id", outputs.tokenId);
    addBackingIfDeclared(predictionOptions_, jointModel, "token_prob", outputs.probability);
    addBackingIfDeclared(predictionOptions_, jointModel, "duration", outputs.duration);
    auto result = jointModel.prediction(provider, predictionOptions_);
    if (!result)
        return fail(result.error());
    const FeatureProvider& decision = **result;

    auto tokenId = multiArrayOutput(decision, "token_id", "Joint decision output missing token_id");
    if (!tokenId)
        return fail(tokenId.error());
    auto probability =
        multiArrayOutput(decision, "token_prob", "Joint decision output missing token_prob");
    if (!probability)
        return fail(probability.error());
    auto duration =
        multiArrayOutput(decision, "duration", "Joint decision output missing duration");
    if (!duration)
        return fail(duration.error());
    if ((*tokenId)->count() != 1 || (*probability)->count() != 1 || (*duration)->count() != 1)
        return fail(processingFailed("Joint decision returned unexpected tensor shapes"));

    TdtJointDecision joint;
    // Read through the element accessor, which converts whatever element type the model chose.
    joint.tokenId = static_cast<std::int64_t>((*tokenId)->valueAtOffset(0));
    joint.probability = static_cast<float>((*probability)->valueAtOffset(0));
    joint.durationIndex = static_cast<std::int64_t>((*duration)->valueAtOffset(0));
    if (!readTopK)
        return joint;

    auto ids = readInt32Output(decision, "top_k_ids");
    if (!ids)
        return fail(ids.error());
    auto logits = readFloat32Output(decision, "top_k_logits");
    if (!logits)
        return fail(logits.error());
    if (ids->has_value() != logits->has_value()) {
        return fail(processingFailed(
            "Joint decision top-K outputs must be present as a pair (top_k_ids + top_k_logits)"));
    }
    if (ids->has_value() && (*ids)->size() != (*logits)->size()) {
        return fail(processingFailed(fmt::format("Joint decision top-K length mismatch: {} vs {}",
                                                 (*ids)->size(), (*logits)->size())));
    }
    joint.topKIds = std::move(*ids);
    joint.topKLogits = std::move(*logits);
    return joint;
}

Result<std::shared_ptr<MultiArray>> TdtModelInference::prepareDecoderStep(
    const MultiArray& projection, std::shared_ptr<MultiArray> destination) {
    const std::vector<std::int64_t>& shape = projection.shape();
    if (shape.size() != 3) {
        return fail(processingFailed(
            fmt::format("Invalid decoder projection rank: [{}]", fmt::join(shape, ", "))));
    }
    if (shape[0] != 1)
        return fail(
            processingFailed(fmt::format("Unsupported decoder batch dimension: {}", shape[0])));
    if (projection.dataType() != MultiArrayDataType::Float32) {
        return fail(processingFailed(fmt::format("Unsupported decoder projection type: {}",
                                                 dataTypeName(projection.dataType()))));
    }
    std::size_t hiddenAxis = 0;
    if (shape[2] == kDecoderHiddenSize) {
        hiddenAxis = 2;
    } else if (shape[1] == kDecoderHiddenSize) {
        hiddenAxis = 1;
    } else {
        return fail(processingFailed(
            fmt::format("Decoder projection hidden size mismatch: [{}]", fmt::join(shape, ", "))));
    }
    const std::size_t timeAxis = hiddenAxis == 2 ? 1 : 2;
    if (shape[timeAxis] != 1) {
        return fail(processingFailed(
            fmt::format("Decoder projection time axis must be 1: [{}]", fmt::join(shape, ", "))));
    }

    const std::vector<std::int64_t> stepShape{1, kDecoderHiddenSize, 1};
    if (destination) {
        if (destination->dataType() != MultiArrayDataType::Float32 ||
            destination->shape() != stepShape) {
            return fail(processingFailed(fmt::format("Prepared decoder step shape mismatch: {}",
                                                     fmt::join(destination->shape(), "x"))));
        }
    } else {
        auto made =
            ANEMemoryUtils::createAlignedArray(stepShape, MultiArrayDataType::Float32, true);
        if (!made)
            return fail(made.error());
        destination = std::move(*made);
    }

    const std::int64_t sourceStride = projection.strides()[hiddenAxis];
    const std::int64_t destinationStride = destination->strides()[1];
    if (!fitsInt32(destinationStride))
        return fail(processingFailed("Decoder destination stride exceeds supported range"));
    if (!fitsInt32(sourceStride))
        return fail(processingFailed("Decoder projection stride exceeds supported range"));
    // Both arrays' shapes and strides are checked against their storage when made, so 640 values
    // at these strides stay inside both.
    const float* source = projection.dataAs<float>();
    float* target = destination->dataAs<float>();
    for (std::int64_t h = 0; h < kDecoderHiddenSize; ++h)
        target[h * destinationStride] = source[h * sourceStride];
    return destination;
}

Result<std::optional<std::vector<std::int64_t>>> TdtModelInference::readInt32Output(
    const FeatureProvider& provider, std::string_view name) {
    return readOutput<std::int64_t>(provider, name, MultiArrayDataType::Int32, "Int32");
}

Result<std::optional<std::vector<float>>> TdtModelInference::readFloat32Output(
    const FeatureProvider& provider, std::string_view name) {
    return readOutput<float>(provider, name, MultiArrayDataType::Float32, "Float32");
}

Result<std::shared_ptr<MultiArray>> TdtModelInference::multiArrayOutput(
    const FeatureProvider& provider, std::string_view name, std::string_view errorText) {
    const std::optional<FeatureValue> value = provider.featureValue(name);
    if (!value || !value->multiArrayValue())
        return fail(processingFailed(std::string(errorText)));
    return value->multiArrayValue();
}

}  // namespace korvane::speech
