// Warm-up: before any audio arrives, the encoder, one set of decode-path models and the batched
// joint each make one prediction on placeholder inputs of the names and shapes the chunk step
// uses, so that the first chunk does not pay for the models' first run. Nothing of it reaches the
// caller; the stream's state is left exactly as the reset made it.

#include "speech/asr/nemotron_multilingual/internal/named_inputs.h"
#include "speech/asr/nemotron_multilingual/internal/nemotron_arrays.h"
#include "speech/asr/nemotron_multilingual/internal/nemotron_chunk_work.h"
#include "speech/asr/nemotron_multilingual/nemotron_model_checks.h"
#include "speech/asr/nemotron_multilingual/streaming_nemotron_multilingual_asr_manager.h"

namespace korvane::speech {

namespace ml = platform::ml;

namespace {

std::shared_ptr<ml::MultiArray> placeholder(std::vector<std::int64_t> shape,
                                            ml::MultiArrayDataType type) {
    auto made = ml::MultiArray::create(std::move(shape), type);
    return made ? *made : nullptr;
}

}  // namespace

void StreamingNemotronMultilingualAsrManager::warmUp() {
    std::lock_guard lock(mutex_);
    if (!models_.encoder || !encoder_.cacheChannel || !encoder_.cacheTime || !encoder_.cacheLen ||
        !decoder_.hState || !decoder_.cState) {
        return;
    }
    using Type = ml::MultiArrayDataType;
    // The encoder in its cache-array form, whatever form the stream uses.
    auto mel = placeholder({1, config_.melFeatures, config_.totalMelFrames}, Type::Float32);
    auto melLength = placeholder({1}, Type::Int32);
    auto prompt = placeholder({1}, Type::Int32);
    if (mel && melLength && prompt) {
        internal::setFirstInt32(*melLength, static_cast<std::int32_t>(config_.totalMelFrames));
        internal::setFirstInt32(*prompt, language_.promptId);
        internal::NamedInputs inputs;
        inputs.set("mel", mel);
        inputs.set("mel_length", melLength);
        inputs.set("cache_channel", encoder_.cacheChannel);
        inputs.set("cache_time", encoder_.cacheTime);
        inputs.set("cache_len", encoder_.cacheLen);
        inputs.set("prompt_id", prompt);
        (void)models_.encoder->prediction(inputs, ml::PredictionOptions{});
    }

    auto token = placeholder({1, 1}, Type::Int32);
    auto tokenLength = placeholder({1}, Type::Int32);
    auto frame = placeholder({1, config_.encoderDim, 1}, Type::Float32);
    if (!token || !tokenLength || !frame)
        return;
    internal::setFirstInt32(*token, static_cast<std::int32_t>(config_.blankIdx));
    internal::setFirstInt32(*tokenLength, 1);
    internal::NamedInputs step;
    step.set("token", token);
    step.set("token_length", tokenLength);
    step.set("h_in", decoder_.hState);
    step.set("c_in", decoder_.cState);
    const std::shared_ptr<ml::Model>& fused =
        models_.decoderJointArgmax ? models_.decoderJointArgmax : models_.decoderJoint;
    if (fused) {
        step.set("encoder", frame);
        (void)fused->prediction(step, ml::PredictionOptions{});
    } else if (models_.decoder && models_.joint) {
        (void)models_.decoder->prediction(step, ml::PredictionOptions{});
        if (auto decoderStep = placeholder({1, kNemotronJointWidth, 1}, Type::Float32)) {
            internal::NamedInputs joint;
            joint.set("encoder", frame);
            joint.set("decoder", decoderStep);
            (void)models_.joint->prediction(joint, ml::PredictionOptions{});
        }
    }

    if (models_.jointNoEncProjBatched) {
        auto window = placeholder({1, jointNoEncProjBatchedK_, kNemotronJointWidth}, Type::Float32);
        auto decoderStep = placeholder({1, kNemotronJointWidth, 1}, Type::Float32);
        if (window && decoderStep) {
            internal::NamedInputs batched;
            batched.set("encoder_proj", window);
            batched.set("decoder", decoderStep);
            (void)models_.jointNoEncProjBatched->prediction(
                batched, options_.jointNoEncProjBatched.value_or(ml::PredictionOptions{}));
        }
    }
    logger_.info("Model warm-up complete");
}

}  // namespace korvane::speech
