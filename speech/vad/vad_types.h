#pragma once

// The voice-activity detector's records: its configuration (the speech threshold and the
// processors the model may use), the recurrent state carried from one 4,096-sample chunk to the
// next (the model's hidden and cell vectors and the last 64 samples of the chunk before), and the
// result of one chunk. Plain values.

#include <array>
#include <cstdint>

#include "platform/ml/model_configuration.h"

namespace korvane::speech {

inline constexpr std::int64_t kVadContextSamples = 64;
inline constexpr std::int64_t kVadStateSize = 128;
// The model's audio input: the context followed by one chunk.
inline constexpr std::int64_t kVadModelInputSamples = 4160;

struct VadConfig {
    // A chunk whose probability is at least this is voice-active.
    float defaultThreshold = 0.85f;
    // Kept with the configuration; changes nothing.
    bool debugMode = false;
    platform::ml::ComputeUnits computeUnits = platform::ml::ComputeUnits::cpuAndNeuralEngine;

    bool operator==(const VadConfig&) const = default;
};

struct VadState {
    std::array<float, kVadStateSize> hiddenState{};
    std::array<float, kVadStateSize> cellState{};
    std::array<float, kVadContextSamples> context{};

    // All zeros.
    static VadState initial() { return {}; }
    bool operator==(const VadState&) const = default;
};

struct VadResult {
    float probability = 0;
    bool isVoiceActive = false;
    // Seconds the call that made the result took.
    double processingTime = 0;
    // The state to pass with the next chunk.
    VadState outputState;
};

}  // namespace korvane::speech
