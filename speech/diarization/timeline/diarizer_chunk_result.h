#pragma once

// DiarizerChunkResult and DiarizerTimelineUpdate: what a diarizer hands its timeline for one step
// and what the timeline hands back. Prediction blocks are flat lists of 32-bit floats, one row per
// frame and numSpeakers values per row (speaker s of frame i at i × numSpeakers + s); the
// finalized block will not change any more, the tentative block follows it and is replaced by the
// next step. Plain values.

#include <cstdint>
#include <vector>

#include "speech/diarization/timeline/diarizer_segment.h"

namespace korvane::speech {

struct DiarizerChunkResult {
    std::vector<float> finalizedPredictions;
    std::int64_t finalizedFrameCount = 0;
    // The stream frame of the finalized block's first row.
    std::int64_t startFrame = 0;
    std::vector<float> tentativePredictions;
    std::int64_t tentativeFrameCount = 0;

    static DiarizerChunkResult make(std::int64_t startFrame,
                                    std::vector<float> finalizedPredictions,
                                    std::int64_t finalizedFrameCount,
                                    std::vector<float> tentativePredictions,
                                    std::int64_t tentativeFrameCount);

    // The stream frame just after the finalized block (saturating at the 64-bit bounds).
    std::int64_t finalizedEndFrame() const;

    // One value of a block, the frame counted from the block's start: 0 for a frame at or past
    // the block's frame count or a speaker at or past `numSpeakers`; NaN for a negative speaker
    // or frame and for a value past the end of a block shorter than its frame count.
    float finalizedPrediction(std::int64_t speaker, std::int64_t frame,
                              std::int64_t numSpeakers) const;
    float tentativePrediction(std::int64_t speaker, std::int64_t frame,
                              std::int64_t numSpeakers) const;

    bool operator==(const DiarizerChunkResult&) const = default;
};

struct DiarizerTimelineUpdate {
    // Segments that became final in this step, and all provisional ones after it; both grouped
    // by speaker slot in increasing order and in time order within a slot.
    std::vector<DiarizerSegment> finalizedSegments;
    std::vector<DiarizerSegment> tentativeSegments;
    DiarizerChunkResult chunkResult;
};

}  // namespace korvane::speech
