#include "speech/diarization/timeline/diarizer_timeline_config.h"

#include <fmt/core.h>

#include <cmath>

#include "speech/diarization/timeline/diarizer_timeline_error.h"

namespace korvane::speech {

float diarizerActivity(DiarizerActivityType type, float value) {
    if (type == DiarizerActivityType::sigmoids || std::isnan(value))
        return value;
    float p = value;
    if (p > 0.999999f)
        p = 0.999999f;
    else if (p <= 1e-6f)
        p = 1e-6f;
    return std::log(p / (1.0f - p));
}

DiarizerTimelineConfig DiarizerTimelineConfig::defaults() {
    return {};
}

DiarizerTimelineConfig DiarizerTimelineConfig::withSpeakers(std::int64_t numSpeakers,
                                                            float frameDurationSeconds) {
    DiarizerTimelineConfig config;
    config.numSpeakers = numSpeakers;
    config.frameDurationSeconds = frameDurationSeconds;
    return config;
}

DiarizerTimelineConfig DiarizerTimelineConfig::fromFrames(const FrameSettings& settings) {
    DiarizerTimelineConfig config;
    config.numSpeakers = settings.numSpeakers.value_or(1);
    config.frameDurationSeconds = settings.frameDurationSeconds.value_or(0.08f);
    config.onsetThreshold = settings.onsetThreshold;
    config.offsetThreshold = settings.offsetThreshold;
    config.onsetPadFrames = settings.onsetPadFrames;
    config.offsetPadFrames = settings.offsetPadFrames;
    config.minFramesOn = settings.minFramesOn;
    config.minFramesOff = settings.minFramesOff;
    config.activityType = settings.activityType;
    config.maxStoredFrames = settings.maxStoredFrames;
    config.storeSegments = settings.storeSegments;
    return config;
}

Result<DiarizerTimelineConfig> DiarizerTimelineConfig::fromSeconds(
    const SecondsSettings& settings) {
    DiarizerTimelineConfig config = fromFrames({
        .numSpeakers = settings.numSpeakers,
        .frameDurationSeconds = settings.frameDurationSeconds,
        .onsetThreshold = settings.onsetThreshold,
        .offsetThreshold = settings.offsetThreshold,
        .activityType = settings.activityType,
        .maxStoredFrames = settings.maxStoredFrames,
        .storeSegments = settings.storeSegments,
    });
    for (auto [seconds, frames] : {std::pair{settings.onsetPadSeconds, &config.onsetPadFrames},
                                   std::pair{settings.offsetPadSeconds, &config.offsetPadFrames},
                                   std::pair{settings.minDurationOnSeconds, &config.minFramesOn},
                                   std::pair{settings.minDurationOffSeconds, &config.minFramesOff}}) {
        auto converted = framesForSeconds(seconds, config.frameDurationSeconds);
        if (!converted)
            return fail(converted.error());
        *frames = *converted;
    }
    return config;
}

Result<std::int64_t> DiarizerTimelineConfig::framesForSeconds(float seconds,
                                                              float frameDurationSeconds) {
    const float quotient = std::round(seconds / frameDurationSeconds);
    // 2^63 is the first float past the 64-bit range.
    if (!std::isfinite(quotient) || std::fabs(quotient) >= 0x1p63f) {
        return fail(DiarizerTimelineError::invalidConfiguration(
                        fmt::format("{} s at {} s per frame makes no frame count", seconds,
                                    frameDurationSeconds))
                        .toError());
    }
    return static_cast<std::int64_t>(quotient);
}

float DiarizerTimelineConfig::onsetPadSeconds() const {
    return static_cast<float>(onsetPadFrames) * frameDurationSeconds;
}

float DiarizerTimelineConfig::offsetPadSeconds() const {
    return static_cast<float>(offsetPadFrames) * frameDurationSeconds;
}

float DiarizerTimelineConfig::minDurationOnSeconds() const {
    return static_cast<float>(minFramesOn) * frameDurationSeconds;
}

float DiarizerTimelineConfig::minDurationOffSeconds() const {
    return static_cast<float>(minFramesOff) * frameDurationSeconds;
}

namespace {

Result<void> setTimelineFrames(std::int64_t& frames, float seconds, float frameDuration) {
    auto converted = DiarizerTimelineConfig::framesForSeconds(seconds, frameDuration);
    if (!converted)
        return fail(converted.error());
    frames = *converted;
    return {};
}

}  // namespace

Result<void> DiarizerTimelineConfig::setOnsetPadSeconds(float seconds) {
    return setTimelineFrames(onsetPadFrames, seconds, frameDurationSeconds);
}

Result<void> DiarizerTimelineConfig::setOffsetPadSeconds(float seconds) {
    return setTimelineFrames(offsetPadFrames, seconds, frameDurationSeconds);
}

Result<void> DiarizerTimelineConfig::setMinDurationOnSeconds(float seconds) {
    return setTimelineFrames(minFramesOn, seconds, frameDurationSeconds);
}

Result<void> DiarizerTimelineConfig::setMinDurationOffSeconds(float seconds) {
    return setTimelineFrames(minFramesOff, seconds, frameDurationSeconds);
}

}  // namespace korvane::speech
