#pragma once

// SortformerConfig: the geometry of the streaming Sortformer diarizer, which must match the loaded
// model: its variant and precision, 8 mel frames (80 ms) per diarizer frame, the chunk core and its
// left and right context, the lengths of the FIFO and the speaker cache, how many frames move to
// the cache at once, the silence frames each speaker keeps in a compressed cache, the mel front
// end's constants and the six numbers of cache compression. One preset per model variant; the
// default is the fastV2_1 preset. Plain value.

#include <cstdint>
#include <optional>

#include "core/result.h"
#include "speech/models/model_names_diarization.h"

namespace korvane::speech {

struct SortformerConfig {
    using Variant = ModelNames::Sortformer::Variant;
    using Precision = ModelNames::Sortformer::ModelPrecision;

    // None: no known variant is named.
    std::optional<Variant> modelVariant = Variant::fastV2_1;
    Precision precision = Precision::fp16;
    static constexpr std::int64_t numSpeakers = 4;
    static constexpr std::int64_t preEncoderDims = 512;
    static constexpr std::int64_t subsamplingFactor = 8;
    std::int64_t chunkLen = 6;
    std::int64_t chunkLeftContext = 1;
    std::int64_t chunkRightContext = 7;
    std::int64_t fifoLen = 40;
    std::int64_t spkcacheLen = 188;
    std::int64_t spkcacheUpdatePeriod = 31;
    std::int64_t spkcacheSilFramesPerSpk = 3;
    // Prints a summary line after whole-recording processing.
    bool debugMode = false;
    static constexpr std::int64_t sampleRate = 16000;
    static constexpr std::int64_t melWindow = 400;
    static constexpr std::int64_t melStride = 160;
    static constexpr std::int64_t melFeatures = 128;
    float silenceThreshold = 0.2f;
    float predScoreThreshold = 0.25f;
    float scoresBoostLatest = 0.05f;
    float strongBoostRate = 0.75f;
    float weakBoostRate = 1.5f;
    float minPosScoresRate = 0.5f;
    static constexpr std::int64_t maxIndex = 99999;

    // Every changeable field given; normalised in this order: chunkLen at least 1, spkcacheLen
    // at least (silence frames + 1) x speakers, the update period between chunkLen and
    // fifoLen + chunkLen.
    struct Settings {
        std::optional<Variant> modelVariant;
        Precision precision = Precision::fp16;
        std::int64_t chunkLen = 6;
        std::int64_t chunkLeftContext = 1;
        std::int64_t chunkRightContext = 7;
        std::int64_t fifoLen = 40;
        std::int64_t spkcacheLen = 188;
        std::int64_t spkcacheUpdatePeriod = 31;
        std::int64_t spkcacheSilFramesPerSpk = 3;
        bool debugMode = false;
        float silenceThreshold = 0.2f;
        float predScoreThreshold = 0.25f;
        float scoresBoostLatest = 0.05f;
        float strongBoostRate = 0.75f;
        float weakBoostRate = 1.5f;
        float minPosScoresRate = 0.5f;
    };
    static SortformerConfig make(const Settings& settings);

    // The preset of a variant (fastV2_1 for the default).
    static SortformerConfig defaults();
    static SortformerConfig preset(Variant variant);

    // subsamplingFactor x melStride / sampleRate in 32-bit floats: 0.08 s.
    float frameDurationSeconds() const;
    // (chunkLen + chunkLeftContext + chunkRightContext) x subsamplingFactor.
    std::int64_t chunkMelFrames() const;
    // chunkLen x subsamplingFactor.
    std::int64_t coreChunkMelFrames() const;
    // Equal chunk-with-context mel frames, FIFO and cache lengths.
    bool isCompatible(const SortformerConfig& other) const;

    // A configuration the diarizer can run: non-negative contexts and lengths, and cache ranks
    // whose flat positions stay below maxIndex (a compressed cache ranks up to
    // (spkcacheLen + fifoLen + chunkLen + silence frames) x speakers entries).
    // SortformerError::configurationError otherwise.
    Result<void> validate() const;

    bool operator==(const SortformerConfig&) const = default;
};

// The configuration of the whole-recording Sortformer diarizer: one fixed window geometry plus a
// precision and a window overlap (stored as given; the diarizer limits it to 0 ... 383).
struct OfflineSortformerConfig {
    ModelNames::Sortformer::ModelPrecision precision = ModelNames::Sortformer::ModelPrecision::fp16;
    static constexpr std::int64_t windowOutputFrames = 384;
    static constexpr std::int64_t subsamplingFactor = 8;
    static constexpr std::int64_t numSpeakers = 4;
    static constexpr std::int64_t melFeatures = 128;
    static constexpr std::int64_t sampleRate = 16000;
    static constexpr std::int64_t melWindow = 400;
    static constexpr std::int64_t melStride = 160;
    std::int64_t overlapOutputFrames = 100;

    static OfflineSortformerConfig make(ModelNames::Sortformer::ModelPrecision precision,
                                        std::int64_t overlapOutputFrames) {
        OfflineSortformerConfig config;
        config.precision = precision;
        config.overlapOutputFrames = overlapOutputFrames;
        return config;
    }
    static OfflineSortformerConfig defaults() { return {}; }

    // 0.08 s.
    float frameDurationSeconds() const;
    // windowOutputFrames x subsamplingFactor: 3072.
    std::int64_t windowMelFrames() const { return windowOutputFrames * subsamplingFactor; }

    bool operator==(const OfflineSortformerConfig&) const = default;
};

}  // namespace korvane::speech
