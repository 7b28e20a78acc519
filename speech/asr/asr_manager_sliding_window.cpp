// The sliding-window step of AsrManager: one window of a stream transcribed in overlapping
// windows, reconciled with the tokens the caller accumulated from earlier windows.

#include <fmt/format.h>

#include <algorithm>

#include "speech/asr/asr_constants.h"
#include "speech/asr/asr_manager.h"
#include "speech/asr/merge/boundary_token_merge.h"
#include "speech/asr/merge/window_seam_reconciliation.h"

namespace korvane::speech {

namespace {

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

}  // namespace

Result<AsrManager::SlidingWindowStep> AsrManager::transcribeWindow(
    std::span<const float> samples, TdtDecoderState& decoderState,
    std::span<const std::int64_t> previousTokens,
    std::optional<std::span<const std::int64_t>> previousTimestamps, std::int64_t globalFrameOffset,
    bool isLastChunk, std::optional<Language> language, const CancellationToken& cancel) {
    const auto loaded = snapshot();
    const TokenVocabulary& vocabulary = *loaded->vocabulary;

    // Frame padding only for the first window: later windows keep their exact valid length.
    auto [window, validLength] = padToFrameBoundary(
        std::vector<float>(samples.begin(), samples.end()), previousTokens.empty());
    if (window.size() < static_cast<std::size_t>(ASRConstants::maxChunkSamples))
        window.resize(static_cast<std::size_t>(ASRConstants::maxChunkSamples), 0.0f);

    // With accumulated tokens and frames every window is an independent decode from a fresh
    // state, starting shortly before the previous last word.
    bool stateReset = false;
    std::optional<std::size_t> lastWordStart;
    std::optional<std::int64_t> suppressBeforeFrame;
    std::vector<std::string> previousPieces;
    if (!previousTokens.empty() && previousTimestamps) {
        previousPieces = piecesOf(previousTokens, vocabulary);
        std::int64_t wordFrame = 0;
        if (previousTimestamps->size() == previousTokens.size())
            lastWordStart = WindowSeam::lastWordStartIndex(previousPieces);
        if (lastWordStart) {
            wordFrame = (*previousTimestamps)[*lastWordStart];
        } else if (!previousTimestamps->empty()) {
            wordFrame = *std::max_element(previousTimestamps->begin(), previousTimestamps->end());
        }
        suppressBeforeFrame =
            std::max<std::int64_t>(wordFrame - globalFrameOffset - kSuppressionLeadFrames, 0);

        const bool singleLayer =
            loaded->models && loaded->models->version == AsrModelVersion::tdtCtc110m;
        auto fresh = TdtDecoderState::makeOrStop(singleLayer ? 1 : 2);
        if (!fresh)
            return fail(fresh.error());
        decoderState = std::move(fresh).value();
        stateReset = true;
    }

    WindowOptions options;
    options.actualLength = validLength;
    options.contextFrameAdjustment = 0;
    options.isLastChunk = isLastChunk;
    options.globalFrameOffset = 0;
    options.language = language;
    if (stateReset) {
        options.suppressBeforeFrame = suppressBeforeFrame;
        options.startFrameOverride = 0;
    }
    auto decoded = decodeWindowWithRecovery(window, options, decoderState, cancel);
    if (!decoded)
        return fail(decoded.error());
    const TdtHypothesis& hypothesis = decoded->hypothesis;

    BoundaryTokenMerge::WindowTokens current{hypothesis.ySequence, hypothesis.timestamps,
                                             hypothesis.tokenConfidences};
    int dropPrevious = 0;
    std::span<const std::int64_t> contextTokens = previousTokens;
    std::optional<std::span<const std::int64_t>> contextFrames = previousTimestamps;

    if (stateReset && lastWordStart) {
        const auto currentFrames = shifted(hypothesis.timestamps, globalFrameOffset);
        const auto currentPieces = piecesOf(hypothesis.ySequence, vocabulary);
        const auto suppressedPieces = piecesOf(hypothesis.suppressedTokens, vocabulary);
        const auto suppressedFrames = shifted(hypothesis.suppressedTimestamps, globalFrameOffset);
        const auto seam = WindowSeam::reconcileWindowSeam({
            previousTokens,
            *previousTimestamps,
            static_cast<int>(*lastWordStart),
            hypothesis.ySequence,
            currentFrames,
            currentPieces,
            previousPieces,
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
            logger_.debug(fmt::format(
                "Window seam: dropped {} trailing previous token(s), {} leading current token(s)",
                seam.dropPrevious, seam.dropCurrent));
        }
        dropPrevious = seam.dropPrevious;
        contextTokens = previousTokens.first(*lastWordStart);
        contextFrames = previousTimestamps->first(*lastWordStart);
    }

    auto merged = BoundaryTokenMerge::mergeBoundaryTokens(
        contextTokens, contextFrames, std::move(current), globalFrameOffset, stateReset,
        loaded->punctuationTokenIds, config_.tdtConfig().boundarySearchFrames, logger_);
    return SlidingWindowStep{std::move(merged.tokens), std::move(merged.frames),
                             std::move(merged.confidences), decoded->encoderSequenceLength,
                             dropPrevious};
}

}  // namespace korvane::speech
