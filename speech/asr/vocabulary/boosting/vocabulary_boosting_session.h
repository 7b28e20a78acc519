#pragma once

// VocabularyBoostingSession: one user vocabulary bound to the CTC models, through which a
// streaming recogniser lets the vocabulary correct its transcripts. Making a session gives every
// term CTC token ids (the CTC tokenizer of the variant's default folder; terms without any are
// dropped), builds the keyword spotter (blank id = the size of the models' token vocabulary) and
// the rescorer, and picks the similarity floor and boost by vocabulary size. Rescoring one
// transcript runs the CTC models once over its audio, spots the terms, and lets the rescorer
// replace misrecognised words with the spotted log-probabilities.
//
// Immutable once made; share it freely. Making and rescoring block while files load and the
// models run: call them on a worker. Logs under "VocabBoosting"; terms and transcript words
// appear only as private values.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "speech/app_logger.h"
#include "speech/asr/asr_result.h"
#include "speech/asr/vocabulary/context_biasing_constants.h"
#include "speech/asr/vocabulary/ctc_keyword_spotter.h"
#include "speech/asr/vocabulary/custom_vocabulary_context.h"
#include "speech/asr/vocabulary/rescorer/vocabulary_rescorer.h"
#include "speech/environment.h"

namespace korvane::speech {

struct VocabularyBoostingSession {
    // The recognisers' configuration when they have none of their own: adaptive thresholds,
    // reference 3 tokens, the taper of TAMBER_CBW_TAPER_PIVOT (else 1) and TAMBER_CBW_TAPER_EXP
    // (else 2.0), rescue floors 0.3 and 0.5, rescue on unless TAMBER_SPOTTER_RESCUE says off.
    static VocabularyRescorer::Config rescorerConfigFromEnvironment(const Environment& environment);
    // rescorerConfigFromEnvironment() of the process, computed once on first use and kept.
    static const VocabularyRescorer::Config& defaultRescorerConfig();

    // A session over `ctcModels`. Fails with the CTC tokenizer's load error, or with
    // "vocabulary-boosting.empty-token-vocabulary" when the models' token vocabulary is empty
    // (its blank would be read as token 0, a real token). No configuration: the rescorer's own
    // default.
    static Result<VocabularyBoostingSession> make(
        CustomVocabularyContext vocabulary, const CtcModels& ctcModels,
        std::optional<VocabularyRescorer::Config> rescorerConfig = std::nullopt);

    // The rescored transcript: the rescorer's text and replacements when it replaced a word; the
    // input text when it replaced nothing but terms were heard; none otherwise (also for empty
    // timings or audio, and when the models fail: the caller keeps its transcript). The detected
    // terms are those spotted, by start time, once per lower-cased text.
    std::optional<VocabularyRescorer::RescoreOutput> applyRescoring(
        std::string_view text, const std::vector<TokenTiming>& tokenTimings,
        std::span<const float> audioSamples) const;

    // The texts of the spotted terms by start time (stable), each lower-cased text once, spelled
    // as where it was heard first.
    static std::vector<std::string> detectedTermTexts(
        std::vector<CtcKeywordSpotter::KeywordDetection> detections);

    AppLogger logger{"VocabBoosting"};
    CustomVocabularyContext vocabulary;
    CtcKeywordSpotter spotter;
    VocabularyRescorer rescorer;
    ContextBiasingConstants::VocabSizeConfig vocabSizeConfig;
};

}  // namespace korvane::speech
