#pragma once

// VocabularyRescorer: corrects a finished transcript against the user's vocabulary. Spans of
// recognised words whose spelling resembles a term become candidates (the term-centric search,
// vocabulary_rescorer_search.cpp, and a rescue over the terms the keyword spotter hears); the
// CTC log-probabilities of the same audio then decide for each candidate whether the term
// explains its frames better than the recognised words, by more than a boost
// (vocabulary_rescorer_comparison.cpp); the winners are applied without overlaps and the text is
// rebuilt from the words, joined by single spaces.
//
// A plain value: copies share the read-only tokenizer; every pass is a pure function of the
// rescorer and its arguments, so passes may run at once from any threads. Diagnostic lines go
// to the "VocabularyRescorer" category at debug level, only in debug mode, transcript words and
// terms as private values. A rescorer without a tokenizer still runs and replaces nothing.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "speech/app_logger.h"
#include "speech/asr/asr_result.h"
#include "speech/asr/vocabulary/bk_tree.h"
#include "speech/asr/vocabulary/ctc_keyword_spotter.h"
#include "speech/asr/vocabulary/ctc_tokenizer.h"
#include "speech/asr/vocabulary/custom_vocabulary_context.h"
#include "speech/environment.h"

namespace korvane::speech {

struct VocabularyRescorer {
    struct Config {
        bool useAdaptiveThresholds = true;
        std::int64_t referenceTokenCount = 3;
        std::int64_t shortTermCbwTaperPivot = 1;
        float shortTermCbwTaperExponent = 2.0f;
        float spotterRescueMinSimilarity = 0.0f;
        float spotterRescueMultiWordMinSimilarity = 0.0f;
        bool spotterRescueEnabled = true;

        // The tuning values of the environment (context_biasing_constants.h), fallbacks where
        // unset or unparsable.
        static Config fromEnvironment(const Environment& environment);
        // fromEnvironment() of the process, computed once on first use and kept.
        static const Config& defaultConfig();

        // The boost of a term of `tokenCount` tokens: `cbw` as it is without adaptive thresholds;
        // below a pivot above 1, cbw x (max(n, 1) / pivot) ^ exponent; above the reference count,
        // cbw x (1 + 0.3 x log2(n / reference)): 12 tokens get 1.6 x cbw by default.
        float effectiveBoost(std::int64_t tokenCount, float cbw) const;

        bool operator==(const Config&) const = default;
    };

    // Half-open range of indices [lower, upper).
    struct IndexRange {
        std::int64_t lower = 0;
        std::int64_t upper = 0;
        bool operator==(const IndexRange&) const = default;
    };

    struct WordTiming {
        std::string word;
        double startTime = 0;
        double endTime = 0;
        // The indices of its tokens in the token timings; none when a skipped token lay inside.
        std::optional<IndexRange> tokenRange;
        bool operator==(const WordTiming&) const = default;
    };

    enum class CandidateOrigin {
        wordCentric,
        termCentricSingleWord,
        termCentricMultiWord,
        spotterRescue
    };
    // What became of a candidate that reached the comparison.
    enum class LegacyApplicationOutcome {
        applied,
        rejectedByComparison,
        unavailableEvidence,
        supersededByOverlap
    };
    // "wordCentric", "applied", ...: each case's own name, and back.
    static std::string_view text(CandidateOrigin origin);
    static std::string_view text(LegacyApplicationOutcome outcome);
    static std::optional<CandidateOrigin> candidateOriginFromText(std::string_view text);
    static std::optional<LegacyApplicationOutcome> legacyOutcomeFromText(std::string_view text);

    struct CTCMatchCandidate {
        CandidateOrigin origin = CandidateOrigin::termCentricSingleWord;
        // The span's words as recognised, joined by single spaces.
        std::string originalPhrase;
        // The term's canonical text.
        std::string vocabTerm;
        std::optional<std::string> matchedAlias;
        std::vector<std::int64_t> vocabTokens;
        float similarity = 0;
        std::int64_t spanLength = 0;
        std::vector<std::int64_t> spanIndices;
        std::optional<IndexRange> tokenRange;
        double spanStartTime = 0;
        double spanEndTime = 0;
        bool operator==(const CTCMatchCandidate&) const = default;
    };

    struct CTCMatchResult {
        bool shouldReplace = false;
        bool comparisonWasPerformed = false;
        float originalScore = 0;
        float boostedVocabScore = 0;
        // Each present only when finite.
        std::optional<float> rawVocabularyCTCScore;
        std::optional<float> rawOriginalCTCScore;
        std::optional<float> effectiveBoost;
        std::string replacement;
        std::string reason;
        bool operator==(const CTCMatchResult&) const = default;
    };

    struct PendingReplacement {
        std::optional<std::int64_t> candidateID;
        CTCMatchCandidate candidate;
        CTCMatchResult result;
        float similarity = 0;

        // Similarity in buckets of 0.05 (rounded half away from zero), higher first; then the
        // shorter span; then the higher similarity.
        static bool isOrderedBefore(const PendingReplacement& a, const PendingReplacement& b);
    };

    struct RescoringResult {
        std::string originalWord;
        float originalScore = 0;
        std::optional<std::string> replacementWord;
        std::optional<float> replacementScore;
        bool shouldReplace = false;
        std::string reason;
        bool operator==(const RescoringResult&) const = default;
    };

    struct RescoreOutput {
        std::string text;
        // In acceptance order.
        std::vector<RescoringResult> replacements;
        bool wasModified = false;
        // Always empty from the rescorer; a caller may fill it.
        std::vector<std::string> detectedTerms;
        bool operator==(const RescoreOutput&) const = default;
    };

    // One candidate as the comparison judged it, for callers that show or audit the decisions.
    struct CandidateEvidence {
        // Its position in the pass's list, from 0.
        std::int64_t candidateID = 0;
        CandidateOrigin origin = CandidateOrigin::termCentricSingleWord;
        std::string basePhrase;
        std::string canonicalTerm;
        std::optional<std::string> matchedAlias;
        float similarity = 0;
        std::optional<float> rawVocabularyCTCScore;
        std::optional<float> rawOriginalCTCScore;
        std::optional<float> effectiveBoost;
        // The span's words; 0..<0 when they do not run without gaps.
        IndexRange wordRange;
        std::optional<IndexRange> tokenRange;
        // Byte offsets of the span's words in the transcript, when they could be placed.
        std::optional<IndexRange> baseTextUTF8Range;
        std::optional<double> startTime;
        std::optional<double> endTime;
        bool comparisonPassed = false;
        LegacyApplicationOutcome legacyOutcome = LegacyApplicationOutcome::unavailableEvidence;
        std::string reason;
        bool operator==(const CandidateEvidence&) const = default;
    };

    struct CandidateEvidenceOutput {
        std::string baseText;
        std::vector<std::string> baseWords;
        // In recording order.
        std::vector<CandidateEvidence> candidates;
        bool operator==(const CandidateEvidenceOutput&) const = default;
    };

    // What a pass collects while evidence is asked for; a pass given none collects nothing.
    struct EvidenceCollector {
        std::string transcript;
        std::vector<std::string> words;
        std::vector<std::optional<IndexRange>> wordRanges;
        std::vector<CandidateEvidence> records;
    };

    // A term the word-centric lookup found for a word and its following words.
    struct CandidateMatch {
        CustomVocabularyTerm term;
        float similarity = 0;
        std::int64_t spanLength = 1;
        bool operator==(const CandidateMatch&) const = default;
    };

    struct NormalizedForm {
        std::string normalized;
        std::int64_t wordCount = 0;
        // Absent for the canonical text.
        std::optional<std::string> matchedAlias;
        bool operator==(const NormalizedForm&) const = default;
    };

    // The fields as given; the logger of "VocabularyRescorer", debug off.
    VocabularyRescorer(CtcKeywordSpotter spotter, CustomVocabularyContext vocabulary,
                       std::shared_ptr<const CtcTokenizer> ctcTokenizer, Config config);

    AppLogger logger{"VocabularyRescorer"};
    CtcKeywordSpotter spotter;
    CustomVocabularyContext vocabulary;
    std::shared_ptr<const CtcTokenizer> ctcTokenizer;
    bool debugMode = false;
    // The word-centric pass in place of the term-centric one; it searches `bkTree` when there is
    // one, else scans the terms.
    bool useBKTree = false;
    std::optional<BKTree> bkTree;
    // The largest edit-distance radius of a tree search (phrases one more).
    std::int64_t bkTreeMaxDistance = 3;
    Config config;

    // The tokenizer loaded from `ctcModelDirectory` (none: CtcTokenizer::defaultModelDirectory());
    // its failure is passed on. Debug off.
    static Result<VocabularyRescorer> create(
        CtcKeywordSpotter spotter, CustomVocabularyContext vocabulary, Config config,
        const std::optional<std::filesystem::path>& ctcModelDirectory = std::nullopt);

    // Words from token pieces: a piece starting with "▁" or a space starts a word; "", "<blank>"
    // and "<pad>" are skipped (a word with one inside has no token range); words are trimmed of
    // spaces and tabs and dropped when empty. "▁new", "▁york", "er" give new and yorker.
    static std::vector<WordTiming> wordTimings(const std::vector<TokenTiming>& tokenTimings);

    // The word timings of the tokens, then the word-centric pass when `useBKTree` is set, else
    // the term-centric pass. The frame duration must be positive and the times finite.
    RescoreOutput rescore(std::string_view transcript, const std::vector<TokenTiming>& tokenTimings,
                          const CtcDPAlgorithm::LogProbMatrix& logProbs, double frameDuration,
                          float cbw, double margin, float minSimilarity) const;

    // The same pass with every candidate that reached the comparison reported (the pass's own
    // output is not returned).
    CandidateEvidenceOutput candidateEvidence(std::string_view transcript,
                                              const std::vector<TokenTiming>& tokenTimings,
                                              const CtcDPAlgorithm::LogProbMatrix& logProbs,
                                              double frameDuration, float cbw, double margin,
                                              float minSimilarity) const;

    // For each term: multi-word spans, then single words (merged with one or two following
    // words for long terms); then, for at most 10 terms, the spotter's rescue; then the winners
    // applied. No words or no frames: the transcript unchanged. With a collector, every compared
    // candidate is recorded there.
    RescoreOutput rescoreTermCentric(std::string_view transcript,
                                     const std::vector<WordTiming>& words,
                                     const CtcDPAlgorithm::LogProbMatrix& logProbs,
                                     double frameDuration, float cbw, double margin,
                                     float minSimilarity,
                                     EvidenceCollector* evidence = nullptr) const;

    // The word-centric pass, or the term-centric one.
    RescoreOutput runPass(std::string_view transcript, const std::vector<WordTiming>& words,
                          const CtcDPAlgorithm::LogProbMatrix& logProbs, double frameDuration,
                          float cbw, double margin, float minSimilarity,
                          EvidenceCollector* evidence) const;

    // --- Word-centric pass (vocabulary_rescorer_word_centric.cpp) ---

    // The terms that resemble a normalised word alone and merged with or followed by up to three
    // following words (normalised, none empty), each at its own threshold (the term's minimum
    // similarity, else `defaultMinSimilarity`): through the tree when the pass uses one, else by
    // scanning the terms' canonical texts. Highest similarity first, then the longer span.
    std::vector<CandidateMatch> findCandidates(std::string_view word,
                                               const std::vector<std::string>& following,
                                               float minSimilarity,
                                               float defaultMinSimilarity) const;
    // For each word, its matches through the filters of the term-centric pass, compared and
    // applied; no spotter rescue. No words or no frames: the transcript unchanged.
    RescoreOutput rescoreWordCentric(std::string_view transcript,
                                     const std::vector<WordTiming>& words,
                                     const CtcDPAlgorithm::LogProbMatrix& logProbs,
                                     EvidenceCollector* evidence, double frameDuration, float cbw,
                                     double margin, float minSimilarity) const;

    // --- Evidence (vocabulary_rescorer_evidence.cpp) ---

    // Records one compared candidate; its id, or none when nothing is collected.
    static std::optional<std::int64_t> recordEvidence(const CTCMatchCandidate& candidate,
                                                      const CTCMatchResult& result,
                                                      EvidenceCollector* evidence);
    // A comparison's reason that quotes scores ("... > ..." or "... <= ...") told in words when
    // a score was missing; any other reason as it is.
    static std::string evidenceReason(std::string_view reason, bool comparisonPerformed,
                                      bool passed);
    // Passed records become applied when their id was applied, else superseded by an overlap.
    static void markEvidenceOutcomes(std::vector<CandidateEvidence>& records,
                                     const std::set<std::int64_t>& appliedIDs);
    // Where each word stands in `text` (its core, without quotes and clause punctuation), when
    // the words can be placed in order in exactly one way with nothing but non-letters and
    // non-numbers between them; else no range for any word.
    static std::vector<std::optional<IndexRange>> wordUTF8Ranges(
        std::string_view text, const std::vector<std::string>& words);
    // The placed word without opening quotes before and closing quotes or clause punctuation
    // after; none when nothing is left or it does not begin and end with a word character.
    static std::optional<IndexRange> coreUTF8Range(IndexRange placed, std::string_view text);
    // A letter or number; one of # . @ % & * / \ _ - ` ' ’ ^; or marks with math or currency
    // symbols (at least one symbol). `character` is one user-perceived character.
    static bool isWordCharacter(std::string_view character);
    // The bytes [lower, upper) of `text` when both offsets lie on character boundaries inside it.
    static std::optional<std::string_view> substring(std::string_view text, IndexRange utf8Range);

    // --- Spelling (vocabulary_rescorer_spelling.cpp) ---

    // Lower-cased; letters, marks, numbers, "'" and "-" kept; tabs, line feeds and spaces one
    // space; everything else dropped ("hello,world" is helloworld); trimmed.
    static std::string normalize(std::string_view text);
    // 1 - edit distance / longer length over lower-cased user-perceived characters; 1 for two
    // empty texts.
    static float similarity(std::string_view a, std::string_view b);
    // The normalised canonical text, then each alias, empty and repeated forms dropped.
    static std::vector<NormalizedForm> normalizedForms(std::string_view text,
                                                       const std::vector<std::string>& aliases);
    // The aliases of every vocabulary entry spelled like the term (lower-cased), in order.
    std::vector<NormalizedForm> normalizedForms(const CustomVocabularyTerm& term) const;
    // Every normalised text and alias of the vocabulary.
    std::set<std::string, std::less<>> vocabularyForms() const;
    // A single word under 3/4 of the term's length and at most 4 characters needs 0.8.
    float applyLengthRule(std::string_view word, std::string_view term, float similarity,
                          float threshold) const;
    static const std::set<std::string, std::less<>>& spanStopwords();
    static const std::set<std::string, std::less<>>& singleWordStopwords();

    // --- Search helpers (vocabulary_rescorer_search.cpp) ---

    // The tokens of consecutive words whose token ranges follow one another, else none.
    static std::optional<IndexRange> tokenRange(const std::vector<std::int64_t>& wordIndices,
                                                const std::vector<WordTiming>& words);
    // The leading run of words overlapping [start, end]; with none, the word whose centre is
    // within 0.5 s of the span's centre.
    std::vector<std::int64_t> wordIndices(double start, double end,
                                          const std::vector<WordTiming>& words) const;
    // The word whose centre is nearest to `centre` (the earlier on ties) and its distance.
    static std::optional<std::pair<std::int64_t, double>> nearestWord(
        double centre, const std::vector<WordTiming>& words);
    // Candidates for the terms the spotter hears where no spelling matched.
    void spotterRescue(const std::vector<WordTiming>& words,
                       const CtcDPAlgorithm::LogProbMatrix& logProbs,
                       const std::set<std::string, std::less<>>& vocabularyForms,
                       std::vector<PendingReplacement>& pending, double frameDuration, float cbw,
                       double margin, EvidenceCollector* evidence = nullptr) const;

    // --- Comparison and application (vocabulary_rescorer_comparison.cpp) ---

    // The term's tokens (or its own spelling's, when they score higher) against the recognised
    // words' tokens in the span's frames widened by the margin: replace when the term's score
    // plus the boost beats the words' strictly.
    CTCMatchResult compareCTC(const CTCMatchCandidate& candidate,
                              const CtcDPAlgorithm::LogProbMatrix& logProbs, double frameDuration,
                              float cbw, double margin) const;
    // The term with an upper-case first letter when the recognised word starts with one and the
    // term with a lower-case one; else the term as written.
    static std::string matchLeadingCase(std::string_view word, std::string_view term);
    // The pending replacements in priority order, those whose words are taken dropped.
    static std::vector<PendingReplacement> resolveOverlaps(std::vector<PendingReplacement> pending,
                                                           std::set<std::int64_t>& usedWords);
    // The accepted replacements written into the words and the text rebuilt from them; with a
    // collector, its passed records are marked applied or superseded.
    RescoreOutput applyReplacements(std::vector<PendingReplacement> pending,
                                    const std::vector<WordTiming>& words,
                                    EvidenceCollector* evidence = nullptr) const;
};

}  // namespace korvane::speech
