#pragma once

// CtcKeywordSpotter: finds the terms of a custom vocabulary in 16 kHz mono audio with the CTC
// models (ctc_models.h). The mel model and the encoder run over windows of at most 15 s (longer
// audio in overlapping windows whose shared frames are averaged) and give one row of CTC
// log-probabilities per frame; each term's CTC token ids are then aligned against them
// (ctc_dp_algorithm.h) and every score peak above the term's threshold is a detection with its
// frames and times.
//
// A plain value over its immutable models: operations keep no state and may run from several
// threads; each blocks while the models run. Model failures and missing or malformed outputs
// (ASRError::processingFailed) fail the call; log lines go to the "CtcKeywordSpotter" category,
// the detailed ones only in debug mode.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/result.h"
#include "speech/app_logger.h"
#include "speech/asr/custom_vocabulary_term.h"
#include "speech/asr/vocabulary/ctc_dp_algorithm.h"
#include "speech/asr/vocabulary/ctc_models.h"
#include "speech/asr/vocabulary/custom_vocabulary_context.h"

namespace korvane::speech {

// The log-probabilities of some audio: frame-major rows of V values (V counts the blank).
struct CtcLogProbResult {
    CtcDPAlgorithm::LogProbMatrix logProbs;
    double frameDuration = 0;
    std::int64_t totalFrames = 0;
    std::int64_t audioSamplesUsed = 0;
};

struct CtcKeywordSpotter {
    struct KeywordDetection {
        CustomVocabularyTerm term;
        float score = 0;
        std::int64_t totalFrames = 0;
        std::int64_t startFrame = 0;
        std::int64_t endFrame = 0;
        double startTime = 0;
        double endTime = 0;
        bool operator==(const KeywordDetection&) const = default;
    };

    struct SpotKeywordsResult {
        std::vector<KeywordDetection> detections;
        CtcDPAlgorithm::LogProbMatrix logProbs;
        double frameDuration = 0;
        std::int64_t totalFrames = 0;
    };

    // The record with the defaults below.
    CtcKeywordSpotter(CtcModels models, std::int64_t blankId);

    AppLogger logger{"CtcKeywordSpotter"};
    CtcModels models;
    std::int64_t blankId = 0;
    std::int64_t sampleRate = 16000;
    std::int64_t maxModelSamples = 240000;
    std::int64_t chunkOverlapSamples = 32000;
    bool debugMode = false;
    // Logits are divided by it before the log-softmax (unless exactly 1).
    float temperature = 1.0f;
    // Subtracted from the blank's log-probability after the log-softmax.
    float blankBias = 0.0f;

    // One model window: the first maxModelSamples samples.
    Result<CtcLogProbResult> computeLogProbs(std::span<const float> samples) const;
    // Any length, in overlapping windows.
    Result<CtcLogProbResult> computeLogProbsChunked(std::span<const float> samples) const;

    // Each row log-softmaxed as the extraction does it (an empty row stays empty).
    static CtcDPAlgorithm::LogProbMatrix logSoftmaxRows(CtcDPAlgorithm::LogProbMatrix rows,
                                                        std::int64_t blankId, float temperature,
                                                        float blankBias);

    // The log-probabilities of the audio (one window or the chunked form), then the terms in
    // them. No minimum score: threshold -15 for every term; with one: the minimum lowered by one
    // for every token of a term beyond the third.
    Result<SpotKeywordsResult> spotKeywordsWithLogProbs(
        std::span<const float> audioSamples, const CustomVocabularyContext& customVocabulary,
        std::optional<float> minScore = std::nullopt) const;

    // The terms in log-probabilities the caller holds; never fails.
    SpotKeywordsResult spotKeywords(const CtcDPAlgorithm::LogProbMatrix& logProbs,
                                    double frameDuration,
                                    const CustomVocabularyContext& customVocabulary,
                                    std::optional<float> minScore = std::nullopt) const;

    // The best alignment of the whole keyword inside frames [startFrame, endFrame) (clipped to
    // the matrix), frames counted in the full matrix; minus infinity when it cannot fit.
    CtcDPAlgorithm::Detection scoreWindow(const CtcDPAlgorithm::LogProbMatrix& logProbs,
                                          const std::vector<std::int64_t>& keywordTokens,
                                          std::int64_t startFrame, std::int64_t endFrame) const;
};

}  // namespace korvane::speech
