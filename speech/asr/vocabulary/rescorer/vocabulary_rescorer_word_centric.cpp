// VocabularyRescorer's word-centric pass: each recognised word, alone or with up to three
// following words, looked up among the terms (through the edit-distance tree when there is one,
// else by scanning them), then filtered, compared and applied as in the term-centric pass.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/text/text_characters.h"
#include "speech/asr/vocabulary/rescorer/vocabulary_rescorer.h"

namespace korvane::speech {

namespace {

using WordMatch = VocabularyRescorer::CandidateMatch;

double wordCentricLength(std::string_view text) {
    return static_cast<double>(characterCount(text));
}

// Merged words that are longer or shorter than the term count for less.
float wordCentricLengthFactor(std::string_view merged, std::string_view term) {
    const double a = wordCentricLength(merged);
    const double b = wordCentricLength(term);
    const double larger = std::max(a, b);
    return larger <= 0 ? 0.0f : static_cast<float>(std::sqrt(std::min(a, b) / larger));
}

std::string wordCentricPhrase(std::string_view word, const std::vector<std::string>& following,
                              std::size_t count) {
    std::string phrase(word);
    for (std::size_t i = 0; i < count; ++i) {
        phrase += ' ';
        phrase += following[i];
    }
    return phrase;
}

std::int64_t wordCentricWordCount(std::string_view text) {
    std::int64_t count = 0;
    bool inWord = false;
    for (char c : text) {
        const bool space = c == ' ';
        count += !space && !inWord;
        inWord = !space;
    }
    return count;
}

const std::vector<std::int64_t>* wordCentricTokenIds(const CustomVocabularyTerm& term) {
    const auto& ids = term.ctcTokenIds ? term.ctcTokenIds : term.tokenIds;
    return ids && !ids->empty() ? &*ids : nullptr;
}

}  // namespace

std::vector<VocabularyRescorer::CandidateMatch> VocabularyRescorer::findCandidates(
    std::string_view word, const std::vector<std::string>& following, float minSimilarity,
    float defaultMinSimilarity) const {
    std::vector<CandidateMatch> matches;
    if (word.empty())
        return matches;
    const auto add = [&](const CustomVocabularyTerm& term, float similarity, std::int64_t span) {
        if (similarity >= term.minSimilarity.value_or(defaultMinSimilarity))
            matches.push_back({term, similarity, span});
    };
    const std::size_t extra = std::min<std::size_t>(following.size(), 3);

    if (useBKTree && bkTree) {
        const double q = 1.0 - std::min(defaultMinSimilarity, minSimilarity);
        const auto radius = [&](std::string_view text, double floorLength, std::int64_t bound) {
            const double length = std::max(floorLength, wordCentricLength(text));
            return std::min(bound, static_cast<std::int64_t>(q * length));
        };
        for (const auto& hit : bkTree->search(word, radius(word, 3, bkTreeMaxDistance)))
            add(hit.term, similarity(word, hit.normalizedText), 1);
        if (extra >= 1) {
            const std::string merged = std::string(word) + following[0];
            for (const auto& hit : bkTree->search(merged, radius(merged, 3, bkTreeMaxDistance)))
                add(hit.term,
                    similarity(merged, hit.normalizedText) *
                        wordCentricLengthFactor(merged, hit.normalizedText),
                    2);
        }
        if (extra >= 2) {
            const std::string merged = std::string(word) + following[0] + following[1];
            if (characterCount(merged) > 5) {
                for (const auto& hit : bkTree->search(merged, radius(merged, 0, bkTreeMaxDistance)))
                    add(hit.term,
                        similarity(merged, hit.normalizedText) *
                            wordCentricLengthFactor(merged, hit.normalizedText),
                        3);
            }
        }
        for (std::size_t i = 2; extra >= 1 && i <= extra + 1; ++i) {
            const std::string phrase = wordCentricPhrase(word, following, i - 1);
            for (const auto& hit : bkTree->search(phrase, radius(phrase, 3, bkTreeMaxDistance + 1)))
                add(hit.term, similarity(phrase, hit.normalizedText), static_cast<std::int64_t>(i));
        }
    } else {
        for (const CustomVocabularyTerm& term : vocabulary.terms) {
            const std::string text = normalize(term.text);
            if (text.empty())
                continue;
            if (wordCentricWordCount(text) == 1) {
                add(term, similarity(word, text), 1);
                if (extra >= 1) {
                    const std::string merged = std::string(word) + following[0];
                    add(term, similarity(merged, text) * wordCentricLengthFactor(merged, text), 2);
                }
                if (extra >= 2) {
                    const std::string merged = std::string(word) + following[0] + following[1];
                    if (characterCount(merged) >= 6)
                        add(term, similarity(merged, text) * wordCentricLengthFactor(merged, text),
                            3);
                }
            } else {
                for (std::size_t i = 1; i <= extra; ++i)
                    add(term, similarity(wordCentricPhrase(word, following, i), text),
                        static_cast<std::int64_t>(i + 1));
            }
        }
    }
    std::stable_sort(matches.begin(), matches.end(), [](const auto& a, const auto& b) {
        if (a.similarity != b.similarity)
            return a.similarity > b.similarity;
        return a.spanLength > b.spanLength;
    });
    return matches;
}

VocabularyRescorer::RescoreOutput VocabularyRescorer::rescoreWordCentric(
    std::string_view transcript, const std::vector<WordTiming>& words,
    const CtcDPAlgorithm::LogProbMatrix& logProbs, EvidenceCollector* evidence,
    double frameDuration, float cbw, double margin, float minSimilarity) const {
    if (words.empty() || logProbs.empty())
        return {std::string(transcript), {}, false, {}};
    if (debugMode) {
        logger.debug("=== VocabularyRescorer (Constrained CTC - Word-Centric) ===");
        logger.debug("Words: {}, Frames: {}, Vocab: {}", words.size(), logProbs.size(),
                     vocabulary.terms.size());
        logger.debug("Frame duration: {:.4f}s", frameDuration);
        logger.debug("CBW: {}, Margin: {}s, MinSimilarity: {}", cbw, margin, minSimilarity);
        logger.debug("Mode: {}", useBKTree ? "BK-tree O(W × log V)" : "Linear scan O(W × V)");
    }
    const auto forms = vocabularyForms();
    float lookupFloor = minSimilarity;
    for (const CustomVocabularyTerm& term : vocabulary.terms)
        lookupFloor = std::min(lookupFloor, term.minSimilarity.value_or(minSimilarity));
    std::vector<std::string> normalized;
    normalized.reserve(words.size());
    for (const WordTiming& word : words)
        normalized.push_back(normalize(word.word));

    std::vector<PendingReplacement> pending;
    const auto wordCount = words.size();
    for (std::size_t k = 0; k < wordCount; ++k) {
        const std::string& w = normalized[k];
        if (w.empty())
            continue;
        std::vector<std::string> following;
        for (std::size_t j = k + 1; j < wordCount && j <= k + 3 && !normalized[j].empty(); ++j)
            following.push_back(normalized[j]);
        const auto matches = findCandidates(w, following, lookupFloor, minSimilarity);
        if (matches.empty())
            continue;
        if (debugMode) {
            std::string listed;
            for (std::size_t m = 0; m < std::min<std::size_t>(matches.size(), 5); ++m) {
                if (m > 0)
                    listed += ", ";
                listed += fmt::format("{}(sim={:.2f}, span={})", matches[m].term.text,
                                      matches[m].similarity, matches[m].spanLength);
            }
            logger.debug("  '{}' -> {} candidates: {}", privateValue(words[k].word), matches.size(),
                         privateValue(listed));
        }
        for (const CandidateMatch& match : matches) {
            const CustomVocabularyTerm& term = match.term;
            const auto span = static_cast<std::size_t>(match.spanLength);
            if (static_cast<std::int64_t>(characterCount(term.text)) < vocabulary.minTermLength)
                continue;
            const auto* ids = wordCentricTokenIds(term);
            if (!ids || k + span > wordCount)
                continue;
            std::string phrase = words[k].word;
            std::string p = w;
            for (std::size_t j = k + 1; j < k + span; ++j) {
                phrase += ' ' + words[j].word;
                p += ' ' + normalized[j];
            }
            if (p == normalize(term.text))
                continue;
            std::set<std::string, std::less<>> own;
            for (const auto& form : normalizedForms(term))
                own.insert(form.normalized);
            if (forms.contains(p) && !own.contains(p)) {
                if (debugMode)
                    logger.debug("  Skipping '{}': phrase '{}' matches another vocab term",
                                 privateValue(term.text), privateValue(phrase));
                continue;
            }
            float threshold = term.minSimilarity.value_or(minSimilarity);
            if (threshold <= 0.55f && span > 1)
                threshold = 0.55f;
            if (span == 1) {
                threshold = applyLengthRule(p, term.text, match.similarity, threshold);
                if (singleWordStopwords().contains(p)) {
                    if (debugMode)
                        logger.debug(
                            "    [STOPWORD] '{}' is a stopword, skipping replacement with '{}'",
                            privateValue(p), privateValue(term.text));
                    continue;
                }
            } else {
                const bool hasStopword = std::any_of(
                    normalized.begin() + static_cast<std::ptrdiff_t>(k),
                    normalized.begin() + static_cast<std::ptrdiff_t>(k + span),
                    [](const std::string& word) { return spanStopwords().contains(word); });
                if (hasStopword) {
                    threshold = std::max(threshold, 0.85f);
                    if (debugMode)
                        logger.debug(
                            "    [STOPWORD] span '{}' contains stopword, raising "
                            "threshold to {:.2f}",
                            privateValue(p), threshold);
                }
            }
            if (match.similarity < threshold)
                continue;
            CTCMatchCandidate candidate;
            candidate.origin = CandidateOrigin::wordCentric;
            candidate.originalPhrase = std::move(phrase);
            candidate.vocabTerm = term.text;
            candidate.vocabTokens = *ids;
            candidate.similarity = match.similarity;
            candidate.spanLength = match.spanLength;
            for (std::size_t j = k; j < k + span; ++j)
                candidate.spanIndices.push_back(static_cast<std::int64_t>(j));
            candidate.tokenRange = tokenRange(candidate.spanIndices, words);
            candidate.spanStartTime = words[k].startTime;
            candidate.spanEndTime = words[k + span - 1].endTime;
            CTCMatchResult result = compareCTC(candidate, logProbs, frameDuration, cbw, margin);
            const auto id = recordEvidence(candidate, result, evidence);
            if (result.shouldReplace) {
                const float similarity = candidate.similarity;
                pending.push_back({id, std::move(candidate), std::move(result), similarity});
            }
        }
    }
    return applyReplacements(std::move(pending), words, evidence);
}

}  // namespace korvane::speech
