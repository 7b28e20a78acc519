// The speculative blank path: a chunk's frames are scored K at a time by the batched joint
// against one run of the bare decoder. A window whose frames are all blank is passed over whole;
// at the first frame that is not, its token is recorded, the frame is drained with the one-step
// models, and the next window starts after it. Over silence this costs two predictions per K
// frames where the greedy loop costs one or two per frame.

#include <algorithm>
#include <limits>

#include "platform/ml/float16.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/nemotron_multilingual/internal/biased_choice.h"
#include "speech/asr/nemotron_multilingual/internal/nemotron_arrays.h"
#include "speech/asr/nemotron_multilingual/internal/nemotron_chunk_work.h"
#include "speech/asr/nemotron_multilingual/nemotron_model_checks.h"
#include "speech/asr/nemotron_multilingual/streaming_nemotron_multilingual_asr_manager.h"

namespace korvane::speech {

namespace ml = platform::ml;

namespace {

// Symbol steps of the drain after a window's hit: with the hit, ten tokens a frame at most.
constexpr int kDrainSteps = 9;

Unexpected<Error> speculativeFailure(std::string_view message) {
    return fail(ASRError::processingFailed(std::string(message)).toError());
}

std::shared_ptr<ml::MultiArray> speculativeOutput(const ml::FeatureProvider& outputs,
                                                  std::string_view name) {
    const auto value = outputs.featureValue(name);
    return value ? value->multiArrayValue() : nullptr;
}

}  // namespace

Result<void> StreamingNemotronMultilingualAsrManager::decodeSpeculatively(
    internal::ChunkWork& work) {
    const std::int64_t k = jointNoEncProjBatchedK_;
    const std::int64_t frames = work.frameCount;
    std::shared_ptr<ml::MultiArray>& window = buffers_.encProjBatchReusable;
    if (!window || window->shape().size() != 3 || window->shape()[1] != k) {
        auto made =
            ml::MultiArray::create({1, k, kNemotronJointWidth}, ml::MultiArrayDataType::Float32);
        if (!made)
            return fail(made.error());
        window = *made;
    }
    const auto& projection = work.encoderProj->shape();
    if (projection.size() != 3 || projection[2] != kNemotronJointWidth || projection[1] < frames) {
        return speculativeFailure(
            "The encoder's \"encoder_proj\" output does not hold 640 values for every frame");
    }
    if (frames < 1)
        return {};

    static const ml::PredictionOptions kDefaultOptions;
    const ml::PredictionOptions& decoderOptions =
        options_.decoder ? *options_.decoder : kDefaultOptions;
    const ml::PredictionOptions& jointOptions =
        options_.jointNoEncProjBatched ? *options_.jointNoEncProjBatched : kDefaultOptions;
    const bool withProjection = models_.decoderJointNoEncProj != nullptr;
    const std::int64_t blank = config_.blankIdx;

    std::int64_t t = 0;
    while (t < frames) {
        const std::int64_t w = std::min(frames - t, k);
        std::shared_ptr<ml::MultiArray> token = buffers_.tokenInputBuf;
        std::shared_ptr<ml::MultiArray> length = buffers_.tokenLenBuf;
        if (!token || !length) {
            auto madeToken = ml::MultiArray::create({1, 1}, ml::MultiArrayDataType::Int32);
            auto madeLength = ml::MultiArray::create({1}, ml::MultiArrayDataType::Int32);
            if (!madeToken)
                return fail(madeToken.error());
            if (!madeLength)
                return fail(madeLength.error());
            if (!token)
                token = *madeToken;
            if (!length) {
                length = *madeLength;
                internal::setFirstInt32(*length, 1);
            }
        }
        internal::setFirstInt32(*token, work.lastToken);
        internal::NamedInputs& inputs = scratch_->stepInputs;
        inputs.clear();
        inputs.set("token", token);
        inputs.set("token_length", length);
        inputs.set("h_in", work.h);
        inputs.set("c_in", work.c);
        auto decoded = models_.decoder->prediction(inputs, decoderOptions);
        inputs.clear();
        if (!decoded)
            return fail(decoded.error());
        const auto decoderOut = speculativeOutput(**decoded, "decoder_out");
        auto h = speculativeOutput(**decoded, "h_out");
        auto c = speculativeOutput(**decoded, "c_out");
        if (!decoderOut || !h || !c)
            return speculativeFailure("Speculative decoder failed");
        auto step = decoderStepOf(*decoderOut);
        if (!step)
            return fail(step.error());

        float* rows = window->dataAs<float>();
        for (std::int64_t r = 0; r < k; ++r) {
            if (r >= w) {
                std::fill(rows + r * kNemotronJointWidth, rows + (r + 1) * kNemotronJointWidth,
                          0.0f);
                continue;
            }
            if (auto copied =
                    internal::copyProjectedFrame(*work.encoderProj, t + r, *window,
                                                 r * kNemotronJointWidth, kNemotronJointWidth);
                !copied) {
                return copied;
            }
        }
        internal::NamedInputs& jointInputs = scratch_->jointInputs;
        jointInputs.clear();
        jointInputs.set("encoder_proj", window);
        jointInputs.set("decoder", *step);
        auto scored = models_.jointNoEncProjBatched->prediction(jointInputs, jointOptions);
        jointInputs.clear();
        if (!scored)
            return fail(scored.error());
        const auto logits = speculativeOutput(**scored, "logits");
        if (!logits)
            return speculativeFailure("Speculative joint_noencproj_batched failed");
        const auto& shape = logits->shape();
        if (shape.size() != 4 || shape[1] < w || shape[3] <= blank ||
            (logits->dataType() != ml::MultiArrayDataType::Float32 &&
             logits->dataType() != ml::MultiArrayDataType::Float16)) {
            return speculativeFailure("Speculative joint_noencproj_batched failed");
        }

        std::int64_t hitRow = -1;
        std::int64_t hitToken = blank;
        for (std::int64_t r = 0; r < w; ++r) {
            const std::int64_t chosen = windowRowArgmax(*logits, r);
            if (chosen != blank) {
                hitRow = r;
                hitToken = chosen;
                break;
            }
        }
        statistics_.specWindowsTotal += 1;
        if (hitRow < 0) {
            statistics_.specWindowsAllBlank += 1;
            t += w;
            continue;
        }
        statistics_.specWindowsHitNonBlank += 1;
        const std::int64_t frame = t + hitRow;
        recordToken(work, static_cast<std::int32_t>(hitToken), frame, std::move(h), std::move(c));
        if (auto steps = makeFrameSteps(work, frame, withProjection); !steps)
            return steps;
        for (int n = 0; n < kDrainSteps; ++n) {
            auto path = chooseDecodePath(withProjection, true);
            if (!path)
                return fail(path.error());
            auto drained = runSymbolStep(work, *path, true, true);
            if (!drained)
                return fail(drained.error());
            if (drained->token == blank)
                break;
            recordToken(work, drained->token, frame, std::move(drained->h), std::move(drained->c));
        }
        t = frame + 1;
    }
    return {};
}

std::int64_t StreamingNemotronMultilingualAsrManager::windowRowArgmax(const ml::MultiArray& logits,
                                                                      std::int64_t row) {
    const auto& shape = logits.shape();
    const auto& strides = logits.strides();
    const std::int64_t vocabulary = shape[3];
    const std::int64_t base = row * strides[1];
    const std::int64_t step = strides[3];
    std::int64_t index = config_.blankIdx;
    float best = std::numeric_limits<float>::lowest();
    const float* values = logits.dataAs<float>();
    const auto logitAt = [&](std::int64_t v) {
        return values ? values[base + v * step]
                      : logits.dataAs<ml::Float16>()[base + v * step].toFloat();
    };
    if (values && step == 1 && vocabulary > 0) {
        index = 0;
        best = values[base];
        for (std::int64_t v = 1; v < vocabulary; ++v) {
            if (values[base + v] > best) {
                best = values[base + v];
                index = v;
            }
        }
    } else {
        for (std::int64_t v = 0; v < vocabulary; ++v) {
            const float value = logitAt(v);
            if (value > best) {
                best = value;
                index = v;
            }
        }
    }
    NemotronVocabularyBias* bias = vocabularyBias_ ? &*vocabularyBias_ : nullptr;
    return internal::biasedChoice(
        index, vocabulary, bias, logitAt,
        [this](std::int64_t from, std::int64_t to, float fromLogit, float toLogit) {
            logBiasSwitch(from, to, fromLogit, toLogit);
        });
}

}  // namespace korvane::speech
