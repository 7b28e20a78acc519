#pragma once

// LuxTtsConstants: the fixed numbers every LuxTTS step shares: sample rates of the prompt (24 kHz)
// and of the output (48 kHz), the mel extractor's window, hop and bands, the tensor capacities of
// the text encoder and decoder, the solver's steps, shift and guidance, loudness and prompt
// limits, the two vocoder capacities and the caller defaults for speed and seed. No setting
// changes them.

#include <array>
#include <cstdint>

namespace korvane::speech::LuxTtsConstants {

inline constexpr int sampleRate = 24000;
inline constexpr int outputSampleRate = 48000;
inline constexpr int nFFT = 1024;
inline constexpr int hopLength = 256;
inline constexpr int nMels = 100;
inline constexpr float melFloor = 1e-7F;
// Prompt features are scaled by this before the decoder, and by its inverse before the vocoder.
inline constexpr float featScale = 0.1F;
// Token positions of the text encoder, one pad slot included.
inline constexpr int maxTokens = 256;
inline constexpr int maxFrames = 1024;
inline constexpr int featDim = 100;
inline constexpr int numSteps = 4;
inline constexpr double tShift = 0.5;
inline constexpr float guidanceScale = 3.0F;
inline constexpr float defaultSpeed = 1.0F;
inline constexpr float targetRms = 0.1F;
// The prompt is cut to its first 5 s: 120000 samples at 24 kHz.
inline constexpr double maxPromptSeconds = 5.0;
// Generated-frame capacities of the two vocoder models, smallest first.
inline constexpr std::array<int, 2> vocoderBuckets{282, 555};
// Output samples per generated frame at 48 kHz: the hop times the ratio of the two rates.
inline constexpr int vocoderHopLength = 512;
inline constexpr std::uint64_t defaultSeed = 42;

}  // namespace korvane::speech::LuxTtsConstants
