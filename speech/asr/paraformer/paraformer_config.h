#pragma once

// ParaformerConfig: the constants of the Paraformer recogniser: 16 kHz input scaled by 32768,
// feature frames of 560 values of which at most 512 are kept, the encoder input padded to a
// bucket, encoder rows and acoustic embeddings of 512 values, at most 128 token positions, the
// ids that never become text (blank 0, start 1, end 2) and the integrate-and-fire thresholds.

#include <array>
#include <cstdint>

namespace korvane::speech::ParaformerConfig {

inline constexpr int sampleRate = 16000;
inline constexpr float waveformScale = 32768.0f;
inline constexpr std::int64_t featureDim = 560;
inline constexpr std::int64_t maxFrames = 512;
inline constexpr std::array<std::int64_t, 5> frameBuckets{128, 256, 512, 1024, 1800};
inline constexpr std::int64_t encoderDim = 512;
inline constexpr std::int64_t maxTokens = 128;
inline constexpr std::int32_t blankId = 0;
inline constexpr std::int32_t sosId = 1;
inline constexpr std::int32_t eosId = 2;
inline constexpr float cifThreshold = 1.0f;
inline constexpr float tailThreshold = 0.45f;

// The first bucket not below `frames`, else 1800 (only 128, 256 and 512 occur once the frames
// are cut to 512).
std::int64_t paddedFrameCount(std::int64_t frames);

}  // namespace korvane::speech::ParaformerConfig
