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

    enum class CandidateOrigin { wordCentric, termCentricSingleWord, termCentricMultiWord, spotterRescue };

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

    // The word timings of the tokens, then the term-centric pass. The frame duration must be
    // positive and the times finite.
    RescoreOutput rescore(std::string_view transcript, const std::vector<TokenTiming>& tokenTimings,
                          const CtcDPAlgorithm::LogProbMatrix& logProbs, double frameDuration,
                          float cbw, double margin, float minSimilarity) const;

    // For each term: multi-word spans, then single words (merged with one or two following
    // words for long terms); then, for at most 10 terms, the spotter's rescue; then the winners
    // applied. No words or no frames: the transcript unchanged.
    RescoreOutput rescoreTermCentric(std::string_view transcript,
                                     const std::vector<WordTiming>& words,
                                     const CtcDPAlgorithm::LogProbMatrix& logProbs,
                                     double frameDuration, float cbw, double margin,
                                     float minSimilarity) const;

    // --- Spelling (vocabulary_rescorer_spelling.cpp) ---

    // Lower-cased; letters, marks, numbers, "'" and "-" kept; tabs, line feeds and spaces one
    // space; everything else dropped ("hello,world" is helloworld); trimmed.
    static std::string normalize(std::string_view text);
    // 1 - edit distance / longer length over lower-cased user-perceived characters; 1 for two
    // empty texts.
    static float similarity(std::string_view a, std::string_view b);
    // The normalised canonical text, then each alias, empty and repeated forms dropped.
    static std::vector<NormalizedForm> normalizedForms(
        std::string_view text, const std::vector<std::string>& aliases);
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
                       double margin) const;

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
    // The accepted replacements written into the words and the text rebuilt from them.
    RescoreOutput applyReplacements(std::vector<PendingReplacement> pending,
                                    const std::vector<WordTiming>& words) const;
};

}  // namespace korvane::speech
