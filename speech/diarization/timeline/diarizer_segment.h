#pragma once

// DiarizerSegment: one stretch of speech of one speaker slot on a diarizer timeline, in frames
// counted from the start of the stream (endFrame is exclusive), with the mean activity of its
// active frames. Every segment made gets a fresh random id; two segments are equal when their
// frames and slot are, and order by start, end, then slot. Plain value.

#include <cstdint>
#include <optional>
#include <string>

#include "core/uuid.h"

namespace korvane::speech {

struct DiarizerSegment {
    Uuid id = Uuid::random();
    std::int64_t speakerIndex = 0;
    std::int64_t startFrame = 0;
    std::int64_t endFrame = 0;
    // True for a segment later predictions can no longer change.
    bool isFinalized = false;
    float frameDurationSeconds = 0.08f;
    float activity = 0;

    static DiarizerSegment make(std::int64_t speakerIndex, std::int64_t startFrame,
                                std::int64_t endFrame, bool isFinalized,
                                float frameDurationSeconds, float activity);
    // Frames from times: each time ÷ frame duration, rounded half away from zero (1.25 s of
    // 0.5 s frames starts on frame 3). None when a quotient is not finite or leaves the 64-bit
    // range (a zero or not-a-number frame duration, an infinite time).
    static std::optional<DiarizerSegment> fromTimes(std::int64_t speakerIndex,
                                                    float startTimeSeconds, float endTimeSeconds,
                                                    bool isFinalized, float frameDurationSeconds,
                                                    float activity);

    float startTimeSeconds() const;
    float endTimeSeconds() const;
    float durationSeconds() const;
    std::int64_t frameCount() const { return endFrame - startFrame; }
    // "Speaker 0" for slot 0.
    std::string speakerLabel() const;

    // True when the two share or touch a frame boundary (0..10 and 10..20 overlap).
    bool overlaps(const DiarizerSegment& other) const;
    // Joins `other` into this segment: the frame-weighted mean activity (0 when both are
    // empty), the smaller start and the larger end.
    void merge(const DiarizerSegment& other);
    void extendEnd(std::int64_t frame);
    void extendStart(std::int64_t frame);

    friend bool operator==(const DiarizerSegment& a, const DiarizerSegment& b) {
        return a.startFrame == b.startFrame && a.endFrame == b.endFrame &&
               a.speakerIndex == b.speakerIndex;
    }
    friend bool operator<(const DiarizerSegment& a, const DiarizerSegment& b);
};

}  // namespace korvane::speech
