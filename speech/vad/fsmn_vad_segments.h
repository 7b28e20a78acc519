#pragma once

// The FSMN detector's decision rule: per 10 ms frame scores (a frame is speech when its score is
// at most 0.2) turned into speech segments in milliseconds through a sliding window of the last
// 20 frame decisions. A segment starts when more than 14 of them are speech (placed 35 frames
// back), stays on while they are many, ends after 80 weak frames in a row (placed 70 frames back),
// is cut at 60 s, and is closed at the last frame. Pure function; any thread.

#include <cstdint>
#include <span>
#include <vector>

namespace korvane::speech {

struct FsmnVadSegment {
    std::int64_t startMs = 0;
    std::int64_t endMs = 0;
    bool operator==(const FsmnVadSegment&) const = default;
};

std::vector<FsmnVadSegment> fsmnVadSegments(std::span<const float> scores);

}  // namespace korvane::speech
