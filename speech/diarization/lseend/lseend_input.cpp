#include "speech/diarization/lseend/lseend_input.h"

#include <fmt/core.h>

#include "platform/ml/feature_value.h"
#include "speech/diarization/internal/model_array_io.h"
#include "speech/diarization/lseend/lseend_error.h"
#include "speech/ml/ane_memory_utils.h"

namespace korvane::speech {

namespace ml = platform::ml;

namespace {

Unexpected<Error> lseendSizeMismatch(std::size_t given, std::int64_t expected) {
    return fail(LSEENDError::make(LSEENDError::Kind::invalidInputSize,
                                  fmt::format("Input size mismatch: new={} expected={}", given, expected))
                    .toError());
}

}  // namespace

Result<std::unique_ptr<LSEENDInput>> LSEENDInput::make(const LSEENDMetadata& metadata,
                                                       std::optional<LSEENDState> state) {
    std::unique_ptr<LSEENDInput> input(new LSEENDInput());
    if (state) {
        input->state_ = std::move(*state);
    } else {
        auto fresh = LSEENDState::make(metadata);
        if (!fresh)
            return fail(fresh.error());
        input->state_ = std::move(*fresh);
    }
    auto features = ml::MultiArray::create({1, metadata.featureFrames(), metadata.nMels},
                                           ml::MultiArrayDataType::Float32);
    auto mask = ml::MultiArray::create({metadata.chunkSize}, ml::MultiArrayDataType::Float32);
    auto probs = ANEMemoryUtils::createAlignedArray({1, metadata.chunkSize, metadata.maxSpeakers},
                                                    ml::MultiArrayDataType::Float32, false);
    for (const auto* made : {&features, &mask, &probs}) {
        if (!*made)
            return fail(made->error());
    }
    input->melFeatures_ = *features;
    input->decoderMask_ = *mask;
    input->outputProbs_ = *probs;
    input->bindOutputBackings();
    return input;
}

void LSEENDInput::setState(LSEENDState state) {
    state_ = std::move(state);
    bindOutputBackings();
}

void LSEENDInput::bindOutputBackings() {
    options_.outputBackings.clear();
    options_.outputBackings.emplace("probs", outputProbs_);
    for (const auto& tensor : LSEENDState::tensors())
        options_.outputBackings.emplace(std::string(tensor.output), state_.*tensor.array);
}

Result<void> LSEENDInput::update(std::span<const float> features, std::span<const float> mask,
                                 std::optional<std::int64_t> warmup) {
    if (static_cast<std::int64_t>(mask.size()) != decoderMask_->count())
        return lseendSizeMismatch(mask.size(), decoderMask_->count());
    internal::writeModelFloats(*decoderMask_, mask);
    if (static_cast<std::int64_t>(features.size()) != melFeatures_->count())
        return lseendSizeMismatch(features.size(), melFeatures_->count());
    internal::writeModelFloats(*melFeatures_, features);
    if (warmup) {
        warmupFrames = *warmup;
    } else {
        warmupFrames = 0;
        for (const float value : mask)
            warmupFrames += value == 0.0f;
    }
    return {};
}

std::set<std::string> LSEENDInput::featureNames() const {
    std::set<std::string> names{"features", "valid_mask"};
    for (const auto& tensor : LSEENDState::tensors())
        names.emplace(tensor.input);
    return names;
}

std::optional<ml::FeatureValue> LSEENDInput::featureValue(std::string_view name) const {
    if (name == "features")
        return ml::FeatureValue::fromMultiArray(melFeatures_);
    if (name == "valid_mask")
        return ml::FeatureValue::fromMultiArray(decoderMask_);
    for (const auto& tensor : LSEENDState::tensors()) {
        if (name == tensor.input)
            return ml::FeatureValue::fromMultiArray(state_.*tensor.array);
    }
    return std::nullopt;
}

}  // namespace korvane::speech
