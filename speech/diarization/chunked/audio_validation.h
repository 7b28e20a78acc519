#pragma once

// AudioValidation: whether 16 kHz audio is long and loud enough to diarize, and whether an
// embedding is usable. Stateless; any thread.

#include <span>
#include <string>
#include <vector>

namespace korvane::speech {

struct AudioValidationResult {
    bool isValid = false;
    // Sample count / 16000.
    float durationSeconds = 0;
    // In this order: "Audio too short (minimum 1 second)", "No audio data", "Audio too quiet
    // or silent".
    std::vector<std::string> issues;
};

struct AudioValidation {
    // False when empty or holding NaN or infinity; else whether the norm is above 0.1.
    static bool validateEmbedding(std::span<const float> embedding);
    // The root of the mean square, accumulated in order as 32-bit floats; 0 for no samples.
    static float calculateRMSEnergy(std::span<const float> samples);
    static AudioValidationResult validateAudio(std::span<const float> samples);
};

}  // namespace korvane::speech
