#pragma once

// NeuTtsConstants: the fixed values of the NeuTTS back end: its audio rate and codec geometry,
// the prompt window and key/value cache size of its language model, the sampling defaults, and
// the built-in speakers and emotions (in the order error texts list them).

#include <array>
#include <cstdint>
#include <string_view>

namespace korvane::speech::NeuTtsConstants {

inline constexpr int sampleRate = 24000;
// Samples the codec makes per code (50 codes a second); the codec's output is taken as it comes.
inline constexpr int samplesPerCode = 480;
inline constexpr std::int64_t codebookSize = 65536;
// The prompt may hold this many tokens; the prefill input is always this long.
inline constexpr std::int64_t prefillLength = 768;
// Positions of the decode model's key/value cache.
inline constexpr std::int64_t maxContext = 2048;
inline constexpr std::int64_t maxCodecFrames = 2000;
inline constexpr float defaultTemperature = 1.0f;
inline constexpr int defaultTopK = 50;
// The end-of-speech token is not drawn before this many tokens.
inline constexpr int minNewTokens = 50;

inline constexpr std::array<std::string_view, 4> speakers{"emily", "paul", "sophie", "steven"};
inline constexpr std::array<std::string_view, 7> emotions{
    "angry", "disgusted", "fearful", "happy", "neutral", "sad", "surprise"};
inline constexpr std::string_view defaultSpeaker = "emily";
inline constexpr std::string_view defaultEmotion = "neutral";

inline constexpr int numLayers = 28;
inline constexpr int numKvHeads = 4;
inline constexpr int headDim = 128;
// Values of one layer's key (or value) block: heads x positions x values per head.
inline constexpr std::int64_t valuesPerLayer = numKvHeads * maxContext * headDim;

inline constexpr std::string_view repositoryId = "Tamberforge/neutts-2e-coreml";

}  // namespace korvane::speech::NeuTtsConstants
