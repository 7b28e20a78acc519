#include "speech/asr/decode/tdt_model_inference.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <limits>

#include "platform/ml/dictionary_feature_provider.h"
#include "speech/asr/asr_error.h"
#include "speech/ml/ane_memory_utils.h"

namespace korvane::speech {

namespace {

using platform::ml::dataTypeCode;
using platform::ml::DictionaryFeatureProvider;
using platform::ml::FeatureProvider;
using platform::ml::FeatureValue;
using platform::ml::Model;
using platform::ml::MultiArray;
using platform::ml::MultiArrayDataType;

constexpr std::int64_t kDecoderHiddenSize = TdtDecoderState::kHiddenSize;
const std::vector<std::int64_t> kScalarShape{1, 1, 1};

Error inferenceFailed(std::string message) {
    return ASRError::processingFailed(std::move(message)).toError();
}

bool inferenceFitsInt32(std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

// One wished-for output backing.
struct Backing {
    const char* name;
    const std::shared_ptr<MultiArray>* array;
};

// Backs an output with a caller array only where the model declares that output with the array's
// exact shape and element type; otherwise the model layer would refuse the whole call, and the
// output is read from what the model returns instead.
bool isDeclaredBacking(const Model& model, const Backing& backing) {
    const std::shared_ptr<MultiArray>& array = *backing.array;
    const platform::ml::FeatureDescription* output = model.modelDescription().output(backing.name);
    return array && output && output->dataType == array->dataType() &&
           output->shape == array->shape();
}

// Sets the options' backings to the declared ones among `backings`. A decode hands the same
// arrays to every call, and the next decode other arrays under the same names, so the map keeps
// its entries and only their arrays change while the names stay the same.
template <std::size_t N>
void useBackings(platform::ml::PredictionOptions& options, const Model& model,
                 const std::array<Backing, N>& backings) {
    std::size_t declared = 0;
    bool sameNames = true;
    for (const Backing& backing : backings) {
        if (!isDeclaredBacking(model, backing))
            continue;
        ++declared;
        sameNames = sameNames && options.outputBackings.contains(backing.name);
    }
    if (sameNames && declared == options.outputBackings.size()) {
        for (const Backing& backing : backings) {
            if (isDeclaredBacking(model, backing))
                options.outputBackings.find(backing.name)->second = *backing.array;
        }
        return;
    }
    options.outputBackings.clear();
    for (const Backing& backing : backings) {
        if (isDeclaredBacking(model, backing))
            options.outputBackings.emplace(backing.name, *backing.array);
    }
}

// The elements of `array` (of type `expected`) into `values`, which keeps its capacity; none
// without an array.
template <class T>
Result<void> readElements(const MultiArray* array, std::string_view name,
                          MultiArrayDataType expected, std::string_view typeName,
                          std::optional<std::vector<T>>& values) {
    if (!array) {
        values.reset();
        return {};
    }
    if (array->dataType() != expected) {
        return fail(inferenceFailed(fmt::format("Expected {} for {}, got {}", typeName, name,
                                                dataTypeCode(array->dataType()))));
    }
    if (!values)
        values.emplace();
    values->clear();
    values->reserve(static_cast<std::size_t>(array->count()));
    for (std::int64_t i = 0; i < array->count(); ++i) {
        auto element = array->value(i);
        if (!element)
            return fail(element.error());
        values->push_back(static_cast<T>(*element));
    }
    return {};
}

template <class T>
Result<std::optional<std::vector<T>>> readOutput(const FeatureProvider& provider,
                                                 std::string_view name, MultiArrayDataType expected,
                                                 std::string_view typeName) {
    std::optional<std::vector<T>> values;
    // The provider's value keeps the array alive while it is read.
    const std::optional<FeatureValue> value = provider.featureValue(name);
    const MultiArray* array =
        value && value->multiArrayValue() ? value->multiArrayValue().get() : nullptr;
    if (auto read = readElements(array, name, expected, typeName, values); !read)
        return fail(read.error());
    return values;
}

// The top-K pair into the decision's lists: both present or both absent, of equal length.
Result<void> readTopKPair(const MultiArray* ids, const MultiArray* logits,
                          TdtJointDecision& decision) {
    using namespace tdt_features;
    if (auto read =
            readElements(ids, kTopKIds, MultiArrayDataType::Int32, "Int32", decision.topKIds);
        !read)
        return read;
    if (auto read = readElements(logits, kTopKLogits, MultiArrayDataType::Float32, "Float32",
                                 decision.topKLogits);
        !read)
        return read;
    if (decision.topKIds.has_value() != decision.topKLogits.has_value()) {
        return fail(inferenceFailed(
            "Joint decision top-K outputs must be present as a pair (top_k_ids + top_k_logits)"));
    }
    if (decision.topKIds && decision.topKIds->size() != decision.topKLogits->size()) {
        return fail(
            inferenceFailed(fmt::format("Joint decision top-K length mismatch: {} vs {}",
                                        decision.topKIds->size(), decision.topKLogits->size())));
    }
    return {};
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
    return TdtJointOutputs{std::move(*tokenId), std::move(*probability), std::move(*duration),
                           nullptr, nullptr};
}

Result<std::shared_ptr<MultiArray>> TdtModelInference::runDecoder(
    const Model& decoderModel, const std::shared_ptr<MultiArray>& targets,
    const std::shared_ptr<MultiArray>& targetLength, TdtDecoderState& state,
    const std::shared_ptr<MultiArray>& decoderOutput) {
    using namespace tdt_features;
    // Every step of a decode feeds the same four arrays (their contents change in place).
    if (!decoderInput_.serves(targets.get(), targetLength.get(), state.hiddenState.get(),
                              state.cellState.get())) {
        decoderInput_.set(targets, targetLength, state.hiddenState, state.cellState);
    }
    useBackings(decoderOptions_, decoderModel,
                std::array<Backing, 3>{Backing{kHiddenOut, &state.hiddenState},
                                       Backing{kCellOut, &state.cellState},
                                       Backing{kDecoder, &decoderOutput}});
    if (decoderOptions_.outputBackings.size() == decoderModel.modelDescription().outputs.size() &&
        decoderOptions_.outputBackings.contains(kDecoder)) {
        // Every output lands in the state's own arrays and the step's projection array.
        auto ran = decoderModel.predictInto(decoderInput_, decoderOptions_);
        if (!ran)
            return fail(ran.error());
        return decoderOutput;
    }
    auto outputs = decoderModel.prediction(decoderInput_, decoderOptions_);
    if (!outputs)
        return fail(outputs.error());
    state.updateFromOutputs(**outputs);
    return multiArrayOutput(**outputs, kDecoder, "Invalid decoder output");
}

void TdtModelInference::releaseArrays() {
    decoderInput_.clear();
    // The names stay for the next decode; a call always sets their arrays first.
    for (auto* options : {&decoderOptions_, &jointOptions_}) {
        for (auto& entry : options->outputBackings)
            entry.second.reset();
    }
}

Result<TdtJointDecision> TdtModelInference::runJoint(
    std::int64_t frameIndex, const EncoderFrameView& frames, const Model& jointModel,
    const ReusableJointInputProvider& provider, const TdtJointOutputs& outputs, bool readTopK) {
    TdtJointDecision decision;
    if (auto ran = runJoint(frameIndex, frames, jointModel, provider, outputs, readTopK, decision);
        !ran)
        return fail(ran.error());
    return decision;
}

Result<void> TdtModelInference::runJoint(std::int64_t frameIndex, const EncoderFrameView& frames,
                                         const Model& jointModel,
                                         const ReusableJointInputProvider& provider,
                                         const TdtJointOutputs& outputs, bool readTopK,
                                         TdtJointDecision& decision) {
    MultiArray& encoderStep = *provider.encoderStep();
    const std::span<float> stepStorage(encoderStep.dataAs<float>(),
                                       static_cast<std::size_t>(encoderStep.storageElementCount()));
    auto copied = frames.copyFrame(frameIndex, stepStorage, encoderStep.strides()[1]);
    if (!copied)
        return fail(copied.error());

    using namespace tdt_features;
    useBackings(jointOptions_, jointModel,
                std::array<Backing, 5>{Backing{kTokenId, &outputs.tokenId},
                                       Backing{kTokenProbability, &outputs.probability},
                                       Backing{kDuration, &outputs.duration},
                                       Backing{kTopKIds, &outputs.topKIds},
                                       Backing{kTopKLogits, &outputs.topKLogits}});
    const auto& backings = jointOptions_.outputBackings;
    if (backings.size() == jointModel.modelDescription().outputs.size() &&
        backings.contains(kTokenId) && backings.contains(kTokenProbability) &&
        backings.contains(kDuration)) {
        // Every output the model declares lands in the caller's arrays.
        auto ran = jointModel.predictInto(provider, jointOptions_);
        if (!ran)
            return fail(ran.error());
        decision.tokenId = static_cast<std::int64_t>(outputs.tokenId->valueAtOffset(0));
        decision.probability = static_cast<float>(outputs.probability->valueAtOffset(0));
        decision.durationIndex = static_cast<std::int64_t>(outputs.duration->valueAtOffset(0));
        if (!readTopK) {
            decision.topKIds.reset();
            decision.topKLogits.reset();
            return {};
        }
        return readTopKPair(backings.contains(kTopKIds) ? outputs.topKIds.get() : nullptr,
                            backings.contains(kTopKLogits) ? outputs.topKLogits.get() : nullptr,
                            decision);
    }
    auto result = jointModel.prediction(provider, jointOptions_);
    if (!result)
        return fail(result.error());
    const FeatureProvider& outputsGiven = **result;

    auto tokenId =
        multiArrayOutput(outputsGiven, kTokenId, "Joint decision output missing token_id");
    if (!tokenId)
        return fail(tokenId.error());
    auto probability = multiArrayOutput(outputsGiven, kTokenProbability,
                                        "Joint decision output missing token_prob");
    if (!probability)
        return fail(probability.error());
    auto duration =
        multiArrayOutput(outputsGiven, kDuration, "Joint decision output missing duration");
    if (!duration)
        return fail(duration.error());
    if ((*tokenId)->count() != 1 || (*probability)->count() != 1 || (*duration)->count() != 1)
        return fail(inferenceFailed("Joint decision returned unexpected tensor shapes"));

    // Read through the element accessor, which converts whatever element type the model chose.
    decision.tokenId = static_cast<std::int64_t>((*tokenId)->valueAtOffset(0));
    decision.probability = static_cast<float>((*probability)->valueAtOffset(0));
    decision.durationIndex = static_cast<std::int64_t>((*duration)->valueAtOffset(0));
    if (!readTopK) {
        decision.topKIds.reset();
        decision.topKLogits.reset();
        return {};
    }
    const std::optional<FeatureValue> ids = outputsGiven.featureValue(kTopKIds);
    const std::optional<FeatureValue> logits = outputsGiven.featureValue(kTopKLogits);
    return readTopKPair(
        ids && ids->multiArrayValue() ? ids->multiArrayValue().get() : nullptr,
        logits && logits->multiArrayValue() ? logits->multiArrayValue().get() : nullptr, decision);
}

Result<std::shared_ptr<MultiArray>> TdtModelInference::prepareDecoderStep(
    const MultiArray& projection, std::shared_ptr<MultiArray> destination) {
    const std::vector<std::int64_t>& shape = projection.shape();
    if (shape.size() != 3) {
        return fail(inferenceFailed(
            fmt::format("Invalid decoder projection rank: [{}]", fmt::join(shape, ", "))));
    }
    if (shape[0] != 1)
        return fail(
            inferenceFailed(fmt::format("Unsupported decoder batch dimension: {}", shape[0])));
    if (projection.dataType() != MultiArrayDataType::Float32) {
        return fail(inferenceFailed(fmt::format("Unsupported decoder projection type: {}",
                                                dataTypeName(projection.dataType()))));
    }
    std::size_t hiddenAxis = 0;
    if (shape[2] == kDecoderHiddenSize) {
        hiddenAxis = 2;
    } else if (shape[1] == kDecoderHiddenSize) {
        hiddenAxis = 1;
    } else {
        return fail(inferenceFailed(
            fmt::format("Decoder projection hidden size mismatch: [{}]", fmt::join(shape, ", "))));
    }
    const std::size_t timeAxis = hiddenAxis == 2 ? 1 : 2;
    if (shape[timeAxis] != 1) {
        return fail(inferenceFailed(
            fmt::format("Decoder projection time axis must be 1: [{}]", fmt::join(shape, ", "))));
    }

    static constexpr std::array<std::int64_t, 3> stepShape{1, kDecoderHiddenSize, 1};
    if (destination) {
        if (destination->dataType() != MultiArrayDataType::Float32 ||
            !std::equal(stepShape.begin(), stepShape.end(), destination->shape().begin(),
                        destination->shape().end())) {
            return fail(inferenceFailed(fmt::format("Prepared decoder step shape mismatch: {}",
                                                    fmt::join(destination->shape(), "x"))));
        }
    } else {
        auto made = ANEMemoryUtils::createAlignedArray({stepShape.begin(), stepShape.end()},
                                                       MultiArrayDataType::Float32, true);
        if (!made)
            return fail(made.error());
        destination = std::move(*made);
    }

    const std::int64_t sourceStride = projection.strides()[hiddenAxis];
    const std::int64_t destinationStride = destination->strides()[1];
    if (!inferenceFitsInt32(destinationStride))
        return fail(inferenceFailed("Decoder destination stride exceeds supported range"));
    if (!inferenceFitsInt32(sourceStride))
        return fail(inferenceFailed("Decoder projection stride exceeds supported range"));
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
        return fail(inferenceFailed(std::string(errorText)));
    return value->multiArrayValue();
}

}  // namespace korvane::speech
