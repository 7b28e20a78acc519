#pragma once

// CanaryConfig: the Canary recogniser's fixed sizes and token ids. A window holds 15 s of 16 kHz
// audio; consecutive windows of long audio share 3 s. The prompt opens every decoder sequence and
// indexes the bundle's "vocab.json".

#include <array>
#include <cstdint>

namespace korvane::speech::CanaryConfig {

inline constexpr int sampleRate = 16000;
inline constexpr std::int64_t maxSamples = 240000;
inline constexpr double overlapSeconds = 3.0;
inline constexpr std::int64_t overlapSamples = 48000;
inline constexpr std::int64_t windowStride = maxSamples - overlapSamples;
inline constexpr int melBins = 128;
inline constexpr int maxMelFrames = 1501;
inline constexpr std::int64_t encoderHiddenSize = 1024;
inline constexpr std::int64_t encoderFrames = 188;
inline constexpr std::int64_t maxDecoderTokens = 128;
inline constexpr std::int64_t vocabularySize = 16384;
inline constexpr std::int64_t endOfTextId = 3;
inline constexpr std::array<std::int32_t, 10> defaultPrompt{16053, 7, 4, 16, 64, 64, 5, 9, 11, 13};

// The window merge of long audio.
inline constexpr int mergeMaxOverlap = 32;
inline constexpr int mergeMinMatch = 4;

}  // namespace korvane::speech::CanaryConfig
