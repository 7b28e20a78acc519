// The greedy frame loop: each encoder frame of a chunk is decoded by symbol steps of whichever
// decode path the loaded models allow (B3+B1, triple fusion, merged, or the bare decoder and
// joint), until a blank or the tenth token of the frame. Tokens and timings go to the utterance;
// the running states stay in the chunk's work until the chunk step writes them back.

#include "speech/asr/asr_error.h"
#include "speech/asr/nemotron_multilingual/internal/nemotron_arrays.h"
#include "speech/asr/nemotron_multilingual/internal/nemotron_chunk_work.h"
#include "speech/asr/nemotron_multilingual/nemotron_switches.h"
#include "speech/asr/nemotron_multilingual/nemotron_model_checks.h"
#include "speech/asr/nemotron_multilingual/streaming_nemotron_multilingual_asr_manager.h"

namespace korvane::speech {

namespace ml = platform::ml;

namespace {

// A frame yields at most this many tokens.
constexpr int kMaxTokensPerFrame = 10;

Unexpected<Error> greedyFailure(std::string_view message) {
    return fail(ASRError::processingFailed(std::string(message)).toError());
}

std::shared_ptr<ml::MultiArray> greedyOutput(const ml::FeatureProvider& outputs,
                                             std::string_view name) {
    const auto value = outputs.featureValue(name);
    return value ? value->multiArrayValue() : nullptr;
}

struct PathMessages {
    std::string_view live;
    std::string_view drain;
};

constexpr PathMessages kB3B1Messages{"B3+B1 fused decoder_joint_noencproj failed",
                                     "Drain B3+B1 failed"};
constexpr PathMessages kTripleMessages{"Triple-fused decoder_joint_argmax failed",
                                       "Drain B2 failed"};
constexpr PathMessages kMergedMessages{"Fused decoder_joint failed", "Drain B1 failed"};
constexpr PathMessages kDecoderMessages{"Decoder failed", "Drain decoder failed"};
constexpr PathMessages kJointMessages{"Joint failed", "Drain joint failed"};

}  // namespace

Result<internal::DecodePath> StreamingNemotronMultilingualAsrManager::chooseDecodePath(
    bool hasProjectedStep, bool drain) const {
    (void)drain;
    using internal::DecodePath;
    if (models_.decoderJointNoEncProj && hasProjectedStep)
        return DecodePath::b3b1;
    if (models_.decoderJointArgmax) {
        // The fused arg-max gives no logits to bias; with a vocabulary a logits path is taken.
        if (!vocabularyBias_)
            return DecodePath::tripleFusion;
        if (models_.decoderJoint)
            return DecodePath::merged;
        if (models_.decoder && models_.joint)
            return DecodePath::legacy;
        return DecodePath::tripleFusion;
    }
    if (models_.decoderJoint)
        return DecodePath::merged;
    if (models_.decoder && models_.joint)
        return DecodePath::legacy;
    return greedyFailure(kNemotronNoDecodePath);
}

Result<void> StreamingNemotronMultilingualAsrManager::makeFrameSteps(internal::ChunkWork& work,
                                                                     std::int64_t frame,
                                                                     bool withProjection) {
    internal::ChunkWork& mutableWork = work;
    const std::int64_t width = work.encoded->shape()[1];
    if (buffers_.encoderStepBuf && buffers_.encoderStepBuf->count() == width) {
        mutableWork.encoderStep = buffers_.encoderStepBuf;
    } else if (!mutableWork.encoderStep || mutableWork.encoderStep->count() != width) {
        auto made = ml::MultiArray::create({1, width, 1}, ml::MultiArrayDataType::Float32);
        if (!made)
            return fail(made.error());
        mutableWork.encoderStep = *made;
    }
    if (auto copied = internal::copyEncoderFrame(*work.encoded, frame, *mutableWork.encoderStep);
        !copied) {
        return copied;
    }
    if (!withProjection) {
        mutableWork.projectedStep.reset();
        return {};
    }
    const auto& projectionShape = work.encoderProj->shape();
    const std::int64_t projected = projectionShape.size() == 3 ? projectionShape[2] : -1;
    if (buffers_.encoderProjStepBuf && buffers_.encoderProjStepBuf->count() == projected) {
        mutableWork.projectedStep = buffers_.encoderProjStepBuf;
    } else if (projected > 0 &&
               (!mutableWork.projectedStep || mutableWork.projectedStep->count() != projected)) {
        auto made = ml::MultiArray::create({1, 1, projected}, ml::MultiArrayDataType::Float32);
        if (!made)
            return fail(made.error());
        mutableWork.projectedStep = *made;
    }
    if (!mutableWork.projectedStep) {
        return greedyFailure("The encoder's \"encoder_proj\" output is not [1, T, Dp]");
    }
    return internal::copyProjectedFrame(*work.encoderProj, frame, *mutableWork.projectedStep);
}

Result<std::int64_t> StreamingNemotronMultilingualAsrManager::tokenOfLogits(
    const ml::MultiArray& logits, std::string_view failure) {
    if (logits.dataType() != ml::MultiArrayDataType::Float32 &&
        logits.dataType() != ml::MultiArrayDataType::Float16) {
        return greedyFailure(failure);
    }
    if (logits.count() <= config_.blankIdx)
        return greedyFailure(failure);
    return biasedArgmax(logits);
}

Result<internal::StepOutcome> StreamingNemotronMultilingualAsrManager::runSymbolStep(
    internal::ChunkWork& work, internal::DecodePath path, bool reuseTokenArrays, bool drain) {
    using internal::DecodePath;
    std::shared_ptr<ml::MultiArray> token =
        reuseTokenArrays ? buffers_.tokenInputBuf : std::shared_ptr<ml::MultiArray>();
    if (!token) {
        auto made = ml::MultiArray::create({1, 1}, ml::MultiArrayDataType::Int32);
        if (!made)
            return fail(made.error());
        token = *made;
    }
    internal::setFirstInt32(*token, work.lastToken);
    std::shared_ptr<ml::MultiArray> length =
        reuseTokenArrays ? buffers_.tokenLenBuf : std::shared_ptr<ml::MultiArray>();
    if (!length) {
        auto made = ml::MultiArray::create({1}, ml::MultiArrayDataType::Int32);
        if (!made)
            return fail(made.error());
        length = *made;
        internal::setFirstInt32(*length, 1);
    }

    static const ml::PredictionOptions kDefaultOptions;
    const auto optionsOf =
        [](const std::optional<ml::PredictionOptions>& stored) -> const ml::PredictionOptions& {
        return stored ? *stored : kDefaultOptions;
    };
    internal::NamedInputs& inputs = scratch_->stepInputs;
    inputs.clear();
    inputs.set("token", token);
    inputs.set("token_length", length);
    inputs.set("h_in", work.h);
    inputs.set("c_in", work.c);

    const ml::Model* model = nullptr;
    const ml::PredictionOptions* options = &kDefaultOptions;
    PathMessages messages = kDecoderMessages;
    switch (path) {
        case DecodePath::b3b1:
            inputs.set("encoder_proj", work.projectedStep);
            model = models_.decoderJointNoEncProj.get();
            options = &optionsOf(options_.decoderJointNoEncProj);
            messages = kB3B1Messages;
            break;
        case DecodePath::tripleFusion:
            inputs.set("encoder", work.encoderStep);
            model = models_.decoderJointArgmax.get();
            options = &optionsOf(options_.decoderJointArgmax);
            messages = kTripleMessages;
            break;
        case DecodePath::merged:
            inputs.set("encoder", work.encoderStep);
            model = models_.decoderJoint.get();
            options = &optionsOf(options_.decoderJoint);
            messages = kMergedMessages;
            break;
        case DecodePath::legacy:
            model = models_.decoder.get();
            options = drain ? &kDefaultOptions : &optionsOf(options_.decoder);
            messages = kDecoderMessages;
            break;
    }
    if (!model || (path == DecodePath::legacy && !models_.joint)) {
        inputs.clear();
        return greedyFailure(kNemotronNoDecodePath);
    }
    auto outputs = model->prediction(inputs, *options);
    inputs.clear();
    if (!outputs)
        return fail(outputs.error());
    const std::string_view failure = drain ? messages.drain : messages.live;
    internal::StepOutcome outcome;
    outcome.h = greedyOutput(**outputs, "h_out");
    outcome.c = greedyOutput(**outputs, "c_out");

    if (path == DecodePath::tripleFusion) {
        const auto chosen = greedyOutput(**outputs, "token_id");
        if (!chosen || !outcome.h || !outcome.c || chosen->count() < 1)
            return greedyFailure(failure);
        const double value = chosen->valueAtOffset(0);
        outcome.token = static_cast<std::int32_t>(value);
        return outcome;
    }
    std::shared_ptr<ml::MultiArray> logits;
    if (path == DecodePath::legacy) {
        const auto decoderOut = greedyOutput(**outputs, "decoder_out");
        if (!decoderOut || !outcome.h || !outcome.c)
            return greedyFailure(failure);
        auto step = decoderStepOf(*decoderOut);
        if (!step)
            return fail(step.error());
        internal::NamedInputs& jointInputs = scratch_->jointInputs;
        jointInputs.clear();
        jointInputs.set("encoder", work.encoderStep);
        jointInputs.set("decoder", *step);
        auto joint = models_.joint->prediction(jointInputs,
                                               drain ? kDefaultOptions : optionsOf(options_.joint));
        jointInputs.clear();
        if (!joint)
            return fail(joint.error());
        logits = greedyOutput(**joint, "logits");
        if (!logits)
            return greedyFailure(drain ? kJointMessages.drain : kJointMessages.live);
    } else {
        logits = greedyOutput(**outputs, "logits");
        if (!logits || !outcome.h || !outcome.c)
            return greedyFailure(failure);
    }
    auto chosen = tokenOfLogits(*logits, failure);
    if (!chosen)
        return fail(chosen.error());
    outcome.token = static_cast<std::int32_t>(*chosen);
    return outcome;
}

Result<std::shared_ptr<ml::MultiArray>> StreamingNemotronMultilingualAsrManager::decoderStepOf(
    const ml::MultiArray& decoderOut) {
    const auto& shape = decoderOut.shape();
    if (shape.size() != 3 || shape[0] != 1 || shape[1] < 1)
        return greedyFailure("The decoder's \"decoder_out\" output is not [1, H, 1]");
    const std::int64_t hidden = shape[1];
    const std::int64_t dims[] = {1, hidden, 1};
    auto step =
        internal::reusableArray(scratch_->decoderStep, dims, ml::MultiArrayDataType::Float32,
                                ml::InitialContents::Uninitialized);
    if (!step)
        return fail(step.error());
    float* out = (*step)->dataAs<float>();
    const std::int64_t stride = decoderOut.strides()[1];
    for (std::int64_t i = 0; i < hidden; ++i)
        out[i] = static_cast<float>(decoderOut.valueAtOffset(i * stride));
    return *step;
}

void StreamingNemotronMultilingualAsrManager::recordToken(internal::ChunkWork& work,
                                                          std::int32_t token, std::int64_t frame,
                                                          std::shared_ptr<ml::MultiArray> h,
                                                          std::shared_ptr<ml::MultiArray> c) {
    decoded_.tokenIds.push_back(token);
    work.newTokens += 1;
    recordTokenTiming(token, frame);
    work.h = std::move(h);
    work.c = std::move(c);
    work.lastToken = token;
    if (!config_.langTagTokenIds.contains(token) || language_.firstDetected)
        return;
    if (const auto shown = tokenDisplayText(token))
        language_.firstDetected = NemotronMultilingualTokenizer::unwrapTag(*shown);
}

Result<void> StreamingNemotronMultilingualAsrManager::decodeGreedily(internal::ChunkWork& work) {
    const bool withProjection = work.encoderProj && models_.decoderJointNoEncProj;
    for (std::int64_t t = 0; t < work.frameCount; ++t) {
        if (auto steps = makeFrameSteps(work, t, withProjection); !steps)
            return steps;
        const bool reuse = !environment_.environment(kTokenPreallocSwitch).has_value();
        for (int n = 0; n < kMaxTokensPerFrame;) {
            auto path = chooseDecodePath(withProjection, false);
            if (!path)
                return fail(path.error());
            auto step = runSymbolStep(work, *path, reuse, false);
            if (!step)
                return fail(step.error());
            if (step->token == config_.blankIdx)
                break;
            recordToken(work, step->token, t, std::move(step->h), std::move(step->c));
            ++n;
        }
    }
    return {};
}

}  // namespace korvane::speech
