#include "speech/diarization/timeline/diarizer_segment.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace korvane::speech {

namespace {

std::optional<std::int64_t> segmentFrameForTime(float seconds, float frameDuration) {
    const float quotient = std::round(seconds / frameDuration);
    if (!std::isfinite(quotient) || std::fabs(quotient) >= 0x1p63f)
        return std::nullopt;
    return static_cast<std::int64_t>(quotient);
}

}  // namespace

DiarizerSegment DiarizerSegment::make(std::int64_t speakerIndex, std::int64_t startFrame,
                                      std::int64_t endFrame, bool isFinalized,
                                      float frameDurationSeconds, float activity) {
    DiarizerSegment segment;
    segment.speakerIndex = speakerIndex;
    segment.startFrame = startFrame;
    segment.endFrame = endFrame;
    segment.isFinalized = isFinalized;
    segment.frameDurationSeconds = frameDurationSeconds;
    segment.activity = activity;
    return segment;
}

std::optional<DiarizerSegment> DiarizerSegment::fromTimes(std::int64_t speakerIndex,
                                                          float startTimeSeconds,
                                                          float endTimeSeconds, bool isFinalized,
                                                          float frameDurationSeconds,
                                                          float activity) {
    const auto start = segmentFrameForTime(startTimeSeconds, frameDurationSeconds);
    const auto end = segmentFrameForTime(endTimeSeconds, frameDurationSeconds);
    if (!start || !end)
        return std::nullopt;
    return make(speakerIndex, *start, *end, isFinalized, frameDurationSeconds, activity);
}

float DiarizerSegment::startTimeSeconds() const {
    return static_cast<float>(startFrame) * frameDurationSeconds;
}

float DiarizerSegment::endTimeSeconds() const {
    return static_cast<float>(endFrame) * frameDurationSeconds;
}

float DiarizerSegment::durationSeconds() const {
    return static_cast<float>(endFrame - startFrame) * frameDurationSeconds;
}

std::string DiarizerSegment::speakerLabel() const {
    return "Speaker " + std::to_string(speakerIndex);
}

bool DiarizerSegment::overlaps(const DiarizerSegment& other) const {
    return other.endFrame >= startFrame && endFrame >= other.startFrame;
}

void DiarizerSegment::merge(const DiarizerSegment& other) {
    const auto a = static_cast<float>(endFrame - startFrame);
    const auto b = static_cast<float>(other.endFrame - other.startFrame);
    activity = a + b > 0 ? (activity * a + other.activity * b) / (a + b) : 0.0f;
    startFrame = std::min(startFrame, other.startFrame);
    endFrame = std::max(endFrame, other.endFrame);
}

void DiarizerSegment::extendEnd(std::int64_t frame) {
    endFrame = std::max(endFrame, frame);
}

void DiarizerSegment::extendStart(std::int64_t frame) {
    startFrame = std::min(startFrame, frame);
}

bool operator<(const DiarizerSegment& a, const DiarizerSegment& b) {
    return std::tie(a.startFrame, a.endFrame, a.speakerIndex) <
           std::tie(b.startFrame, b.endFrame, b.speakerIndex);
}

}  // namespace korvane::speech
