#include "speech/asr/unified/unified_config.h"

#include <fmt/format.h>

#include <algorithm>

namespace korvane::speech {

std::int64_t UnifiedConfig::latencyMs() const {
    return sampleRate > 0 ? (chunkFrames + rightFrames) * frameSamples * 1000 / sampleRate : 0;
}

std::string UnifiedConfig::encoderFileTag() const {
    return fmt::format("{}_{}_{}", leftFrames, chunkFrames, rightFrames);
}

UnifiedConfig UnifiedConfig::parakeet(std::int64_t chunkFrames, std::int64_t rightFrames) {
    return UnifiedConfig{70, chunkFrames, rightFrames, 16000, 1280, 128, 2, 640, 1024, 10};
}

std::string_view rawValue(UnifiedEncoderPrecision precision) {
    return precision == UnifiedEncoderPrecision::int8 ? "int8" : "fp16";
}

std::optional<UnifiedEncoderPrecision> unifiedEncoderPrecisionFromRawValue(std::string_view text) {
    for (const UnifiedEncoderPrecision precision : allUnifiedEncoderPrecisions()) {
        if (rawValue(precision) == text)
            return precision;
    }
    return std::nullopt;
}

const std::array<UnifiedEncoderPrecision, 2>& allUnifiedEncoderPrecisions() {
    static constexpr std::array<UnifiedEncoderPrecision, 2> all{UnifiedEncoderPrecision::int8,
                                                                UnifiedEncoderPrecision::fp16};
    return all;
}

std::int64_t UnifiedBatchLayout::windowSamples() const {
    if (config.frameSamples <= 0)
        return 0;
    return config.frameSamples * (config.sampleRate * 15 / config.frameSamples);
}

std::int64_t UnifiedBatchLayout::overlapSamples() const {
    if (config.frameSamples <= 0)
        return 0;
    const std::int64_t most = std::min(windowSamples() / 2, 2 * config.sampleRate);
    return config.frameSamples * (most / config.frameSamples);
}

std::vector<std::int64_t> UnifiedBatchLayout::windowStarts(std::int64_t totalSamples) const {
    if (totalSamples < 1)
        return {};
    std::vector<std::int64_t> starts{0};
    const std::int64_t stride = strideSamples();
    if (stride <= 0 || stride >= totalSamples)
        return starts;
    const std::int64_t overlap = overlapSamples();
    for (std::int64_t start = stride; start < totalSamples; start += stride) {
        if (start + overlap < totalSamples)
            starts.push_back(start);
    }
    return starts;
}

}  // namespace korvane::speech
