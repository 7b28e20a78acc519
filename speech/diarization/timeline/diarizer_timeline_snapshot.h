#pragma once

// The saved state of a diarizer timeline: per speaker slot the scratch of segment building that
// carries runs and joinable segments from one finalized block to the next, the stored prediction
// blocks, the finalized frame cursor and a snapshot of every speaker; and the choice of speakers
// a reset keeps. Plain values.

#include <cstdint>
#include <limits>
#include <map>
#include <vector>

#include "speech/diarization/timeline/diarizer_speaker.h"
#include "speech/diarization/timeline/diarizer_timeline_config.h"

namespace korvane::speech {

// One slot's state of segment building. `speaking` while a run is open (its start, activity sum
// and frame count in the unmerged fields); startFrame is the start of the segment being built,
// endFrame, activitySum and activeFrameCount those of its accepted runs; hasSegment while a
// closed segment may still be joined by the next run.
struct DiarizerSegmentScratch {
    static constexpr std::int64_t unset = std::numeric_limits<std::int64_t>::min();

    bool speaking = false;
    bool hasSegment = false;
    std::int64_t startFrame = unset;
    std::int64_t endFrame = unset;
    float activitySum = 0;
    std::int64_t activeFrameCount = 0;
    std::int64_t unmergedStartFrame = unset;
    float unmergedActivitySum = 0;
    std::int64_t unmergedActiveFrameCount = 0;

    bool operator==(const DiarizerSegmentScratch&) const = default;
};

struct DiarizerTimelineSnapshot {
    std::map<std::int64_t, DiarizerSpeaker::Snapshot> speakers;
    std::vector<float> finalizedPredictions;
    std::vector<float> tentativePredictions;
    std::int64_t numFinalizedFrames = 0;
    std::vector<DiarizerSegmentScratch> scratches;
};

// Enough to rebuild a timeline on its own.
struct DiarizerConfiguredTimelineSnapshot {
    DiarizerTimelineConfig config;
    DiarizerTimelineSnapshot snapshot;
};

// Which speakers DiarizerTimeline::reset(keeping) keeps.
enum class DiarizerKeptOnReset {
    nothing,
    namedSpeakers,
    allSpeakers,
    speakersWithoutSegments,
    speakersWithSegments,
};

}  // namespace korvane::speech
