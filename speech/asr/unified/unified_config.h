#pragma once

// The geometry of the Parakeet Unified 0.6B model and what follows from it: UnifiedConfig (frames
// of past context, chunk and look-ahead of a streaming window, the front end's and decoder's
// sizes), the encoder precision's texts, and UnifiedBatchLayout, the overlapping 15-second windows
// of the offline engine. One encoder frame is `frameSamples` samples (1280, 80 ms). Plain values.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "speech/models/unified_encoder_precision.h"

namespace korvane::speech {

struct UnifiedConfig {
    std::int64_t leftFrames = 0;
    std::int64_t chunkFrames = 0;
    std::int64_t rightFrames = 0;
    std::int64_t sampleRate = 0;
    std::int64_t frameSamples = 0;
    std::int64_t melFeatures = 0;
    std::int64_t decoderLayers = 0;
    std::int64_t decoderHidden = 0;
    std::int64_t blankIdx = 0;
    std::int64_t maxSymbolsPerFrame = 0;

    bool operator==(const UnifiedConfig&) const = default;

    // Past context, chunk and look-ahead of one streaming window.
    std::int64_t windowSamples() const {
        return (leftFrames + chunkFrames + rightFrames) * frameSamples;
    }
    std::int64_t chunkSamples() const { return chunkFrames * frameSamples; }
    std::int64_t rightSamples() const { return rightFrames * frameSamples; }
    // Chunk and look-ahead in milliseconds (320 for 2 + 2 frames).
    std::int64_t latencyMs() const;
    // "70_7_7".
    std::string encoderFileTag() const;

    // The model's common values with `chunkFrames` and `rightFrames`: 70 frames of past context,
    // 16 kHz, 1280 samples a frame, 128 mel bins, two LSTM layers of 640, blank 1024, at most 10
    // tokens a frame.
    static UnifiedConfig parakeet(std::int64_t chunkFrames, std::int64_t rightFrames);
};

// "int8", "fp16".
std::string_view rawValue(UnifiedEncoderPrecision precision);
// The precision whose text is exactly `text`, else none.
std::optional<UnifiedEncoderPrecision> unifiedEncoderPrecisionFromRawValue(std::string_view text);
const std::array<UnifiedEncoderPrecision, 2>& allUnifiedEncoderPrecisions();

// The offline windows: whole frames of at most 15 s (239,360 samples with the defaults), each
// overlapping the one before by whole frames of at most 2 s and half a window.
struct UnifiedBatchLayout {
    UnifiedConfig config;

    std::int64_t windowSamples() const;
    std::int64_t overlapSamples() const;
    std::int64_t strideSamples() const { return windowSamples() - overlapSamples(); }
    // The start samples of the windows over `totalSamples` samples: none for no audio, 0 first,
    // and a later start only where its window reaches past the one before.
    std::vector<std::int64_t> windowStarts(std::int64_t totalSamples) const;
};

}  // namespace korvane::speech
