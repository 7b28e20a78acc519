#include "speech/asr/decode/tdt_decoder_v3.h"

#include <fmt/core.h>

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

Error decoderCancelledError() {
    return Error{std::string(kTdtCancelledError), "The decode was canceled."};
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
    // Receive the joint's top-K lists when the decode reads them and their shapes are declared.
    MLArrayCache::Borrowed topKIds;     // Int32
    MLArrayCache::Borrowed topKLogits;  // Float32
    std::optional<ReusableJointInputProvider> jointInput;
    TdtJointOutputs jointOutputs;

    Result<void> take(MLArrayCache* pool, std::int64_t encoderHiddenSize, const Model& decoderModel,
                      const Model& jointModel, bool readTopK) {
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
        const auto fixedOutput =
            [](const Model& model, const char* name,
               std::optional<MultiArrayDataType> type) -> const platform::ml::FeatureDescription* {
            const auto* output = model.modelDescription().output(name);
            if (!output || !output->dataType || output->hasShapeFlexibility() ||
                output->shape.empty() || (type && output->dataType != type))
                return nullptr;
            return output;
        };
        const auto backing = [pool](
                                 MLArrayCache::Borrowed& into,
                                 const platform::ml::FeatureDescription& output) -> Result<void> {
            if (pool) {
                auto array = pool->borrow(output.shape, *output.dataType);
                if (!array)
                    return fail(array.error());
                into = std::move(*array);
                return {};
            }
            auto array = ANEMemoryUtils::createAlignedArray(output.shape, *output.dataType, true);
            if (!array)
                return fail(array.error());
            into = MLArrayCache::Borrowed(std::move(*array));
            return {};
        };
        if (const auto* output = fixedOutput(decoderModel, tdt_features::kDecoder, std::nullopt);
            pool && output) {
            if (auto borrowed = backing(decoderOutput, *output); !borrowed)
                return borrowed;
        }
        // The top-K lists are backed only as the pair whose types they must have.
        const auto* ids = fixedOutput(jointModel, tdt_features::kTopKIds, kInt32);
        const auto* logits = fixedOutput(jointModel, tdt_features::kTopKLogits, kFloat32);
        if (readTopK && ids && logits) {
            if (auto borrowed = backing(topKIds, *ids); !borrowed)
                return borrowed;
            if (auto borrowed = backing(topKLogits, *logits); !borrowed)
                return borrowed;
        }
        jointInput.emplace(encoderStep.get(), decoderStep.get());
        jointOutputs = TdtJointOutputs{tokenId.get(), probability.get(), duration.get(),
                                       topKIds.get(), topKLogits.get()};
        return {};
    }
};

// One joint decision: the token, its clamped probability and its duration in frames.
struct Decision {
    std::int64_t token = 0;
    float probability = 0;
    std::int64_t duration = 0;
};

// One greedy decode from its start frame on: the arrays it borrowed, the working copy of the
// state, the hypothesis it builds and the walk's position. Each step of the decode is one member.
class GreedyWalk {
public:
    GreedyWalk(const TdtConfig& tdt, TdtModelInference& inference, const EncoderFrameView& frames,
               const Model& decoderModel, const Model& jointModel, TdtDecoderState& state,
               const TdtDecodeOptions& options, std::int64_t startFrame, std::int64_t frameLimit)
        : tdt_(tdt),
          inference_(inference),
          frames_(frames),
          decoderModel_(decoderModel),
          jointModel_(jointModel),
          state_(state),
          options_(options),
          frameLimit_(frameLimit),
          t_(startFrame),
          copyFrame_(std::min(frameLimit - 1, startFrame)),
          working_(state),
          predictorOutput_(state.predictorOutput),
          feedToken_(state.lastToken.value_or(tdt.blankId)),
          readTopK_(options.language.has_value()),
          releaseCalls_{inference} {}

    // Borrows the decode's arrays and primes a fresh state.
    Result<void> begin(MLArrayCache* pool, std::int64_t encoderHiddenSize);
    // The main walk up to the frame limit.
    Result<void> walk();
    // The recording's last chunk: a few more decisions near the end.
    Result<void> flush();
    // Hands the state over to the next chunk and gives the finished hypothesis.
    TdtHypothesis handOver();

    std::int64_t frame() const { return t_; }

private:
    // The first decision at the current frame, then the blank run that follows it.
    struct Step {
        Decision decision;
        bool isBlank = false;
        std::int64_t advance = 0;
        std::int64_t next = 0;
    };

    Result<void> runPredictionNetwork(std::int64_t token);
    Result<void> prime();
    Result<void> prepareDecoderStep();
    Result<Decision> decide(std::int64_t frame, bool filter);
    Result<Step> decideThroughBlanks();
    void applySameFrameLimit(std::int64_t& next);
    Result<void> record(std::int64_t token, float probability, std::int64_t globalFrame,
                        std::int64_t duration);
    void reserveHypothesis();
    bool cancelled() const { return options_.cancellation.cancelled(); }

    const TdtConfig& tdt_;
    TdtModelInference& inference_;
    const EncoderFrameView& frames_;
    const Model& decoderModel_;
    const Model& jointModel_;
    TdtDecoderState& state_;
    const TdtDecodeOptions& options_;
    const std::int64_t frameLimit_;

    std::int64_t t_;
    std::int64_t copyFrame_;
    // The working state shares the caller's LSTM arrays, which every prediction-network call
    // writes in place; the rest is handed back only when the decode completes.
    TdtDecoderState working_;
    std::shared_ptr<MultiArray> predictorOutput_;
    std::int64_t feedToken_;
    std::optional<std::int64_t> lastFedToken_;
    const bool readTopK_;
    // The same-frame limit's count of emissions on one frame.
    std::int64_t lastEmissionFrame_ = -1;
    std::int64_t emissionsAtFrame_ = 0;
    std::int64_t tokenCount_ = 0;
    TdtHypothesis hypothesis_;
    // The joint's latest decision; its top-K lists keep their capacity from step to step.
    TdtJointDecision joint_;

    DecodeArrays arrays_;
    // Runs before the arrays go back to their pool, however the decode ends.
    struct ReleaseCalls {
        TdtModelInference& inference;
        ~ReleaseCalls() { inference.releaseArrays(); }
    } releaseCalls_;
};

Result<void> GreedyWalk::begin(MLArrayCache* pool, std::int64_t encoderHiddenSize) {
    if (auto taken = arrays_.take(pool, encoderHiddenSize, decoderModel_, jointModel_, readTopK_);
        !taken)
        return taken;
    return prime();
}

Result<void> GreedyWalk::runPredictionNetwork(std::int64_t token) {
    arrays_.targets->setValueAtOffset(0, static_cast<double>(token));
    auto output =
        inference_.runDecoder(decoderModel_, arrays_.targets.get(), arrays_.targetLength.get(),
                              working_, arrays_.decoderOutput.get());
    if (!output)
        return fail(output.error());
    predictorOutput_ = std::move(*output);
    return {};
}

// A fresh state starts the prediction network from blank and zeroed memory.
Result<void> GreedyWalk::prime() {
    if (state_.lastToken || state_.predictorOutput)
        return {};
    fill(*working_.hiddenState, 0.0);
    fill(*working_.cellState, 0.0);
    return runPredictionNetwork(tdt_.blankId);
}

// The prediction network's output for the feed token, copied into the joint's input.
Result<void> GreedyWalk::prepareDecoderStep() {
    if (!predictorOutput_) {
        if (auto ran = runPredictionNetwork(feedToken_); !ran)
            return ran;
    }
    auto prepared =
        TdtModelInference::prepareDecoderStep(*predictorOutput_, arrays_.jointInput->decoderStep());
    if (!prepared)
        return fail(prepared.error());
    return {};
}

// The joint decision at a frame, its clamped probability, the token filter (skipped in the final
// flush) and the duration from the bins.
Result<Decision> GreedyWalk::decide(std::int64_t frame, bool filter) {
    if (auto ran = inference_.runJoint(frame, frames_, jointModel_, *arrays_.jointInput,
                                       arrays_.jointOutputs, readTopK_, joint_);
        !ran)
        return fail(ran.error());
    const TdtJointDecision* joint = &joint_;
    Decision decision{joint->tokenId, clampedProbability(joint->probability), 0};
    if (filter && readTopK_) {
        std::optional<std::span<const std::int64_t>> ids;
        std::optional<std::span<const float>> logits;
        if (joint->topKIds)
            ids = std::span<const std::int64_t>(*joint->topKIds);
        if (joint->topKLogits)
            logits = std::span<const float>(*joint->topKLogits);
        TokenLanguageFilter::apply(decision.token, decision.probability, ids, logits,
                                   options_.language, options_.vocabulary, tdt_.blankId);
    }
    auto duration = tdt_.durationBinValue(joint->durationIndex);
    if (!duration)
        return fail(duration.error());
    decision.duration = *duration;
    return decision;
}

// The decision at the current frame; a blank is followed by the joint alone, with the same decoder
// step, until a token or the frame limit. Leaves the walk on the frame of the last decision.
Result<GreedyWalk::Step> GreedyWalk::decideThroughBlanks() {
    auto decision = decide(copyFrame_, true);
    if (!decision)
        return fail(decision.error());
    Step step{*decision, decision->token == tdt_.blankId, 0, 0};
    // Zero-duration rule: a second token decided on the frame of the previous emission moves on.
    if (!step.isBlank && step.decision.duration == 0)
        step.decision.duration = (t_ == lastEmissionFrame_ && emissionsAtFrame_ > 0) ? 1 : 0;
    const auto advanceBy = [&] {
        step.advance = step.isBlank ? std::max<std::int64_t>(step.decision.duration, 1)
                                    : step.decision.duration;
        step.next = t_ + step.advance;
        copyFrame_ = std::min(frameLimit_ - 1, step.next);
    };
    advanceBy();
    while (step.isBlank && step.next < frameLimit_) {
        t_ = step.next;
        if (cancelled())
            return fail(decoderCancelledError());
        decision = decide(copyFrame_, true);
        if (!decision)
            return fail(decision.error());
        step.decision = *decision;
        step.isBlank = step.decision.token == tdt_.blankId;
        advanceBy();
    }
    return step;
}

// At most maxSymbolsPerStep tokens on one frame: the one that reaches the limit moves the walk on.
void GreedyWalk::applySameFrameLimit(std::int64_t& next) {
    bool forceForward = false;
    if (t_ == lastEmissionFrame_) {
        ++emissionsAtFrame_;
        forceForward = emissionsAtFrame_ >= tdt_.maxSymbolsPerStep;
    } else if (tdt_.maxSymbolsPerStep > 1) {
        emissionsAtFrame_ = 1;
        lastEmissionFrame_ = t_;
    } else {
        forceForward = true;
    }
    if (forceForward) {
        emissionsAtFrame_ = 0;
        lastEmissionFrame_ = -1;
        next = std::min(frameLimit_ - 1, next + 1);
        copyFrame_ = next;
    }
}

Result<void> GreedyWalk::walk() {
    while (t_ < frameLimit_) {
        if (cancelled())
            return fail(decoderCancelledError());
        if (auto prepared = prepareDecoderStep(); !prepared)
            return prepared;
        auto step = decideThroughBlanks();
        if (!step)
            return fail(step.error());
        std::int64_t next = step->next;
        // A token whose advance reaches the end is left to the next chunk through the time jump.
        if (next >= frameLimit_ || step->isBlank) {
            t_ = next;
            continue;
        }
        ++tokenCount_;
        if (tokenCount_ > tdt_.maxTokensPerChunk) {
            t_ = next;
            break;
        }
        if (auto recorded = record(step->decision.token, step->decision.probability,
                                   options_.globalFrameOffset + t_, step->advance);
            !recorded) {
            return recorded;
        }
        applySameFrameLimit(next);
        t_ = next;
    }
    return {};
}

Result<void> GreedyWalk::flush() {
    if (!options_.isLastChunk || tdt_.maxSymbolsPerStep < 1)
        return {};
    std::int64_t end = t_;
    std::int64_t blanks = 0;
    const std::int64_t lastViewFrame = frames_.count() - 1;
    for (std::int64_t attempt = 0; attempt < tdt_.maxSymbolsPerStep; ++attempt) {
        if (blanks >= tdt_.consecutiveBlankLimit)
            break;
        if (cancelled())
            return fail(decoderCancelledError());
        if (auto prepared = prepareDecoderStep(); !prepared)
            return prepared;
        const std::array<std::int64_t, 3> candidates{
            std::min(lastViewFrame, end), std::min(lastViewFrame, frameLimit_ - 1),
            std::min(lastViewFrame, std::max<std::int64_t>(frameLimit_ - 2, 0))};
        auto decision = decide(candidates[static_cast<std::size_t>(attempt % 3)], false);
        if (!decision)
            return fail(decision.error());
        if (decision->token == tdt_.blankId) {
            ++blanks;
        } else {
            const std::int64_t frame = std::min(frameLimit_ - 1, end);
            if (auto recorded = record(decision->token, decision->probability,
                                       options_.globalFrameOffset + frame, decision->duration);
                !recorded) {
                return recorded;
            }
            blanks = 0;
        }
        end = std::min(frameLimit_, end + std::max<std::int64_t>(decision->duration, 1));
    }
    return {};
}

// Room for a token per remaining frame (the usual most) at once, not by doubling.
void GreedyWalk::reserveHypothesis() {
    const auto room = static_cast<std::size_t>(std::clamp<std::int64_t>(
        frameLimit_ - t_ + 1, 1, std::max<std::int64_t>(tdt_.maxTokensPerChunk, 1)));
    hypothesis_.ySequence.reserve(room);
    hypothesis_.timestamps.reserve(room);
    hypothesis_.tokenConfidences.reserve(room);
    hypothesis_.tokenDurations.reserve(room);
}

// Records a non-blank token decided at global frame `globalFrame` (or sets it aside before the
// suppression frame) and feeds it to the prediction network.
Result<void> GreedyWalk::record(std::int64_t token, float probability, std::int64_t globalFrame,
                                std::int64_t duration) {
    if (!options_.suppressBeforeFrame || globalFrame >= *options_.suppressBeforeFrame) {
        if (hypothesis_.ySequence.empty())
            reserveHypothesis();
        hypothesis_.ySequence.push_back(token);
        hypothesis_.timestamps.push_back(globalFrame);
        hypothesis_.tokenConfidences.push_back(probability);
        hypothesis_.tokenDurations.push_back(duration);
        hypothesis_.score += probability;
    } else {
        hypothesis_.suppressedTokens.push_back(token);
        hypothesis_.suppressedTimestamps.push_back(globalFrame);
    }
    hypothesis_.lastToken = token;
    feedToken_ = token;
    lastFedToken_ = token;
    return runPredictionNetwork(token);
}

TdtHypothesis GreedyWalk::handOver() {
    if (options_.isLastChunk)
        predictorOutput_ = nullptr;
    state_.hiddenState = working_.hiddenState;
    state_.cellState = working_.cellState;
    state_.predictorOutput = predictorOutput_;
    if (lastFedToken_)
        state_.lastToken = lastFedToken_;
    const std::set<std::int64_t>& punctuation =
        options_.punctuationTokenIds ? *options_.punctuationTokenIds : builtInPunctuationTokenIds();
    if (state_.lastToken && punctuation.contains(*state_.lastToken))
        state_.predictorOutput = nullptr;
    // The state now owns the output it keeps; that array does not go back to the pool.
    if (state_.predictorOutput && state_.predictorOutput == arrays_.decoderOutput.get())
        (void)arrays_.decoderOutput.release();
    state_.timeJump =
        options_.isLastChunk ? std::nullopt : std::optional<std::int64_t>(t_ - frameLimit_);
    hypothesis_.decState = state_;
    return std::move(hypothesis_);
}

// Where the walk starts: the caller's override, else the carried time jump plus the context
// adjustment.
std::int64_t startFrame(const TdtDecoderState& state, const TdtDecodeOptions& options) {
    if (options.startFrameOverride)
        return *options.startFrameOverride;
    if (!state.timeJump)
        return options.contextFrameAdjustment;
    if (*state.timeJump == 0 && options.contextFrameAdjustment == 0)
        return kExactLandingStartFrame;
    return std::max<std::int64_t>(0, *state.timeJump + options.contextFrameAdjustment);
}

}  // namespace

TdtDecoderV3::TdtDecoderV3(ASRConfig config, MLArrayCache* arrayPool)
    : logger_("TDT"), config_(std::move(config)), arrayPool_(arrayPool) {}

Result<TdtHypothesis> TdtDecoderV3::greedyDecode(
    const std::shared_ptr<const MultiArray>& encoderOutput, std::int64_t encoderSequenceLength,
    std::int64_t actualAudioFrames, const Model& decoderModel, const Model& jointModel,
    TdtDecoderState& state, const TdtDecodeOptions& options) {
    const auto emptyHypothesis = [&state] {
        TdtHypothesis hypothesis;
        hypothesis.decState = state;
        return hypothesis;
    };
    // Too short to decode: nothing runs, not even the frame view.
    if (encoderSequenceLength < 2)
        return emptyHypothesis();
    auto frames =
        EncoderFrameView::make(encoderOutput, encoderSequenceLength, config_.encoderHiddenSize());
    if (!frames)
        return fail(frames.error());
    const std::int64_t start = startFrame(state, options);
    const std::int64_t frameLimit = std::min(actualAudioFrames, encoderSequenceLength);
    if (start >= frameLimit)
        return emptyHypothesis();

    GreedyWalk walk(config_.tdtConfig(), modelInference_, *frames, decoderModel, jointModel, state,
                    options, start, frameLimit);
    if (auto begun = walk.begin(arrayPool_, config_.encoderHiddenSize()); !begun)
        return fail(begun.error());
    if (auto walked = walk.walk(); !walked)
        return fail(walked.error());
    if (auto flushed = walk.flush(); !flushed)
        return fail(flushed.error());
    const std::int64_t end = walk.frame();
    TdtHypothesis hypothesis = walk.handOver();
    logger_.debug("Decoded {} tokens ({} set aside) up to frame {} of {}",
                  hypothesis.ySequence.size(), hypothesis.suppressedTokens.size(), end, frameLimit);
    return hypothesis;
}

}  // namespace korvane::speech
