// VocabularyRescorer's acoustic comparison of a candidate with the recognised words, and the
// application of the winners without overlaps.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/text/unicode_text.h"
#include "speech/asr/vocabulary/rescorer/vocabulary_rescorer.h"

namespace korvane::speech {

namespace {

std::optional<float> rescorerFinite(float value) {
    return std::isfinite(value) ? std::optional<float>(value) : std::nullopt;
}

std::int64_t rescorerBucket(float similarity) {
    return static_cast<std::int64_t>(std::lround(similarity / 0.05f));
}

bool rescorerStartsUpper(std::string_view text) {
    const auto characters = graphemeClusters(text);
    return !characters.empty() && characters.front() != lowerCased(characters.front()) &&
           characters.front() == upperCased(characters.front());
}

bool rescorerStartsLower(std::string_view text) {
    const auto characters = graphemeClusters(text);
    return !characters.empty() && characters.front() != upperCased(characters.front()) &&
           characters.front() == lowerCased(characters.front());
}

}  // namespace

bool VocabularyRescorer::PendingReplacement::isOrderedBefore(const PendingReplacement& a,
                                                             const PendingReplacement& b) {
    const auto bucketA = rescorerBucket(a.similarity), bucketB = rescorerBucket(b.similarity);
    if (bucketA != bucketB)
        return bucketA > bucketB;
    if (a.candidate.spanLength != b.candidate.spanLength)
        return a.candidate.spanLength < b.candidate.spanLength;
    return a.similarity > b.similarity;
}

std::string VocabularyRescorer::matchLeadingCase(std::string_view word, std::string_view term) {
    if (!rescorerStartsUpper(word) || !rescorerStartsLower(term))
        return std::string(term);
    const auto characters = graphemeClusters(term);
    return upperCased(characters.front()) + std::string(term.substr(characters.front().size()));
}

VocabularyRescorer::CTCMatchResult VocabularyRescorer::compareCTC(
    const CTCMatchCandidate& candidate, const CtcDPAlgorithm::LogProbMatrix& logProbs,
    double frameDuration, float cbw, double margin) const {
    const auto marginFrames = static_cast<std::int64_t>(margin / frameDuration);
    const auto startFrame = static_cast<std::int64_t>(candidate.spanStartTime / frameDuration);
    const auto endFrame = static_cast<std::int64_t>(candidate.spanEndTime / frameDuration);
    const std::int64_t lo = std::max<std::int64_t>(0, startFrame - marginFrames);
    const std::int64_t hi =
        std::min(endFrame + marginFrames, static_cast<std::int64_t>(logProbs.size()));
    const auto score = [&](const std::vector<std::int64_t>& tokens) {
        return spotter.scoreWindow(logProbs, tokens, lo, hi).score;
    };
    const auto phrase = privateValue(candidate.originalPhrase);
    float vocabScore = score(candidate.vocabTokens);
    if (!ctcTokenizer) {
        if (debugMode)
            logger.debug("  [WARN] No tokenizer - skipping CTC comparison for '{}'", phrase);
        return {false,
                false,
                -std::numeric_limits<float>::infinity(),
                vocabScore,
                rescorerFinite(vocabScore),
                std::nullopt,
                std::nullopt,
                candidate.vocabTerm,
                "No tokenizer available"};
    }
    // The term's own spelling without the leading mark counts when it fits better.
    std::vector<std::int64_t> tokens = candidate.vocabTokens;
    if (auto spelled = ctcTokenizer->encodeWithoutPrefix(candidate.vocabTerm);
        !spelled.empty() && spelled != candidate.vocabTokens) {
        if (const float spelledScore = score(spelled); vocabScore < spelledScore) {
            tokens = std::move(spelled);
            vocabScore = spelledScore;
        }
    }
    const auto original = ctcTokenizer->encode(candidate.originalPhrase);
    if (original.empty()) {
        if (debugMode)
            logger.debug("  [WARN] Empty tokens for '{}' - skipping", phrase);
        return {false,
                false,
                -std::numeric_limits<float>::infinity(),
                vocabScore,
                rescorerFinite(vocabScore),
                std::nullopt,
                std::nullopt,
                candidate.vocabTerm,
                "Empty tokens for original phrase"};
    }
    const float originalScore = score(original);
    const float boost = config.effectiveBoost(static_cast<std::int64_t>(tokens.size()), cbw);
    const float boosted = vocabScore + boost;
    // Strictly: an equal score, or one that is not a number, keeps the words.
    const bool replace = originalScore < boosted;
    const auto space = candidate.originalPhrase.find_first_of(" \t\n");
    const std::string firstWord = space == std::string::npos || space == 0
                                      ? candidate.originalPhrase
                                      : candidate.originalPhrase.substr(0, space);
    CTCMatchResult result;
    result.shouldReplace = replace;
    result.comparisonWasPerformed = true;
    result.originalScore = originalScore;
    result.boostedVocabScore = boosted;
    result.rawVocabularyCTCScore = rescorerFinite(vocabScore);
    result.rawOriginalCTCScore = rescorerFinite(originalScore);
    result.effectiveBoost = rescorerFinite(boost);
    result.replacement = matchLeadingCase(firstWord, candidate.vocabTerm);
    result.reason = fmt::format("{}: '{}'={:.2f} {} '{}'={:.2f}",
                                candidate.spanLength > 1 ? "CTC-vs-CTC (multi-word)" : "CTC-vs-CTC",
                                candidate.vocabTerm, boosted,
                                replace ? ">" : "<=", candidate.originalPhrase, originalScore);
    if (debugMode) {
        const auto term = privateValue(candidate.vocabTerm);
        logger.debug("  {}'{}' vs '{}' (sim={:.2f}, span={})",
                     candidate.spanLength > 1 ? "[MULTI] " : "", phrase, term, candidate.similarity,
                     candidate.spanLength);
        logger.debug("    TDT span: [{:.2f}-{:.2f}s]", candidate.spanStartTime,
                     candidate.spanEndTime);
        logger.debug("    CTC('{}'): {:.2f}", phrase, originalScore);
        const std::string boostText =
            config.useAdaptiveThresholds
                ? fmt::format("adaptive={:.2f} (base={}, tokens={})", boost, cbw, tokens.size())
                : fmt::format("{:.2f}", cbw);
        logger.debug("    CTC('{}' [{}]): {:.2f} + cbw={} = {:.2f}", term,
                     tokens == candidate.vocabTokens ? "boundary" : "no-boundary", vocabScore,
                     boostText, boosted);
        logger.debug("    -> {} (vocab {} original)", replace ? "REPLACE" : "KEEP",
                     replace ? ">" : "<=");
    }
    return result;
}

std::vector<VocabularyRescorer::PendingReplacement> VocabularyRescorer::resolveOverlaps(
    std::vector<PendingReplacement> pending, std::set<std::int64_t>& usedWords) {
    std::stable_sort(pending.begin(), pending.end(), PendingReplacement::isOrderedBefore);
    std::vector<PendingReplacement> accepted;
    for (auto& replacement : pending) {
        const auto& span = replacement.candidate.spanIndices;
        if (std::any_of(span.begin(), span.end(),
                        [&](std::int64_t i) { return usedWords.contains(i); }))
            continue;
        usedWords.insert(span.begin(), span.end());
        accepted.push_back(std::move(replacement));
    }
    return accepted;
}

VocabularyRescorer::RescoreOutput VocabularyRescorer::applyReplacements(
    std::vector<PendingReplacement> pending, const std::vector<WordTiming>& words,
    EvidenceCollector* evidence) const {
    std::vector<std::string> texts;
    texts.reserve(words.size());
    for (const WordTiming& word : words)
        texts.push_back(word.word);
    std::set<std::int64_t> usedWords;
    std::set<std::int64_t> appliedIDs;
    RescoreOutput output;
    for (const auto& accepted : resolveOverlaps(std::move(pending), usedWords)) {
        if (accepted.candidateID)
            appliedIDs.insert(*accepted.candidateID);
        const auto& span = accepted.candidate.spanIndices;
        if (span.empty())
            continue;
        for (std::size_t k = 0; k < span.size(); ++k) {
            const auto index = span[k];
            if (index < 0 || index >= static_cast<std::int64_t>(texts.size()))
                continue;
            texts[static_cast<std::size_t>(index)] = k == 0 ? accepted.result.replacement : "";
        }
        output.replacements.push_back({accepted.candidate.originalPhrase,
                                       accepted.result.originalScore, accepted.result.replacement,
                                       accepted.result.boostedVocabScore, true,
                                       accepted.result.reason});
    }
    for (const std::string& text : texts) {
        if (text.empty())
            continue;
        if (!output.text.empty())
            output.text += ' ';
        output.text += text;
    }
    output.wasModified = !output.replacements.empty();
    if (evidence)
        markEvidenceOutcomes(evidence->records, appliedIDs);
    if (debugMode) {
        logger.debug("Final: {}", privateValue(output.text));
        logger.debug("Replacements: {}", output.replacements.size());
        logger.debug("===========================================");
    }
    return output;
}

}  // namespace korvane::speech
