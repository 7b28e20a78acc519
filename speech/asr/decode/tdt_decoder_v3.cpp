#include "speech/asr/decode/tdt_decoder_v3.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "speech/asr/decode/encoder_frame_view.h"
#include "speech/asr/decode/language_token_filter.h"
#include "speech/asr/decode/reusable_joint_input_provider.h"
#include "speech/ml/ane_memory_utils.h"
#include "speech/ml/multi_array_fill.h"

namespace korvane::speech {

namespace {

using platform::ml::Model;
using platform::ml::MultiArray;
using platform::ml::MultiArrayDataType;

// Punctuation ids of the shipped vocabularies after which the next chunk re-runs the prediction
// network instead of reusing the cached output.
const std::set<std::int64_t>& builtInPunctuationTokenIds() {
    static const std::set<std::int64_t> ids{7883, 7956, 8020};
    return ids;
}

// The frame at which an uncarried walk starts when the previous chunk landed exactly on its end
// and the caller adds no context adjustment.
constexpr std::int64_t kExactLandingStartFrame = 25;

float clampedProbability(float probability) {
    if (!std::isfinite(probability))
        return 0;
    return std::clamp(probability, 0.0f, 1.0f);
}

Error cancelledError() {
    return Error{std::string(kTdtCancelledError), "The decode was cancelled."};
}

// An array for one decode: borrowed from the pool when there is one, else allocated.
Result<MLArrayCache::Borrowed> decodeArray(MLArrayCache* pool,
                                           std::initializer_list<std::int64_t> shape,
                                           MultiArrayDataType type) {
    if (pool)
        return pool->borrow(shape, type);
    auto made = ANEMemoryUtils::createAlignedArray(shape, type, /*zeroClear=*/true);
    if (!made)
        return fail(made.error());
    return MLArrayCache::Borrowed(std::move(*made));
}

// The arrays one decode takes once and reuses for every model call; pooled ones go back to the
// pool when the decode ends, except the prediction network's output that the state keeps.
struct DecodeArrays {
    MLArrayCache::Borrowed targets;       // Int32 [1, 1]
    MLArrayCache::Borrowed targetLength;  // Int32 [1], always 1
    MLArrayCache::Borrowed encoderStep;   // Float32 [1, H, 1]
    MLArrayCache::Borrowed decoderStep;   // Float32 [1, 640, 1]
    MLArrayCache::Borrowed tokenId;       // Int32 [1, 1, 1]
    MLArrayCache::Borrowed probability;   // Float32 [1, 1, 1]
    MLArrayCache::Borrowed duration;      // Int32 [1, 1, 1]
    // Receives the prediction network's "decoder" output when its shape is declared.
    MLArrayCache::Borrowed decoderOutput;
    std::optional<ReusableJointInputProvider> jointInput;
    TdtJointOutputs jointOutputs;

    Result<void> take(MLArrayCache* pool, std::int64_t encoderHiddenSize,
                      const Model& decoderModel) {
        const auto take = [pool](MLArrayCache::Borrowed& into,
                                 std::initializer_list<std::int64_t> shape,
                                 MultiArrayDataType type) -> Result<void> {
            auto array = decodeArray(pool, shape, type);
            if (!array)
                return fail(array.error());
            into = std::move(*array);
            return {};
        };
        constexpr auto kInt32 = MultiArrayDataType::Int32;
        constexpr auto kFloat32 = MultiArrayDataType::Float32;
        Result<void> taken = take(targets, {1, 1}, kInt32);
        if (taken)
            taken = take(targetLength, {1}, kInt32);
        if (taken)
            taken = take(encoderStep, {1, encoderHiddenSize, 1}, kFloat32);
        if (taken)
            taken = take(decoderStep, {1, TdtDecoderState::kHiddenSize, 1}, kFloat32);
        if (taken)
            taken = take(tokenId, {1, 1, 1}, kInt32);
        if (taken)
            taken = take(probability, {1, 1, 1}, kFloat32);
        if (taken)
            taken = take(duration, {1, 1, 1}, kInt32);
        if (!taken)
            return taken;
        targetLength->setValueAtOffset(0, 1);
        // Only an output of one fixed shape can be backed; others come from the model.
        const auto* output = decoderModel.modelDescription().output(tdt_features::kDecoder);
        if (pool && output && output->dataType && !output->hasShapeFlexibility() &&
            !output->shape.empty()) {
            auto array = pool->borrow(output->shape, *output->dataType);
            if (!array)
                return fail(array.error());
            decoderOutput = std::move(*array);
        }
        jointInput.emplace(encoderStep.get(), decoderStep.get());
        jointOutputs = TdtJointOutputs{tokenId.get(), probability.get(), duration.get()};
        return {};
    }
};
}  // namespace

TdtDecoderV3::TdtDecoderV3(ASRConfig config, MLArrayCache* arrayPool)
    : logger_("TDT"), config_(std::move(config)), arrayPool_(arrayPool) {}

Result<TdtHypothesis> TdtDecoderV3::greedyDecode(
    const std::shared_ptr<const MultiArray>& encoderOutput, std::int64_t encoderSequenceLength,
    std::int64_t actualAudioFrames, const Model& decoderModel, const Model& jointModel,
    TdtDecoderState& state, const TdtDecodeOptions& options) {
    const TdtConfig& tdt = config_.tdtConfig();
    const std::int64_t blankId = tdt.blankId;
    const auto emptyHypothesis = [&state] {
        TdtHypothesis hypothesis;
        hypothesis.decState = state;
        return hypothesis;
    };

    // 1. Too short to decode: nothing runs, not even the frame view.
    if (encoderSequenceLength < 2)
        return emptyHypothesis();

    // 2. Frame view and start frame.
    auto view =
        EncoderFrameView::make(encoderOutput, encoderSequenceLength, config_.encoderHiddenSize());
    if (!view)
        return fail(view.error());
    const EncoderFrameView& frames = *view;
    std::int64_t t = 0;
    if (options.startFrameOverride) {
        t = *options.startFrameOverride;
    } else if (!state.timeJump) {
        t = options.contextFrameAdjustment;
    } else if (*state.timeJump == 0 && options.contextFrameAdjustment == 0) {
        t = kExactLandingStartFrame;
    } else {
        t = std::max<std::int64_t>(0, *state.timeJump + options.contextFrameAdjustment);
    }

    // 3. Frame limit.
    const std::int64_t frameLimit = std::min(actualAudioFrames, encoderSequenceLength);
    if (t >= frameLimit)
        return emptyHypothesis();
    DecodeArrays arrays;
    // Runs before the arrays go back to their pool, however the decode ends.
    struct ReleaseCalls {
        TdtModelInference& inference;
        ~ReleaseCalls() { inference.releaseArrays(); }
    } releaseCalls{modelInference_};
    if (auto taken = arrays.take(arrayPool_, config_.encoderHiddenSize(), decoderModel); !taken)
        return fail(taken.error());
    MultiArray& targets = *arrays.targets;
    const ReusableJointInputProvider& jointInput = *arrays.jointInput;
    std::int64_t copyFrame = std::min(frameLimit - 1, t);

    // The working state shares the caller's LSTM arrays, which every prediction-network call
    // writes in place; the rest is handed back only when the decode completes.
    TdtDecoderState working = state;
    std::shared_ptr<MultiArray> predictorOutput = state.predictorOutput;
    std::int64_t feedToken = state.lastToken.value_or(blankId);
    std::optional<std::int64_t> lastFedToken;

    const auto runPredictionNetwork = [&](std::int64_t token) -> Result<void> {
        targets.setValueAtOffset(0, static_cast<double>(token));
        auto output = modelInference_.runDecoder(decoderModel, arrays.targets.get(),
                                                 arrays.targetLength.get(), working,
                                                 arrays.decoderOutput.get());
        if (!output)
            return fail(output.error());
        predictorOutput = std::move(*output);
        return {};
    };

    // 4. Priming: a fresh state starts the prediction network from blank and zeroed memory.
    if (!state.lastToken && !state.predictorOutput) {
        fill(*working.hiddenState, 0.0);
        fill(*working.cellState, 0.0);
        auto primed = runPredictionNetwork(blankId);
        if (!primed)
            return fail(primed.error());
    }

    // 6.2: the prediction network's output for the feed token, copied into the joint's input.
    const auto prepareDecoderStep = [&]() -> Result<void> {
        if (!predictorOutput) {
            auto ran = runPredictionNetwork(feedToken);
            if (!ran)
                return ran;
        }
        auto prepared =
            TdtModelInference::prepareDecoderStep(*predictorOutput, jointInput.decoderStep());
        if (!prepared)
            return fail(prepared.error());
        return {};
    };

    struct Decision {
        std::int64_t token = 0;
        float probability = 0;
        std::int64_t duration = 0;
    };
    const bool readTopK = options.language.has_value();
    // 6.3-6.7: the joint decision at a frame, its clamped probability, the token filter (skipped
    // in the final flush) and the duration from the bins.
    const auto decide = [&](std::int64_t frame, bool filter) -> Result<Decision> {
        auto joint = modelInference_.runJoint(frame, frames, jointModel, jointInput,
                                              arrays.jointOutputs, readTopK);
        if (!joint)
            return fail(joint.error());
        Decision decision{joint->tokenId, clampedProbability(joint->probability), 0};
        if (filter && readTopK) {
            std::optional<std::span<const std::int64_t>> ids;
            std::optional<std::span<const float>> logits;
            if (joint->topKIds)
                ids = std::span<const std::int64_t>(*joint->topKIds);
            if (joint->topKLogits)
                logits = std::span<const float>(*joint->topKLogits);
            TokenLanguageFilter::apply(decision.token, decision.probability, ids, logits,
                                       options.language, options.vocabulary, blankId);
        }
        auto duration = tdt.durationBinValue(joint->durationIndex);
        if (!duration)
            return fail(duration.error());
        decision.duration = *duration;
        return decision;
    };

    TdtHypothesis hypothesis;
    // 6.12: records a non-blank token decided at global frame g and feeds it.
    const auto record = [&](std::int64_t token, float probability, std::int64_t globalFrame,
                            std::int64_t duration) -> Result<void> {
        if (!options.suppressBeforeFrame || globalFrame >= *options.suppressBeforeFrame) {
            if (hypothesis.ySequence.empty()) {
                // Room for a token per remaining frame (the usual most) at once, not by doubling.
                const auto room = static_cast<std::size_t>(std::clamp<std::int64_t>(
                    frameLimit - t + 1, 1, std::max<std::int64_t>(tdt.maxTokensPerChunk, 1)));
                hypothesis.ySequence.reserve(room);
                hypothesis.timestamps.reserve(room);
                hypothesis.tokenConfidences.reserve(room);
                hypothesis.tokenDurations.reserve(room);
            }
            hypothesis.ySequence.push_back(token);
            hypothesis.timestamps.push_back(globalFrame);
            hypothesis.tokenConfidences.push_back(probability);
            hypothesis.tokenDurations.push_back(duration);
            hypothesis.score += probability;
        } else {
            hypothesis.suppressedTokens.push_back(token);
            hypothesis.suppressedTimestamps.push_back(globalFrame);
        }
        hypothesis.lastToken = token;
        feedToken = token;
        lastFedToken = token;
        return runPredictionNetwork(token);
    };

    // 5-6. The main walk.
    std::int64_t lastEmissionFrame = -1;
    std::int64_t emissionsAtFrame = 0;
    std::int64_t tokenCount = 0;
    while (t < frameLimit) {
        if (options.cancellation.cancelled())
            return fail(cancelledError());
        if (auto prepared = prepareDecoderStep(); !prepared)
            return fail(prepared.error());
        auto decision = decide(copyFrame, true);
        if (!decision)
            return fail(decision.error());
        Decision current = *decision;
        bool isBlank = current.token == blankId;
        // Zero-duration rule: a second token decided on the frame of the previous emission moves
        // on.
        if (!isBlank && current.duration == 0)
            current.duration = (t == lastEmissionFrame && emissionsAtFrame > 0) ? 1 : 0;
        std::int64_t advance =
            isBlank ? std::max<std::int64_t>(current.duration, 1) : current.duration;
        std::int64_t next = t + advance;
        copyFrame = std::min(frameLimit - 1, next);

        // Blank run: the joint alone, with the same decoder step, until a token or the end.
        while (isBlank && next < frameLimit) {
            t = next;
            if (options.cancellation.cancelled())
                return fail(cancelledError());
            decision = decide(copyFrame, true);
            if (!decision)
                return fail(decision.error());
            current = *decision;
            isBlank = current.token == blankId;
            advance = isBlank ? std::max<std::int64_t>(current.duration, 1) : current.duration;
            next = t + advance;
            copyFrame = std::min(frameLimit - 1, next);
        }
        // A token whose advance reaches the end is left to the next chunk through the time jump.
        if (next >= frameLimit || isBlank) {
            t = next;
            continue;
        }

        ++tokenCount;
        if (tokenCount > tdt.maxTokensPerChunk) {
            t = next;
            break;
        }
        if (auto recorded =
                record(current.token, current.probability, options.globalFrameOffset + t, advance);
            !recorded) {
            return fail(recorded.error());
        }

        // Same-frame limit.
        bool forceForward = false;
        if (t == lastEmissionFrame) {
            ++emissionsAtFrame;
            forceForward = emissionsAtFrame >= tdt.maxSymbolsPerStep;
        } else if (tdt.maxSymbolsPerStep > 1) {
            emissionsAtFrame = 1;
            lastEmissionFrame = t;
        } else {
            forceForward = true;
        }
        if (forceForward) {
            emissionsAtFrame = 0;
            lastEmissionFrame = -1;
            next = std::min(frameLimit - 1, next + 1);
            copyFrame = next;
        }
        t = next;
    }

    // 7. Final flush of the recording's last chunk: a few more decisions near the end.
    if (options.isLastChunk && tdt.maxSymbolsPerStep >= 1) {
        std::int64_t end = t;
        std::int64_t blanks = 0;
        const std::int64_t lastViewFrame = frames.count() - 1;
        for (std::int64_t attempt = 0; attempt < tdt.maxSymbolsPerStep; ++attempt) {
            if (blanks >= tdt.consecutiveBlankLimit)
                break;
            if (options.cancellation.cancelled())
                return fail(cancelledError());
            if (auto prepared = prepareDecoderStep(); !prepared)
                return fail(prepared.error());
            const std::array<std::int64_t, 3> candidates{
                std::min(lastViewFrame, end), std::min(lastViewFrame, frameLimit - 1),
                std::min(lastViewFrame, std::max<std::int64_t>(frameLimit - 2, 0))};
            auto decision = decide(candidates[static_cast<std::size_t>(attempt % 3)], false);
            if (!decision)
                return fail(decision.error());
            if (decision->token == blankId) {
                ++blanks;
            } else {
                const std::int64_t frame = std::min(frameLimit - 1, end);
                if (auto recorded = record(decision->token, decision->probability,
                                           options.globalFrameOffset + frame, decision->duration);
                    !recorded) {
                    return fail(recorded.error());
                }
                blanks = 0;
            }
            end = std::min(frameLimit, end + std::max<std::int64_t>(decision->duration, 1));
        }
    }
    if (options.isLastChunk)
        predictorOutput = nullptr;

    // 8. Hand-over to the next chunk.
    state.hiddenState = working.hiddenState;
    state.cellState = working.cellState;
    state.predictorOutput = predictorOutput;
    if (lastFedToken)
        state.lastToken = lastFedToken;
    const std::set<std::int64_t>& punctuation =
        options.punctuationTokenIds ? *options.punctuationTokenIds : builtInPunctuationTokenIds();
    if (state.lastToken && punctuation.contains(*state.lastToken))
        state.predictorOutput = nullptr;
    // The state now owns the output it keeps; that array does not go back to the pool.
    if (state.predictorOutput && state.predictorOutput == arrays.decoderOutput.get())
        (void)arrays.decoderOutput.release();
    state.timeJump =
        options.isLastChunk ? std::nullopt : std::optional<std::int64_t>(t - frameLimit);
    hypothesis.decState = state;
    if (AppLogger::isEnabled(AppLogger::Level::debug))
        logger_.debug(fmt::format("Decoded {} tokens ({} set aside) up to frame {} of {}",
                                  hypothesis.ySequence.size(), hypothesis.suppressedTokens.size(),
                                  t, frameLimit));
    return hypothesis;
}

}  // namespace korvane::speech
