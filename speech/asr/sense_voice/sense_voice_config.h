#pragma once

// SenseVoiceConfig: the constants of the SenseVoice recogniser (16 kHz input scaled by 32768,
// feature frames of 560 values, at most 1800 of them given to the encoder, padded to one of five
// lengths, 4 output frames beyond the input, blank 0) and the ids every caller in the program
// passes (language 0, text normalisation 15).

#include <array>
#include <cstdint>

namespace korvane::speech::SenseVoiceConfig {

inline constexpr int sampleRate = 16000;
inline constexpr float waveformScale = 32768.0f;
inline constexpr std::int64_t featureDimension = 560;
inline constexpr std::int64_t maxFrames = 1800;
inline constexpr std::array<std::int64_t, 5> frameBuckets{128, 256, 512, 1024, 1800};
inline constexpr std::int64_t extraOutputFrames = 4;
inline constexpr std::int32_t blankId = 0;
inline constexpr std::int32_t defaultLanguage = 0;
inline constexpr std::int32_t defaultTextNorm = 15;

// The first bucket at least `frames` long, else 1800.
std::int64_t bucket(std::int64_t frames);

}  // namespace korvane::speech::SenseVoiceConfig
