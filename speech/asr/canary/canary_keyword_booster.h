#pragma once

// CanaryKeywordBooster: corrects a finished transcript with a list of user terms (names, jargon).
// The CTC keyword spotter runs over the same audio; the best detection of each term is kept, and
// term by term (longer terms first, then higher scores) the stretch of transcript words most like
// the term is replaced by it, or, when no stretch is alike enough and insertion is on, the term is
// put in where the transcript's words match the time it was heard. A term already in the text,
// even inside a longer word, is left alone; so is a stretch at least `maxSimilarity` alike (the
// text already says it, give or take a letter). Words are cut at spaces (U+0020) and joined with
// single spaces.
//
// Written for the Canary recogniser's text but takes any text and audio; the program does not
// call it. An immutable value; boost() blocks while the spotter's models run, keeps nothing and
// may run from several threads.

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "speech/asr/vocabulary/ctc_keyword_spotter.h"
#include "speech/asr/vocabulary/ctc_tokenizer.h"
#include "speech/asr/vocabulary/custom_vocabulary_context.h"
#include "speech/hub/download_error.h"

namespace korvane::speech {

struct HubContext;

struct CanaryKeywordBooster {
    struct Result {
        std::string text;
        // The text of each detected term, one per lower-cased text, ascending.
        std::vector<std::string> detected;
        // The text of every term put into the transcript, in the order applied.
        std::vector<std::string> applied;
        bool operator==(const Result&) const = default;
    };

    CtcKeywordSpotter spotter;
    std::shared_ptr<const CtcTokenizer> tokenizer;
    // Lowest spotter score that counts; also the spotter's minimum.
    float minScore = 0;
    // A stretch at least this alike (and below maxSimilarity) is replaced by the term.
    float minSimilarity = 0;
    float maxSimilarity = 0.97f;
    // Whether a term without an acceptable stretch is inserted where it was heard.
    bool insertOnMiss = false;
    // Lowest spotter score at which a term is inserted.
    float insertScoreFloor = 0;

    // A booster over the 110M CTC models (downloaded when missing) and the CTC tokenizer of
    // their folder; blank id 1024, the spotter's defaults, maxSimilarity 0.97. Download, load
    // and folder failures pass through.
    static HubResult<CanaryKeywordBooster> make(float minScore, float minSimilarity,
                                                bool insertOnMiss, float insertScoreFloor,
                                                const HubContext* context = nullptr);

    // The transcript `text` of `audioSamples` (16 kHz mono) corrected with `vocabulary`; fails
    // only when the spotter does.
    korvane::Result<Result> boost(std::string_view text, std::span<const float> audioSamples,
                                  const CustomVocabularyContext& vocabulary) const;

    // Every term without CTC token ids gets the tokenizer's ids (with the word-start mark) and
    // its lower-cased text, and loses its own similarity floor; the rest is copied.
    CustomVocabularyContext prepareVocabulary(const CustomVocabularyContext& vocabulary) const;

    // The steps after spotting: the best detection of each term, then the replacements and
    // insertions into `text` for audio of `sampleCount` samples.
    Result correct(std::string_view text,
                   const std::vector<CtcKeywordSpotter::KeywordDetection>& detections,
                   std::size_t sampleCount) const;

    // Lower-cased, without punctuation (letters, digits, spaces and symbols stay).
    static std::string normalize(std::string_view text);
};

}  // namespace korvane::speech
