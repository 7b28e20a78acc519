// VocabularyRescorer's term-centric pass: for each term, the spans of recognised words that are
// spelled like it, and afterwards the rescue of terms the keyword spotter hears.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/text/text_characters.h"
#include "speech/asr/vocabulary/rescorer/vocabulary_rescorer.h"

namespace korvane::speech {

namespace {

using Forms = std::vector<VocabularyRescorer::NormalizedForm>;
using FormSet = std::set<std::string, std::less<>>;

struct BestForm {
    float similarity = 0;
    std::optional<std::string> alias;
};

// The form most like `text` (from 0; only a strictly higher similarity replaces).
BestForm rescorerBestForm(std::string_view text, const Forms& forms, BestForm best = BestForm{}) {
    for (const auto& form : forms) {
        const float similarity = VocabularyRescorer::similarity(text, form.normalized);
        if (similarity > best.similarity)
            best = {similarity, form.matchedAlias};
    }
    return best;
}

bool rescorerAnyFormAtLeast(std::string_view text, const Forms& forms, float floor) {
    return std::any_of(forms.begin(), forms.end(), [&](const auto& form) {
        return VocabularyRescorer::similarity(text, form.normalized) >= floor;
    });
}

// In the vocabulary's forms but not among this term's own.
bool rescorerBelongsToOtherTerm(std::string_view phrase, const FormSet& vocabularyForms,
                                const FormSet& own) {
    return vocabularyForms.contains(phrase) && !own.contains(phrase);
}

std::string rescorerJoined(const std::vector<std::string>& texts, std::size_t from,
                           std::size_t count) {
    std::string joined;
    for (std::size_t i = from; i < from + count; ++i) {
        if (i > from)
            joined += ' ';
        joined += texts[i];
    }
    return joined;
}

std::vector<std::int64_t> rescorerIndices(std::int64_t from, std::int64_t count) {
    std::vector<std::int64_t> indices(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i)
        indices[static_cast<std::size_t>(i)] = from + i;
    return indices;
}

const std::vector<std::int64_t>* rescorerTokenIds(const CustomVocabularyTerm& term) {
    const auto& ids = term.ctcTokenIds ? term.ctcTokenIds : term.tokenIds;
    return ids && !ids->empty() ? &*ids : nullptr;
}

}  // namespace

std::optional<VocabularyRescorer::IndexRange> VocabularyRescorer::tokenRange(
    const std::vector<std::int64_t>& wordIndices, const std::vector<WordTiming>& words) {
    const auto inside = [&](std::int64_t i) {
        return i >= 0 && i < static_cast<std::int64_t>(words.size());
    };
    if (wordIndices.empty() || !std::all_of(wordIndices.begin(), wordIndices.end(), inside))
        return std::nullopt;
    auto range = words[static_cast<std::size_t>(wordIndices.front())].tokenRange;
    if (!range)
        return std::nullopt;
    for (std::size_t k = 1; k < wordIndices.size(); ++k) {
        if (wordIndices[k] != wordIndices[k - 1] + 1)
            return std::nullopt;
        const auto& next = words[static_cast<std::size_t>(wordIndices[k])].tokenRange;
        if (!next || next->lower != range->upper)
            return std::nullopt;
        range->upper = next->upper;
    }
    return range;
}

std::optional<std::pair<std::int64_t, double>> VocabularyRescorer::nearestWord(
    double centre, const std::vector<WordTiming>& words) {
    std::optional<std::pair<std::int64_t, double>> nearest;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const double distance = std::fabs((words[i].startTime + words[i].endTime) / 2.0 - centre);
        if (!nearest || distance < nearest->second)
            nearest = {static_cast<std::int64_t>(i), distance};
    }
    return nearest;
}

std::vector<std::int64_t> VocabularyRescorer::wordIndices(
    double start, double end, const std::vector<WordTiming>& words) const {
    if (words.empty() || start >= end)
        return {};
    std::vector<std::int64_t> indices;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i].endTime < start)
            continue;
        if (words[i].startTime > end)
            break;
        const auto index = static_cast<std::int64_t>(i);
        // Only the leading run of consecutive words counts.
        if (!indices.empty() && index != indices.back() + 1)
            break;
        indices.push_back(index);
    }
    if (!indices.empty())
        return indices;
    const auto nearest = nearestWord((start + end) / 2.0, words);
    const std::string& word = words[static_cast<std::size_t>(nearest->first)].word;
    if (nearest->second <= 0.5) {
        if (debugMode)
            logger.debug(
                "  [SPOTTER-RESCUE] detection {:.2f}–{:.2f}s overlaps no word; using nearest '{}' "
                "({:.2f}s away)",
                start, end, privateValue(word), nearest->second);
        return {nearest->first};
    }
    if (debugMode)
        logger.debug(
            "  [SPOTTER-RESCUE] detection {:.2f}–{:.2f}s overlaps no word; nearest '{}' is "
            "{:.2f}s away (> {:.2f}s), skipped",
            start, end, privateValue(word), nearest->second, 0.5);
    return {};
}

VocabularyRescorer::RescoreOutput VocabularyRescorer::rescoreTermCentric(
    std::string_view transcript, const std::vector<WordTiming>& words,
    const CtcDPAlgorithm::LogProbMatrix& logProbs, double frameDuration, float cbw, double margin,
    float minSimilarity, EvidenceCollector* evidence) const {
    if (words.empty() || logProbs.empty())
        return {std::string(transcript), {}, false, {}};
    if (debugMode) {
        logger.debug("=== VocabularyRescorer (Constrained CTC - Term-Centric) ===");
        logger.debug("Words: {}, Frames: {}", words.size(), logProbs.size());
        logger.debug("Frame duration: {:.4f}s", frameDuration);
        logger.debug("CBW: {}, Margin: {}s, MinSimilarity: {}", cbw, margin, minSimilarity);
    }
    const FormSet forms = vocabularyForms();
    std::vector<std::string> texts, normalized;
    for (const WordTiming& word : words) {
        texts.push_back(word.word);
        normalized.push_back(normalize(word.word));
    }
    const auto wordCount = static_cast<std::int64_t>(words.size());
    std::vector<PendingReplacement> pending;
    const auto evaluate = [&](CTCMatchCandidate candidate) {
        candidate.tokenRange = tokenRange(candidate.spanIndices, words);
        candidate.spanStartTime =
            words[static_cast<std::size_t>(candidate.spanIndices.front())].startTime;
        candidate.spanEndTime =
            words[static_cast<std::size_t>(candidate.spanIndices.back())].endTime;
        CTCMatchResult result = compareCTC(candidate, logProbs, frameDuration, cbw, margin);
        const auto id = recordEvidence(candidate, result, evidence);
        if (result.shouldReplace) {
            const float similarity = candidate.similarity;
            pending.push_back({id, std::move(candidate), std::move(result), similarity});
        }
    };

    for (const CustomVocabularyTerm& term : vocabulary.terms) {
        const auto characters = static_cast<std::int64_t>(characterCount(term.text));
        if (characters < vocabulary.minTermLength) {
            if (debugMode)
                logger.debug("  Skipping '{}': too short ({} < {} chars)", privateValue(term.text),
                             characters, vocabulary.minTermLength);
            continue;
        }
        const auto* ids = rescorerTokenIds(term);
        if (!ids)
            continue;
        const Forms termForms = normalizedForms(term);
        if (termForms.empty())
            continue;
        const std::string canonical = normalize(term.text);
        FormSet own;
        Forms multiWord, singleWord;
        for (const auto& form : termForms) {
            own.insert(form.normalized);
            (form.wordCount > 1 ? multiWord : singleWord).push_back(form);
        }
        const float floor = term.minSimilarity.value_or(minSimilarity);
        const auto candidateFor = [&](CandidateOrigin origin, std::string phrase,
                                      const BestForm& best, std::int64_t from, std::int64_t span) {
            CTCMatchCandidate candidate;
            candidate.origin = origin;
            candidate.originalPhrase = std::move(phrase);
            candidate.vocabTerm = term.text;
            candidate.matchedAlias = best.alias;
            candidate.vocabTokens = *ids;
            candidate.similarity = best.similarity;
            candidate.spanLength = span;
            candidate.spanIndices = rescorerIndices(from, span);
            return candidate;
        };

        if (!multiWord.empty()) {
            std::int64_t smallest = multiWord.front().wordCount, largest = smallest;
            for (const auto& form : multiWord) {
                smallest = std::min(smallest, form.wordCount);
                largest = std::max(largest, form.wordCount);
            }
            const std::int64_t lo = std::max<std::int64_t>(2, smallest);
            const std::int64_t hi = std::min<std::int64_t>(4, largest + 1);
            // Forms of five words or more cannot be matched: the whole term is left out.
            if (lo > hi)
                continue;
            for (std::int64_t length = lo; wordCount >= lo && length <= std::min(hi, wordCount);
                 ++length) {
                for (std::int64_t i = 0; i + length <= wordCount; ++i) {
                    std::string phrase = rescorerJoined(texts, static_cast<std::size_t>(i),
                                                        static_cast<std::size_t>(length));
                    const std::string p = normalize(phrase);
                    if (p.empty() || p == canonical)
                        continue;
                    const BestForm best = rescorerBestForm(p, multiWord);
                    if (rescorerBelongsToOtherTerm(p, forms, own)) {
                        if (debugMode)
                            logger.debug(
                                "  [MULTI] Skipping '{}': phrase '{}' matches another "
                                "vocab term",
                                privateValue(term.text), privateValue(phrase));
                        continue;
                    }
                    const float threshold = floor <= 0.55f ? 0.55f : floor;
                    if (best.similarity < threshold)
                        continue;
                    evaluate(candidateFor(CandidateOrigin::termCentricMultiWord, std::move(phrase),
                                          best, i, length));
                }
            }
        }

        const auto termCharacters = characterCount(term.text);
        for (std::int64_t k = 0; k < wordCount; ++k) {
            const std::string& w = normalized[static_cast<std::size_t>(k)];
            if (w.empty() || w == canonical)
                continue;
            if (rescorerBelongsToOtherTerm(w, forms, own)) {
                if (debugMode)
                    logger.debug("  Skipping '{}': word '{}' matches another vocab term",
                                 privateValue(term.text),
                                 privateValue(texts[static_cast<std::size_t>(k)]));
                continue;
            }
            BestForm best = rescorerBestForm(w, singleWord);
            std::int64_t span = 1;
            const std::string* u =
                k + 1 < wordCount ? &normalized[static_cast<std::size_t>(k + 1)] : nullptr;
            const std::string* z =
                k + 2 < wordCount ? &normalized[static_cast<std::size_t>(k + 2)] : nullptr;
            if (u && !u->empty()) {
                const bool uIsForm = rescorerAnyFormAtLeast(*u, singleWord, 0.9f);
                if (termCharacters >= 4 && !uIsForm) {
                    const BestForm merged = rescorerBestForm(w + *u, singleWord, best);
                    if (merged.similarity > best.similarity) {
                        best = merged;
                        span = 2;
                    }
                }
                if (z && !z->empty() && termCharacters >= 8 && !uIsForm &&
                    !rescorerAnyFormAtLeast(*z, singleWord, 0.9f)) {
                    const BestForm merged = rescorerBestForm(w + *u + *z, singleWord, best);
                    if (merged.similarity > best.similarity) {
                        best = merged;
                        span = 3;
                    }
                }
            }
            float threshold = floor <= 0.55f && span > 1 ? 0.55f : floor;
            if (span == 1) {
                threshold = applyLengthRule(w, term.text, best.similarity, threshold);
                if (singleWordStopwords().contains(w)) {
                    if (debugMode)
                        logger.debug(
                            "    [STOPWORD] '{}' is a stopword, skipping replacement with '{}'",
                            privateValue(w), privateValue(term.text));
                    continue;
                }
            } else {
                const bool hasStopword = std::any_of(
                    normalized.begin() + k, normalized.begin() + k + span,
                    [](const std::string& word) { return spanStopwords().contains(word); });
                if (hasStopword) {
                    threshold = std::max(threshold, 0.85f);
                    if (debugMode)
                        logger.debug(
                            "    [STOPWORD] span '{}' contains stopword, raising "
                            "threshold to {:.2f}",
                            privateValue(rescorerJoined(normalized, static_cast<std::size_t>(k),
                                                        static_cast<std::size_t>(span))),
                            threshold);
                }
            }
            if (best.similarity < threshold)
                continue;
            evaluate(candidateFor(
                CandidateOrigin::termCentricSingleWord,
                rescorerJoined(texts, static_cast<std::size_t>(k), static_cast<std::size_t>(span)),
                best, k, span));
        }
    }

    if (config.spotterRescueEnabled && static_cast<std::int64_t>(vocabulary.terms.size()) <= 10)
        spotterRescue(words, logProbs, forms, pending, frameDuration, cbw, margin, evidence);
    return applyReplacements(std::move(pending), words, evidence);
}

void VocabularyRescorer::spotterRescue(const std::vector<WordTiming>& words,
                                       const CtcDPAlgorithm::LogProbMatrix& logProbs,
                                       const FormSet& vocabularyForms,
                                       std::vector<PendingReplacement>& pending,
                                       double frameDuration, float cbw, double margin,
                                       EvidenceCollector* evidence) const {
    auto detections = spotter.spotKeywords(logProbs, frameDuration, vocabulary, -10.0f).detections;
    if (detections.empty())
        return;
    std::stable_sort(detections.begin(), detections.end(),
                     [](const auto& a, const auto& b) { return a.score > b.score; });
    std::set<std::string, std::less<>> seen;
    for (const auto& detection : detections) {
        const CustomVocabularyTerm& term = detection.term;
        if (static_cast<std::int64_t>(characterCount(term.text)) < vocabulary.minTermLength)
            continue;
        const auto indices = wordIndices(detection.startTime, detection.endTime, words);
        if (indices.empty() || indices.size() > 4)
            continue;
        if (!seen.insert(
                     fmt::format("{}:{}:{}", term.textLowercased, indices.front(), indices.size()))
                 .second)
            continue;
        std::vector<std::string> texts, normalized;
        for (const std::int64_t i : indices) {
            texts.push_back(words[static_cast<std::size_t>(i)].word);
            normalized.push_back(normalize(texts.back()));
        }
        std::string phrase = rescorerJoined(texts, 0, texts.size());
        const std::string p = normalize(phrase);
        const Forms termForms = normalizedForms(term);
        FormSet own;
        for (const auto& form : termForms)
            own.insert(form.normalized);
        if (rescorerBelongsToOtherTerm(p, vocabularyForms, own) || p == normalize(term.text) ||
            own.contains(p))
            continue;
        const auto* ids = rescorerTokenIds(term);
        if (!ids)
            continue;
        const auto isStopword = [](const std::string& word) {
            return singleWordStopwords().contains(word);
        };
        if (indices.size() == 1 ? isStopword(normalized.front())
                                : std::all_of(normalized.begin(), normalized.end(), isStopword))
            continue;
        const BestForm best = rescorerBestForm(p, termForms);
        const float floor =
            std::max(indices.size() == 1 ? config.spotterRescueMinSimilarity
                                         : config.spotterRescueMultiWordMinSimilarity,
                     term.minSimilarity.value_or(0.0f));
        if (best.similarity < floor) {
            if (debugMode)
                logger.debug(
                    "  [SPOTTER-RESCUE] Skipping '{}' over '{}': similarity {:.2f} < "
                    "floor {:.2f} (span={})",
                    privateValue(term.text), privateValue(phrase), best.similarity, floor,
                    indices.size());
            continue;
        }
        CTCMatchCandidate candidate;
        candidate.origin = CandidateOrigin::spotterRescue;
        candidate.originalPhrase = phrase;
        candidate.vocabTerm = term.text;
        candidate.matchedAlias = best.alias;
        candidate.vocabTokens = *ids;
        candidate.similarity = best.similarity;
        candidate.spanLength = static_cast<std::int64_t>(indices.size());
        candidate.spanIndices = indices;
        candidate.tokenRange = tokenRange(indices, words);
        candidate.spanStartTime = words[static_cast<std::size_t>(indices.front())].startTime;
        candidate.spanEndTime = words[static_cast<std::size_t>(indices.back())].endTime;
        CTCMatchResult result = compareCTC(candidate, logProbs, frameDuration, cbw, margin);
        const auto id = recordEvidence(candidate, result, evidence);
        if (!result.shouldReplace)
            continue;
        if (debugMode)
            logger.debug("  [SPOTTER-RESCUE] '{}' → '{}' spotter={:.2f}, sim={:.2f}",
                         privateValue(phrase), privateValue(term.text), detection.score,
                         best.similarity);
        pending.push_back({id, std::move(candidate), std::move(result), best.similarity});
    }
}

}  // namespace korvane::speech
