#pragma once

// ChatterboxNanoConstants: the fixed shapes, token ids and recommended sampling values of the
// English Nano Chatterbox back end (a 512-row prefill window, a 1536-position memory of 12
// layers, 12 heads of 64 values), and ChatterboxNanoOutputCapacity, the size of the flow and
// vocoder models a Nano bundle loads: standard (500 flow tokens, 1000 mel frames) or extended
// (1000 and 2000). Plain constants and a value type.

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace korvane::speech {

namespace ChatterboxNanoConstants {
inline constexpr int sampleRate = 24000;
inline constexpr int samplesPerMelFrame = 480;
inline constexpr int prefillWindow = 512;
inline constexpr int kvCacheLength = 1536;
inline constexpr int hiddenSize = 768;
inline constexpr int layerCount = 12;
inline constexpr int headCount = 12;
inline constexpr int headDim = 64;
inline constexpr int textVocabSize = 50276;
inline constexpr int startSpeechToken = 6561;
inline constexpr int stopSpeechToken = 6562;
inline constexpr int speechCodebookSize = 6561;
inline constexpr int speechVocabSize = 6563;
// Appended tailTokenCount times after the generated tokens before the flow model.
inline constexpr int tailSpeechToken = 4299;
inline constexpr int tailTokenCount = 3;
inline constexpr int flowTokens = 500;
inline constexpr int flowMelFrames = 1000;
inline constexpr int harmonicChannels = 9;
inline constexpr float defaultTemperature = 0.8f;
inline constexpr int defaultTopK = 1000;
inline constexpr float defaultTopP = 0.95f;
inline constexpr float defaultRepetitionPenalty = 1.2f;
inline constexpr int maxNewTokens = 1000;
inline constexpr std::string_view defaultVoice = "default";
}  // namespace ChatterboxNanoConstants

enum class ChatterboxNanoOutputCapacity { standard, extended };

inline constexpr std::array<ChatterboxNanoOutputCapacity, 2> allChatterboxNanoOutputCapacities{
    ChatterboxNanoOutputCapacity::standard, ChatterboxNanoOutputCapacity::extended};

constexpr std::string_view rawValue(ChatterboxNanoOutputCapacity capacity) {
    return capacity == ChatterboxNanoOutputCapacity::standard ? "standard" : "extended";
}

// Exactly "standard" or "extended".
constexpr std::optional<ChatterboxNanoOutputCapacity> chatterboxNanoOutputCapacity(
    std::string_view raw) {
    for (const auto capacity : allChatterboxNanoOutputCapacities) {
        if (rawValue(capacity) == raw)
            return capacity;
    }
    return std::nullopt;
}

constexpr int flowTokens(ChatterboxNanoOutputCapacity capacity) {
    return capacity == ChatterboxNanoOutputCapacity::standard ? 500 : 1000;
}

constexpr int melFrames(ChatterboxNanoOutputCapacity capacity) {
    return capacity == ChatterboxNanoOutputCapacity::standard ? 1000 : 2000;
}

// Generated speech tokens that fit in the flow bucket beside the voice's prompt tokens and the
// three tail tokens.
constexpr int speechTokenBudget(ChatterboxNanoOutputCapacity capacity, int promptTokens) {
    return std::max(0,
                    flowTokens(capacity) - promptTokens - ChatterboxNanoConstants::tailTokenCount);
}

}  // namespace korvane::speech
