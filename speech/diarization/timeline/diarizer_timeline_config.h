#pragma once

// DiarizerTimelineConfig: how a diarizer timeline turns per-frame speaker probabilities into
// segments: the number of speaker slots (the length of a prediction row), the seconds per frame,
// the onset and offset thresholds of a run, the pad frames added on either side of a run, the
// shortest run and the longest joinable gap (in frames), how many finalized rows the timeline
// keeps (none: all, 0: nothing) and which activity score segments carry. A configuration keeps
// frame counts only; the seconds views convert with the frame duration. Plain value.
//
// Seconds that give a frame count which is not finite or does not fit a 64-bit integer (any
// seconds with a zero or not-a-number frame duration, for one) are refused with
// DiarizerTimelineError::invalidConfiguration and change nothing.

#include <cstdint>
#include <optional>

#include "core/result.h"

namespace korvane::speech {

enum class DiarizerActivityType {
    // The activity of a frame is its prediction value.
    sigmoids,
    // The logit of the value clamped to [1e-6, 0.999999]; NaN stays NaN.
    logits,
};

// The activity of one prediction value under `type`.
float diarizerActivity(DiarizerActivityType type, float value);

struct DiarizerTimelineConfig {
    std::int64_t numSpeakers = 4;
    float frameDurationSeconds = 0.08f;
    // A silent speaker starts a run on a value strictly above onsetThreshold and keeps it while
    // each value is at least offsetThreshold.
    float onsetThreshold = 0.5f;
    float offsetThreshold = 0.5f;
    std::int64_t onsetPadFrames = 0;
    std::int64_t offsetPadFrames = 0;
    std::int64_t minFramesOn = 0;
    std::int64_t minFramesOff = 0;
    std::optional<std::int64_t> maxStoredFrames;
    DiarizerActivityType activityType = DiarizerActivityType::sigmoids;
    // Whether segments are also filed under their speakers, or only returned in updates.
    bool storeSegments = true;

    // 4 slots of 0.08 s, thresholds 0.5, no pads or minimums, every row kept, sigmoids, stored.
    static DiarizerTimelineConfig defaults();
    // The defaults with the given slots and frame duration.
    static DiarizerTimelineConfig withSpeakers(std::int64_t numSpeakers,
                                               float frameDurationSeconds);

    // Every field given, the pads and minimums in frames; an absent speaker count is 1 and an
    // absent frame duration 0.08 s.
    struct FrameSettings {
        std::optional<std::int64_t> numSpeakers;
        std::optional<float> frameDurationSeconds;
        float onsetThreshold = 0.5f;
        float offsetThreshold = 0.5f;
        std::int64_t onsetPadFrames = 0;
        std::int64_t offsetPadFrames = 0;
        std::int64_t minFramesOn = 0;
        std::int64_t minFramesOff = 0;
        DiarizerActivityType activityType = DiarizerActivityType::sigmoids;
        std::optional<std::int64_t> maxStoredFrames;
        bool storeSegments = true;
    };
    static DiarizerTimelineConfig fromFrames(const FrameSettings& settings);

    // The same with the pads and minimums in seconds, converted with the frame duration after
    // its default applies.
    struct SecondsSettings {
        std::optional<std::int64_t> numSpeakers;
        std::optional<float> frameDurationSeconds;
        float onsetThreshold = 0.5f;
        float offsetThreshold = 0.5f;
        float onsetPadSeconds = 0;
        float offsetPadSeconds = 0;
        float minDurationOnSeconds = 0;
        float minDurationOffSeconds = 0;
        DiarizerActivityType activityType = DiarizerActivityType::sigmoids;
        std::optional<std::int64_t> maxStoredFrames;
        bool storeSegments = true;
    };
    static Result<DiarizerTimelineConfig> fromSeconds(const SecondsSettings& settings);

    // Seconds views of the four frame counts: frames × frame duration on reading; on writing,
    // seconds ÷ frame duration rounded half away from zero (0.625 s of 0.25 s frames is 3).
    float onsetPadSeconds() const;
    float offsetPadSeconds() const;
    float minDurationOnSeconds() const;
    float minDurationOffSeconds() const;
    Result<void> setOnsetPadSeconds(float seconds);
    Result<void> setOffsetPadSeconds(float seconds);
    Result<void> setMinDurationOnSeconds(float seconds);
    Result<void> setMinDurationOffSeconds(float seconds);

    // The frames `seconds` makes at `frameDurationSeconds`, or invalidConfiguration.
    static Result<std::int64_t> framesForSeconds(float seconds, float frameDurationSeconds);

    bool operator==(const DiarizerTimelineConfig&) const = default;
};

}  // namespace korvane::speech
