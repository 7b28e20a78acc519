// CtcKeywordSpotter's keyword search: each term's CTC token ids aligned against the frames'
// log-probabilities, and the score of one token sequence inside a window of frames.

#include <limits>

#include "core/text/text_characters.h"
#include "speech/asr/vocabulary/ctc_keyword_spotter.h"

namespace korvane::speech {

Result<CtcKeywordSpotter::SpotKeywordsResult> CtcKeywordSpotter::spotKeywordsWithLogProbs(
    std::span<const float> audioSamples, const CustomVocabularyContext& customVocabulary,
    std::optional<float> minScore) const {
    if (audioSamples.empty())
        return SpotKeywordsResult{};
    auto extracted = static_cast<std::int64_t>(audioSamples.size()) <= maxModelSamples
                         ? computeLogProbs(audioSamples)
                         : computeLogProbsChunked(audioSamples);
    if (!extracted)
        return fail(extracted.error());
    if (extracted->logProbs.empty())
        return SpotKeywordsResult{};
    return spotKeywords(extracted->logProbs, extracted->frameDuration, customVocabulary, minScore);
}

CtcKeywordSpotter::SpotKeywordsResult CtcKeywordSpotter::spotKeywords(
    const CtcDPAlgorithm::LogProbMatrix& logProbs, double frameDuration,
    const CustomVocabularyContext& customVocabulary, std::optional<float> minScore) const {
    SpotKeywordsResult result;
    if (logProbs.empty())
        return result;
    result.logProbs = logProbs;
    result.frameDuration = frameDuration;
    result.totalFrames = static_cast<std::int64_t>(logProbs.size());
    for (const CustomVocabularyTerm& term : customVocabulary.terms) {
        const auto characters = static_cast<std::int64_t>(characterCount(term.text));
        if (characters < customVocabulary.minTermLength) {
            if (debugMode)
                logger.debug("  Skipping '{}': too short ({} < {} chars)", privateValue(term.text),
                             characters, customVocabulary.minTermLength);
            continue;
        }
        // A present but empty list of CTC ids skips the term; it does not fall back.
        const auto& ids = term.ctcTokenIds ? term.ctcTokenIds : term.tokenIds;
        if (!ids || ids->empty())
            continue;
        const float threshold =
            minScore ? *minScore - static_cast<float>(std::max<std::int64_t>(
                                       0, static_cast<std::int64_t>(ids->size()) - 3))
                     : -15.0f;
        for (const auto& found :
             CtcDPAlgorithm::findKeywordAlignments(logProbs, *ids, true, blankId, threshold)) {
            KeywordDetection detection;
            detection.term = term;
            detection.score = found.score;
            detection.totalFrames = result.totalFrames;
            detection.startFrame = found.startFrame;
            detection.endFrame = found.endFrame;
            detection.startTime = frameDuration * static_cast<double>(found.startFrame);
            detection.endTime = frameDuration * static_cast<double>(found.endFrame);
            result.detections.push_back(std::move(detection));
        }
    }
    return result;
}

CtcDPAlgorithm::Detection CtcKeywordSpotter::scoreWindow(
    const CtcDPAlgorithm::LogProbMatrix& logProbs, const std::vector<std::int64_t>& keywordTokens,
    std::int64_t startFrame, std::int64_t endFrame) const {
    constexpr float minusInfinity = -std::numeric_limits<float>::infinity();
    const std::int64_t lo = std::max<std::int64_t>(startFrame, 0);
    const std::int64_t hi = std::min(endFrame, static_cast<std::int64_t>(logProbs.size()));
    const auto tokens = static_cast<std::int64_t>(keywordTokens.size());
    if (tokens == 0 || lo >= hi || hi - lo < tokens)
        return {minusInfinity, lo, lo};
    const CtcDPAlgorithm::LogProbMatrix window(logProbs.begin() + lo, logProbs.begin() + hi);
    const auto tables = CtcDPAlgorithm::fillDPTable(window, keywordTokens, blankId);
    std::int64_t bestRow = 0;
    float best = CtcDPAlgorithm::unreachable;
    for (std::int64_t j = tokens; j <= hi - lo; ++j) {
        if (tables.score(j, tokens) > best) {
            best = tables.score(j, tokens);
            bestRow = j;
        }
    }
    // With every row unreachable, row 0 stands.
    if (best == CtcDPAlgorithm::unreachable)
        best = tables.score(0, tokens);
    const float normalised =
        best / static_cast<float>(CtcDPAlgorithm::scoredTokenCount(keywordTokens));
    return {normalised, lo + tables.start(bestRow, tokens), lo + tables.end(bestRow, tokens)};
}

}  // namespace korvane::speech
