// Empty-decode recovery: a window that holds speech but decodes to nothing is decoded again under
// the other length policies, each from a copy of the decoder state it started with, and the first
// convincing retry wins. Also the shared checks and the frame-boundary padding.

#include <fmt/format.h>

#include <cmath>
#include <numeric>

#include "speech/asr/asr_manager.h"
#include "speech/ml/multi_array_fill.h"

namespace korvane::speech {
namespace {

constexpr std::int64_t kSamplesPerFrame = 1280;
constexpr std::int64_t kMinimumRecoverySamples = 32000;  // 2 s
constexpr float kMinimumRecoveryRms = 0.003f;
constexpr float kMinimumRecoveryConfidence = 0.7f;
// Frames of a full 240000-sample window.
constexpr std::int64_t kFramesPerWindow = 188;

}  // namespace

std::string InferenceLengthPolicy::description() const {
    std::string text;
    const std::pair<InferenceLengthPolicy, const char*> members[] = {
        {encoderFull(), "encoderFull"},
        {preprocessorFull(), "preprocessorFull"},
        {trimmedTail(), "trimmedTail"}};
    for (const auto& [member, memberName] : members) {
        if (!contains(member))
            continue;
        if (!text.empty())
            text += '+';
        text += memberName;
    }
    return text.empty() ? "actual" : text;
}

bool AsrManager::isRecoveryEligible(std::span<const float> samples, std::int64_t length) {
    const std::int64_t usable = std::min(static_cast<std::int64_t>(samples.size()), length);
    if (usable < kMinimumRecoverySamples)
        return false;
    double sumOfSquares = 0;
    for (std::int64_t i = 0; i < usable; ++i)
        sumOfSquares += static_cast<double>(samples[i]) * samples[i];
    const auto rms = static_cast<float>(std::sqrt(sumOfSquares / static_cast<double>(usable)));
    return rms >= kMinimumRecoveryRms;
}

bool AsrManager::isAcceptableRecovery(const TdtHypothesis& hypothesis) {
    if (hypothesis.ySequence.size() <= 1 || hypothesis.tokenConfidences.empty())
        return false;
    const float sum = std::accumulate(hypothesis.tokenConfidences.begin(),
                                      hypothesis.tokenConfidences.end(), 0.0f);
    return sum / static_cast<float>(hypothesis.tokenConfidences.size()) >=
           kMinimumRecoveryConfidence;
}

std::pair<std::vector<float>, std::int64_t> AsrManager::padToFrameBoundary(
    std::vector<float> samples, bool enabled) {
    const auto count = static_cast<std::int64_t>(samples.size());
    if (enabled) {
        const std::int64_t frames = (count + kSamplesPerFrame - 1) / kSamplesPerFrame;
        if (count < frames * kSamplesPerFrame && frames < kFramesPerWindow) {
            samples.resize(static_cast<std::size_t>(frames * kSamplesPerFrame), 0.0f);
            return {std::move(samples), frames * kSamplesPerFrame};
        }
    }
    return {std::move(samples), count};
}

Result<AsrManager::WindowResult> AsrManager::decodeWindowWithRecovery(
    std::span<const float> samples, const WindowOptions& options, TdtDecoderState& decoderState,
    const CancellationToken& cancel) {
    const auto loaded = snapshot();
    const std::int64_t effectiveLength =
        options.actualLength.value_or(static_cast<std::int64_t>(samples.size()));

    // The copy is made only when a retry could happen, so ordinary windows pay nothing for it.
    // Its arrays are borrowed from the shared pool (prewarmed with the recurrent state's shape)
    // and given back when the pass ends.
    MLArrayCache& pool = arrayCache();
    std::optional<TdtDecoderState> startingState;
    struct GiveBack {
        MLArrayCache& pool;
        std::optional<TdtDecoderState>& state;
        ~GiveBack() {
            if (state)
                state->returnArrays(pool);
        }
    } giveBackStartingState{pool, startingState};
    if (loaded->models && isV3Family(loaded->models->version) &&
        isRecoveryEligible(samples, effectiveLength)) {
        auto copy = TdtDecoderState::deepCopy(decoderState, &pool);
        if (!copy)
            return fail(copy.error());
        startingState = std::move(*copy);
    }

    auto first = decodeWindow(*loaded, samples, options, InferenceLengthPolicy::actual(),
                              decoderState, cancel);
    if (!first)
        return first;
    if (!first->hypothesis.ySequence.empty() || !first->hypothesis.suppressedTokens.empty() ||
        !startingState)
        return first;

    for (const InferenceLengthPolicy policy : InferenceLengthPolicy::recoveryOrder()) {
        auto retryState = TdtDecoderState::deepCopy(*startingState, &pool);
        if (!retryState)
            return fail(retryState.error());
        auto retry = decodeWindow(*loaded, samples, options, policy, *retryState, cancel);
        if (!retry || !isAcceptableRecovery(retry->hypothesis)) {
            // The failed retry's hypothesis may still name the copy's arrays; the pool takes
            // them back only once nothing refers to them.
            if (retry)
                retry->hypothesis.decState.reset();
            retryState->returnArrays(pool);
            if (!retry)
                return retry;
            continue;
        }
        logger_.info(fmt::format(
            "Empty decode of {:.1f} s of speech recovered with the {} length policy (#909): {} "
            "tokens",
            static_cast<double>(effectiveLength) / 16000.0, policy.description(),
            retry->hypothesis.ySequence.size()));
        // The caller's state takes the retry's: its recurrent values go into the caller's own
        // arrays (written in place, as every prediction-network call does), so the pool gets its
        // copies back.
        auto hidden = copy(*decoderState.hiddenState, *retryState->hiddenState);
        auto cell = copy(*decoderState.cellState, *retryState->cellState);
        if (!hidden || !cell) {
            retry->hypothesis.decState.reset();
            retryState->returnArrays(pool);
            return fail(!hidden ? hidden.error() : cell.error());
        }
        TdtDecoderState adopted = *retryState;
        adopted.hiddenState = decoderState.hiddenState;
        adopted.cellState = decoderState.cellState;
        retryState->returnArrays(pool);
        decoderState = std::move(adopted);
        retry->hypothesis.decState = decoderState;
        return retry;
    }
    return first;
}

}  // namespace korvane::speech
