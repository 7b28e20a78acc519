#pragma once

// TimedEmbedding: the speaker embedding of one local speaker in one chunk, with the frames and
// times of its activity: the first and last frame whose mask weight exceeds 0.001, the mask used
// (over all frames of the chunk), start = chunk offset + frame duration x startFrame, end = chunk
// offset + frame duration x (endFrame + 1), the 256-value embedding and its 128-value PLDA
// projection. Plain value.

#include <cstdint>
#include <vector>

namespace korvane::speech {

struct TimedEmbedding {
    std::int64_t chunkIndex = 0;
    std::int64_t speakerIndex = 0;
    std::int64_t startFrame = 0;
    std::int64_t endFrame = 0;
    std::vector<float> frameWeights;
    double startTime = 0;
    double endTime = 0;
    std::vector<float> embedding256;
    std::vector<double> rho128;

    bool operator==(const TimedEmbedding&) const = default;
};

}  // namespace korvane::speech
