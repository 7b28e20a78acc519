#pragma once

// Nemotron3Config: every dimension, window and threshold of the Nemotron 3 streaming diarizer:
// eight speaker slots, 512-value pre-encoder embeddings, 8 mel frames (80 ms) per model frame and 8
// high-resolution (10 ms) output frames per model frame, the chunk core and its contexts, the FIFO
// and speaker-cache lengths, the cache update period, the numbers of cache compression, and the
// compiled model of its variant (a monolithic graph, or a split graph whose pre-encoder projection
// runs outside the model). Fifteen named variants, and their "-int8" forms. Plain value.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"

namespace korvane::speech {

struct Nemotron3Config {
    static constexpr std::int64_t numSpeakers = 8;
    static constexpr std::int64_t preEncoderDims = 512;
    static constexpr std::int64_t subsamplingFactor = 8;
    static constexpr std::int64_t melFeatures = 128;
    static constexpr std::int64_t sampleRate = 16000;
    static constexpr std::int64_t upsampleFactor = 8;
    std::int64_t chunkLen = 32;
    std::int64_t chunkLeftContext = 0;
    std::int64_t chunkRightContext = 4;
    std::int64_t fifoLen = 40;
    std::int64_t spkcacheLen = 264;
    std::int64_t spkcacheUpdatePeriod = 40;
    // Carried in the record; no operation reads it.
    float silenceThreshold = 0.2f;
    float predScoreThreshold = 0.25f;
    float scoresBoostLatest = 0.05f;
    float strongBoostRate = 0.75f;
    float weakBoostRate = 1.5f;
    float minPosScoresRate = 0.5f;
    std::int64_t spkcacheSilFramesPerSpk = 1;
    static constexpr std::int64_t maxIndex = 99999;
    bool debugMode = false;
    std::string modelFileName = "Nemotron3Diarizer_fast32.mlmodelc";
    bool splitGraph = false;

    static Nemotron3Config make(std::int64_t chunkLen, std::int64_t chunkLeftContext,
                                std::int64_t chunkRightContext, std::int64_t fifoLen,
                                std::int64_t spkcacheLen, std::int64_t spkcacheUpdatePeriod,
                                std::string modelFileName, bool splitGraph);

    // The non-split presets.
    static Nemotron3Config offline();
    static Nemotron3Config low();
    static Nemotron3Config verylow();
    static Nemotron3Config ultra();
    static Nemotron3Config fast();
    static Nemotron3Config efficient();
    static Nemotron3Config fast24();
    static Nemotron3Config fast32();
    static Nemotron3Config fast128();
    // The record of a variant by its exact name ("fast32", "c128-split-w8a8", ...); a name ending
    // in "-int8" is its base variant with "_int8" before ".mlmodelc" in the file name. None for
    // any other name.
    static std::optional<Nemotron3Config> variant(std::string_view name);

    std::int64_t chunkFrames() const { return chunkLen + chunkLeftContext + chunkRightContext; }
    std::int64_t chunkMelFrames() const { return chunkFrames() * subsamplingFactor; }
    // Positions of the model's predictions: cache, FIFO and chunk.
    std::int64_t sequenceLength() const { return spkcacheLen + fifoLen + chunkFrames(); }
    // "split" or "monolithic/v2".
    std::string_view modelSubdirectory() const { return splitGraph ? "split" : "monolithic/v2"; }
    // 0.01 s, one output frame.
    float frameDurationSeconds() const { return 0.01f; }
    double chunkDurationSeconds() const;
    double latencySeconds() const;

    // A configuration the diarizer can run: non-negative sizes and cache ranks whose flat
    // positions stay below maxIndex. Nemotron3Error::invalidState otherwise.
    Result<void> validate() const;

    bool operator==(const Nemotron3Config&) const = default;
};

}  // namespace korvane::speech
