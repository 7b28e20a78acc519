#pragma once

// The records of the segmentation stage, nested lists with the outermost index first.
// SegmentationOutput is the whole recording: per chunk (analysis window) and frame, the
// log-probability of each powerset class and the 0/1 activity of each local speaker slot, with
// the chunks' start times and the frame duration. SegmentationChunk is one chunk as the stage
// hands it on while it runs. Local speaker slots are per chunk: slot 0 of two chunks need not be
// one person. Producers fill one entry per chunk in each list; readers tolerate a missing entry.
// Plain values, safe to send between threads.

#include <cstdint>
#include <vector>

namespace korvane::speech {

struct SegmentationOutput {
    // Chunk -> frame -> class.
    std::vector<std::vector<std::vector<float>>> logProbs;
    // Chunk -> frame -> local speaker.
    std::vector<std::vector<std::vector<float>>> speakerWeights;
    std::int64_t numChunks = 0;
    std::int64_t numFrames = 0;
    std::int64_t numSpeakers = 0;
    // Start of each chunk in the recording, seconds.
    std::vector<double> chunkOffsets;
    double frameDuration = 0;

    bool operator==(const SegmentationOutput&) const = default;
};

struct SegmentationChunk {
    std::int64_t chunkIndex = 0;
    double chunkOffsetSeconds = 0;
    double frameDuration = 0;
    // Frame -> class.
    std::vector<std::vector<float>> logProbs;
    // Frame -> local speaker.
    std::vector<std::vector<float>> speakerWeights;

    bool operator==(const SegmentationChunk&) const = default;
};

}  // namespace korvane::speech
