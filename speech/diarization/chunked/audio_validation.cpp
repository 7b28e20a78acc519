#include "speech/diarization/chunked/audio_validation.h"

#include <algorithm>
#include <cmath>

#include "speech/diarization/l2_normalize.h"

namespace korvane::speech {

bool AudioValidation::validateEmbedding(std::span<const float> embedding) {
    if (embedding.empty() ||
        std::any_of(embedding.begin(), embedding.end(), [](float v) { return !std::isfinite(v); }))
        return false;
    return std::sqrt(sumOfSquares(embedding)) > 0.1f;
}

float AudioValidation::calculateRMSEnergy(std::span<const float> samples) {
    if (samples.empty())
        return 0;
    return std::sqrt(sumOfSquares(samples) / static_cast<float>(samples.size()));
}

AudioValidationResult AudioValidation::validateAudio(std::span<const float> samples) {
    AudioValidationResult result;
    result.durationSeconds = static_cast<float>(samples.size()) / 16000.0f;
    if (result.durationSeconds < 1)
        result.issues.emplace_back("Audio too short (minimum 1 second)");
    if (samples.empty())
        result.issues.emplace_back("No audio data");
    if (calculateRMSEnergy(samples) < 0.01f)
        result.issues.emplace_back("Audio too quiet or silent");
    result.isValid = result.issues.empty();
    return result;
}

}  // namespace korvane::speech
