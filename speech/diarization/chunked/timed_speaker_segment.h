#pragma once

// TimedSpeakerSegment: one stretch of speech attributed to one speaker of the speaker database,
// on the caller's time line, with the embedding it was attributed from and a confidence figure
// of its producer (not bounded to [0, 1]). Every segment made gets a fresh random id. The segment
// record of the chunked and the offline diarization pipelines. Plain value.

#include <string>
#include <vector>

#include "core/uuid.h"

namespace korvane::speech {

struct TimedSpeakerSegment {
    Uuid id = Uuid::random();
    std::string speakerId;
    std::vector<float> embedding;
    float startTimeSeconds = 0;
    float endTimeSeconds = 0;
    float qualityScore = 0;

    static TimedSpeakerSegment make(std::string speakerId, std::vector<float> embedding,
                                    float startTimeSeconds, float endTimeSeconds,
                                    float qualityScore) {
        return {Uuid::random(), std::move(speakerId), std::move(embedding), startTimeSeconds,
                endTimeSeconds, qualityScore};
    }

    float durationSeconds() const { return endTimeSeconds - startTimeSeconds; }
};

}  // namespace korvane::speech
