// VocabularyRescorer's candidate evidence: one record per compared candidate, with where its
// words stand in the transcript and what became of it.

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "core/text/text_characters.h"
#include "speech/asr/vocabulary/rescorer/vocabulary_rescorer.h"

namespace korvane::speech {

namespace {

using EvidenceRange = VocabularyRescorer::IndexRange;
using EvidenceOutcome = VocabularyRescorer::LegacyApplicationOutcome;

constexpr std::array<char32_t, 6> kEvidenceOpeningQuotes{U'\u0022', U'\u201C', U'\u00AB',
                                                         U'\u2039', U'\u300C', U'\u300E'};
constexpr std::array<char32_t, 6> kEvidenceClosingQuotes{U'\u0022', U'\u201D', U'\u00BB',
                                                         U'\u203A', U'\u300D', U'\u300F'};
constexpr std::array<char32_t, 7> kEvidenceClausePunctuation{
    U'\u002E', U'\u002C', U'\u003B', U'\u2026', U'\u3002', U'\u3001', U'\uFF1B'};
constexpr std::array<char32_t, 14> kEvidenceWordSymbols{
    U'#', U'.', U'@', U'%', U'&', U'*', U'/', U'\\', U'_', U'-', U'`', U'\'', U'\u2019', U'^'};

template <std::size_t N>
bool evidenceIsOneOf(const std::array<char32_t, N>& set, char32_t c) {
    return std::find(set.begin(), set.end(), c) != set.end();
}

std::vector<char32_t> evidenceScalarsOf(std::string_view text) {
    std::vector<char32_t> scalars;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t at = 0; at < length;) {
        UChar32 c = 0;
        U8_NEXT(bytes, at, length, c);
        scalars.push_back(c < 0 ? U'\uFFFD' : static_cast<char32_t>(c));
    }
    return scalars;
}

bool evidenceIsLetterOrNumber(char32_t c) {
    const auto mask = U_GET_GC_MASK(static_cast<UChar32>(c));
    return (mask & (U_GC_L_MASK | U_GC_N_MASK)) != 0;
}

bool evidenceHoldsLetterOrNumber(std::string_view text) {
    const auto scalars = evidenceScalarsOf(text);
    return std::any_of(scalars.begin(), scalars.end(), evidenceIsLetterOrNumber);
}

// The character (grapheme cluster) of `text` that begins at `offset`, given the boundaries.
std::string_view evidenceCharacterAt(std::string_view text, const std::vector<std::size_t>& bounds,
                                     std::size_t index) {
    return text.substr(bounds[index], bounds[index + 1] - bounds[index]);
}

// Depth first from word `index` at byte `position`; stops once two placements are found.
void evidenceAlignWords(std::size_t index, std::size_t position,
                        std::vector<std::vector<EvidenceRange>>& paths,
                        std::vector<EvidenceRange>& current, const std::vector<std::string>& words,
                        std::string_view text) {
    if (paths.size() >= 2)
        return;
    if (index == words.size()) {
        if (!evidenceHoldsLetterOrNumber(text.substr(position)))
            paths.push_back(current);
        return;
    }
    const std::string& word = words[index];
    std::size_t from = position;
    while (paths.size() < 2) {
        const std::size_t found = text.find(word, from);
        if (found == std::string_view::npos)
            break;
        if (evidenceHoldsLetterOrNumber(text.substr(position, found - position)))
            break;
        current.push_back(
            {static_cast<std::int64_t>(found), static_cast<std::int64_t>(found + word.size())});
        evidenceAlignWords(index + 1, found + word.size(), paths, current, words, text);
        current.pop_back();
        // One character after the occurrence's start.
        const auto next = characterBoundaries(text.substr(found), 1);
        from = found + std::max<std::size_t>(1, next.back());
    }
}

std::optional<double> evidenceFiniteTime(double value) {
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

}  // namespace

std::string_view VocabularyRescorer::text(CandidateOrigin origin) {
    switch (origin) {
        case CandidateOrigin::wordCentric:
            return "wordCentric";
        case CandidateOrigin::termCentricSingleWord:
            return "termCentricSingleWord";
        case CandidateOrigin::termCentricMultiWord:
            return "termCentricMultiWord";
        case CandidateOrigin::spotterRescue:
            return "spotterRescue";
    }
    return "";
}

std::string_view VocabularyRescorer::text(LegacyApplicationOutcome outcome) {
    switch (outcome) {
        case EvidenceOutcome::applied:
            return "applied";
        case EvidenceOutcome::rejectedByComparison:
            return "rejectedByComparison";
        case EvidenceOutcome::unavailableEvidence:
            return "unavailableEvidence";
        case EvidenceOutcome::supersededByOverlap:
            return "supersededByOverlap";
    }
    return "";
}

std::optional<VocabularyRescorer::CandidateOrigin> VocabularyRescorer::candidateOriginFromText(
    std::string_view value) {
    for (auto origin : {CandidateOrigin::wordCentric, CandidateOrigin::termCentricSingleWord,
                        CandidateOrigin::termCentricMultiWord, CandidateOrigin::spotterRescue}) {
        if (text(origin) == value)
            return origin;
    }
    return std::nullopt;
}

std::optional<VocabularyRescorer::LegacyApplicationOutcome>
VocabularyRescorer::legacyOutcomeFromText(std::string_view value) {
    for (auto outcome :
         {EvidenceOutcome::applied, EvidenceOutcome::rejectedByComparison,
          EvidenceOutcome::unavailableEvidence, EvidenceOutcome::supersededByOverlap}) {
        if (text(outcome) == value)
            return outcome;
    }
    return std::nullopt;
}

VocabularyRescorer::CandidateEvidenceOutput VocabularyRescorer::candidateEvidence(
    std::string_view transcript, const std::vector<TokenTiming>& tokenTimings,
    const CtcDPAlgorithm::LogProbMatrix& logProbs, double frameDuration, float cbw, double margin,
    float minSimilarity) const {
    const auto words = wordTimings(tokenTimings);
    EvidenceCollector evidence;
    evidence.transcript = std::string(transcript);
    for (const WordTiming& word : words)
        evidence.words.push_back(word.word);
    evidence.wordRanges = wordUTF8Ranges(transcript, evidence.words);
    (void)runPass(transcript, words, logProbs, frameDuration, cbw, margin, minSimilarity,
                  &evidence);
    return {std::string(transcript), std::move(evidence.words), std::move(evidence.records)};
}

std::optional<std::int64_t> VocabularyRescorer::recordEvidence(const CTCMatchCandidate& candidate,
                                                               const CTCMatchResult& result,
                                                               EvidenceCollector* evidence) {
    if (!evidence)
        return std::nullopt;
    CandidateEvidence record;
    record.candidateID = static_cast<std::int64_t>(evidence->records.size());
    record.origin = candidate.origin;
    record.basePhrase = candidate.originalPhrase;
    record.canonicalTerm = candidate.vocabTerm;
    record.matchedAlias = candidate.matchedAlias;
    record.similarity = candidate.similarity;
    record.rawVocabularyCTCScore = result.rawVocabularyCTCScore;
    record.rawOriginalCTCScore = result.rawOriginalCTCScore;
    record.effectiveBoost = result.effectiveBoost;
    record.tokenRange = candidate.tokenRange;
    record.startTime = evidenceFiniteTime(candidate.spanStartTime);
    record.endTime = evidenceFiniteTime(candidate.spanEndTime);

    const auto& span = candidate.spanIndices;
    bool runs = !span.empty();
    for (std::size_t k = 1; runs && k < span.size(); ++k)
        runs = span[k] == span[k - 1] + 1;
    if (runs) {
        const std::int64_t first = span.front();
        const std::int64_t last = span.back();
        record.wordRange = {first, last + 1};
        const auto& ranges = evidence->wordRanges;
        const bool placed = first >= 0 && last + 1 <= static_cast<std::int64_t>(ranges.size()) &&
                            std::all_of(ranges.begin() + first, ranges.begin() + last + 1,
                                        [](const auto& range) { return range.has_value(); });
        if (placed) {
            const EvidenceRange bytes{ranges[static_cast<std::size_t>(first)]->lower,
                                      ranges[static_cast<std::size_t>(last)]->upper};
            const auto slice = substring(evidence->transcript, bytes);
            if (slice && normalize(*slice) == normalize(candidate.originalPhrase))
                record.baseTextUTF8Range = bytes;
        }
    }

    const bool performed = result.comparisonWasPerformed;
    const bool bothScores = result.rawVocabularyCTCScore && result.rawOriginalCTCScore;
    if (!bothScores && !performed) {
        record.comparisonPassed = false;
        record.legacyOutcome = EvidenceOutcome::unavailableEvidence;
        record.reason = evidenceReason(result.reason, false, false);
    } else {
        record.comparisonPassed = performed ? result.shouldReplace : false;
        record.legacyOutcome = record.comparisonPassed ? EvidenceOutcome::applied
                                                       : EvidenceOutcome::rejectedByComparison;
        if (!bothScores || !result.effectiveBoost)
            record.reason = evidenceReason(result.reason, performed, record.comparisonPassed);
        else
            record.reason = result.reason;
    }
    evidence->records.push_back(std::move(record));
    return evidence->records.back().candidateID;
}

std::string VocabularyRescorer::evidenceReason(std::string_view reason, bool comparisonPerformed,
                                               bool passed) {
    if (reason.find(" > ") == std::string_view::npos &&
        reason.find(" <= ") == std::string_view::npos)
        return std::string(reason);
    if (!comparisonPerformed)
        return "CTC comparison unavailable: required finite score evidence was missing";
    return std::string("CTC comparison ") + (passed ? "passed" : "rejected") +
           ": one or more finite diagnostic scores were unavailable";
}

void VocabularyRescorer::markEvidenceOutcomes(std::vector<CandidateEvidence>& records,
                                              const std::set<std::int64_t>& appliedIDs) {
    for (CandidateEvidence& record : records) {
        if (record.comparisonPassed)
            record.legacyOutcome = appliedIDs.contains(record.candidateID)
                                       ? EvidenceOutcome::applied
                                       : EvidenceOutcome::supersededByOverlap;
    }
}

std::vector<std::optional<VocabularyRescorer::IndexRange>> VocabularyRescorer::wordUTF8Ranges(
    std::string_view text, const std::vector<std::string>& words) {
    if (words.empty())
        return {};
    std::vector<std::optional<EvidenceRange>> ranges(words.size());
    if (std::any_of(words.begin(), words.end(), [](const auto& word) { return word.empty(); }))
        return ranges;
    std::vector<std::vector<EvidenceRange>> paths;
    std::vector<EvidenceRange> current;
    evidenceAlignWords(0, 0, paths, current, words, text);
    if (paths.size() != 1)
        return ranges;  // unplaceable or ambiguous
    for (std::size_t i = 0; i < words.size(); ++i)
        ranges[i] = coreUTF8Range(paths.front()[i], text);
    return ranges;
}

std::optional<VocabularyRescorer::IndexRange> VocabularyRescorer::coreUTF8Range(
    EvidenceRange placed, std::string_view text) {
    const auto slice = substring(text, placed);
    if (!slice)
        return std::nullopt;
    const auto bounds = characterBoundaries(*slice);
    std::size_t first = 0;
    std::size_t last = bounds.size() - 1;  // one past the last character
    const auto scalar = [&](std::size_t index) { return codePointAt(*slice, bounds[index]); };
    const auto single = [&](std::size_t index) {
        return bounds[index + 1] - bounds[index] == U8_LENGTH(static_cast<UChar32>(scalar(index)));
    };
    while (first < last && single(first) && evidenceIsOneOf(kEvidenceOpeningQuotes, scalar(first)))
        ++first;
    while (last > first && single(last - 1) &&
           (evidenceIsOneOf(kEvidenceClosingQuotes, scalar(last - 1)) ||
            evidenceIsOneOf(kEvidenceClausePunctuation, scalar(last - 1))))
        --last;
    if (first >= last)
        return std::nullopt;
    if (!isWordCharacter(evidenceCharacterAt(*slice, bounds, first)) ||
        !isWordCharacter(evidenceCharacterAt(*slice, bounds, last - 1)))
        return std::nullopt;
    return EvidenceRange{placed.lower + static_cast<std::int64_t>(bounds[first]),
                         placed.lower + static_cast<std::int64_t>(bounds[last])};
}

bool VocabularyRescorer::isWordCharacter(std::string_view character) {
    const auto scalars = evidenceScalarsOf(character);
    if (scalars.empty())
        return false;
    if (evidenceIsLetterOrNumber(scalars.front()))
        return true;
    if (scalars.size() == 1 && evidenceIsOneOf(kEvidenceWordSymbols, scalars.front()))
        return true;
    bool symbol = false;
    for (char32_t c : scalars) {
        const auto mask = U_GET_GC_MASK(static_cast<UChar32>(c));
        if ((mask & (U_GC_SM_MASK | U_GC_SC_MASK)) != 0)
            symbol = true;
        else if ((mask & U_GC_M_MASK) == 0)
            return false;
    }
    return symbol;
}

std::optional<std::string_view> VocabularyRescorer::substring(std::string_view text,
                                                              EvidenceRange utf8Range) {
    const auto size = static_cast<std::int64_t>(text.size());
    if (utf8Range.lower < 0 || utf8Range.upper < utf8Range.lower || utf8Range.upper > size)
        return std::nullopt;
    const auto bounds = characterBoundaries(text);
    const auto onBoundary = [&](std::int64_t offset) {
        return std::binary_search(bounds.begin(), bounds.end(), static_cast<std::size_t>(offset));
    };
    if (!onBoundary(utf8Range.lower) || !onBoundary(utf8Range.upper))
        return std::nullopt;
    return text.substr(static_cast<std::size_t>(utf8Range.lower),
                       static_cast<std::size_t>(utf8Range.upper - utf8Range.lower));
}

}  // namespace korvane::speech
