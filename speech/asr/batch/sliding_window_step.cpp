#include "speech/asr/batch/sliding_window_step.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>

#include "speech/asr/asr_constants.h"
#include "speech/asr/merge/boundary_token_merge.h"
#include "speech/asr/merge/window_seam_reconciliation.h"

namespace korvane::speech {
namespace {

constexpr std::int64_t kSamplesPerFrame = 1280;
// Frames of a full 240000-sample window.
constexpr std::int64_t kFramesPerWindow = 188;
// Decoding restarts this many frames before the previous last word, so the word is heard whole.
constexpr std::int64_t kSuppressionLeadFrames = 5;
constexpr std::int64_t kSeamMargin = 5;
constexpr std::int64_t kSeamTolerance = 10;

std::vector<std::string> piecesOf(std::span<const std::int64_t> tokens,
                                  const TokenVocabulary& vocabulary) {
    std::vector<std::string> pieces;
    pieces.reserve(tokens.size());
    for (const auto token : tokens) {
        const auto found = vocabulary.find(token);
        pieces.push_back(found == vocabulary.end() ? std::string() : found->second);
    }
    return pieces;
}

std::vector<std::int64_t> shifted(const std::vector<std::int64_t>& frames, std::int64_t offset) {
    std::vector<std::int64_t> global;
    global.reserve(frames.size());
    for (const auto frame : frames)
        global.push_back(frame + offset);
    return global;
}

template <class T>
void dropLeading(std::vector<T>& values, std::size_t count) {
    values.erase(values.begin(),
                 values.begin() + static_cast<std::ptrdiff_t>(std::min(count, values.size())));
}

// Where a window that restarts from a fresh state begins: shortly before the first piece of the
// previous last word (or the latest previous frame when no word start is known).
struct Restart {
    std::optional<std::size_t> lastWordStart;
    std::int64_t suppressBeforeFrame = 0;
    std::vector<std::string> previousPieces;
};

Restart restartBeforeLastWord(const SlidingWindowContext& context,
                              const TokenVocabulary& vocabulary) {
    const auto& timestamps = *context.previousTimestamps;
    Restart restart;
    restart.previousPieces = piecesOf(context.previousTokens, vocabulary);
    std::int64_t wordFrame = 0;
    if (timestamps.size() == context.previousTokens.size())
        restart.lastWordStart = WindowSeam::lastWordStartIndex(restart.previousPieces);
    if (restart.lastWordStart) {
        wordFrame = timestamps[*restart.lastWordStart];
    } else if (!timestamps.empty()) {
        wordFrame = *std::max_element(timestamps.begin(), timestamps.end());
    }
    restart.suppressBeforeFrame =
        std::max<std::int64_t>(wordFrame - context.globalFrameOffset - kSuppressionLeadFrames, 0);
    return restart;
}

}  // namespace

std::pair<std::vector<float>, std::int64_t> SlidingWindowTranscriber::padToFrameBoundary(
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

Result<SlidingWindowStep> SlidingWindowTranscriber::transcribeWindow(
    const AsrLoadedBundle& loaded, std::span<const float> samples, TdtDecoderState& decoderState,
    const SlidingWindowContext& context, const CancellationToken& cancel) {
    const TokenVocabulary& vocabulary = *loaded.vocabulary;
    const auto previousTokens = context.previousTokens;
    const auto& previousTimestamps = context.previousTimestamps;

    // Frame padding only for the first window: later windows keep their exact valid length.
    auto [window, validLength] = padToFrameBoundary(
        std::vector<float>(samples.begin(), samples.end()), previousTokens.empty());
    if (window.size() < static_cast<std::size_t>(ASRConstants::maxChunkSamples))
        window.resize(static_cast<std::size_t>(ASRConstants::maxChunkSamples), 0.0f);

    std::optional<Restart> restart;
    if (!previousTokens.empty() && previousTimestamps) {
        restart = restartBeforeLastWord(context, vocabulary);
        const bool singleLayer =
            loaded.models && loaded.models->version == AsrModelVersion::tdtCtc110m;
        auto fresh = TdtDecoderState::makeOrStop(singleLayer ? 1 : 2);
        if (!fresh)
            return fail(fresh.error());
        decoderState = std::move(fresh).value();
    }

    WindowOptions options;
    options.actualLength = validLength;
    options.contextFrameAdjustment = 0;
    options.isLastChunk = context.isLastChunk;
    options.globalFrameOffset = 0;
    options.language = context.language;
    if (restart) {
        options.suppressBeforeFrame = restart->suppressBeforeFrame;
        options.startFrameOverride = 0;
    }
    auto decoded = decoder_.decodeWithRecovery(loaded, window, options, decoderState, cancel);
    if (!decoded)
        return fail(decoded.error());
    const TdtHypothesis& hypothesis = decoded->hypothesis;

    BoundaryTokenMerge::WindowTokens current{hypothesis.ySequence, hypothesis.timestamps,
                                             hypothesis.tokenConfidences};
    int dropPrevious = 0;
    std::span<const std::int64_t> contextTokens = previousTokens;
    std::optional<std::span<const std::int64_t>> contextFrames = previousTimestamps;
    if (restart && restart->lastWordStart) {
        const std::size_t lastWordStart = *restart->lastWordStart;
        const auto currentFrames = shifted(hypothesis.timestamps, context.globalFrameOffset);
        const auto currentPieces = piecesOf(hypothesis.ySequence, vocabulary);
        const auto suppressedPieces = piecesOf(hypothesis.suppressedTokens, vocabulary);
        const auto suppressedFrames =
            shifted(hypothesis.suppressedTimestamps, context.globalFrameOffset);
        const auto seam = WindowSeam::reconcileWindowSeam({
            previousTokens,
            *previousTimestamps,
            static_cast<int>(lastWordStart),
            hypothesis.ySequence,
            currentFrames,
            currentPieces,
            restart->previousPieces,
            suppressedPieces,
            suppressedFrames,
            kSeamMargin,
            kSeamTolerance,
        });
        const auto dropCurrent = static_cast<std::size_t>(seam.dropCurrent);
        dropLeading(current.tokens, dropCurrent);
        dropLeading(current.frames, dropCurrent);
        dropLeading(current.confidences, dropCurrent);
        if (seam.dropPrevious > 0 || seam.dropCurrent > 0) {
            logger_.debug(
                "Window seam: dropped {} trailing previous token(s), {} leading current token(s)",
                seam.dropPrevious, seam.dropCurrent);
        }
        dropPrevious = seam.dropPrevious;
        contextTokens = previousTokens.first(lastWordStart);
        contextFrames = previousTimestamps->first(lastWordStart);
    }

    auto merged = BoundaryTokenMerge::mergeBoundaryTokens(
        contextTokens, contextFrames, std::move(current), context.globalFrameOffset,
        restart.has_value(), loaded.punctuationTokenIds, config_.tdtConfig().boundarySearchFrames,
        logger_);
    return SlidingWindowStep{std::move(merged.tokens), std::move(merged.frames),
                             std::move(merged.confidences), decoded->encoderSequenceLength,
                             dropPrevious};
}

}  // namespace korvane::speech
