#pragma once

// The window plan for a single-shot recogniser that takes at most 30 seconds of audio per call:
// a long recording is cut into windows, each cut placed at the quietest moment of the last
// 5 seconds before the 30-second limit, so that no cut splits a word. Pure functions over 16 kHz
// mono samples; safe from any thread.

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace korvane {

// A half-open range of sample indices.
using SampleWindow = std::pair<std::int64_t, std::int64_t>;

// Windows that follow each other without gap or overlap and cover every sample, each at most
// 480000 samples (30 s); none for no samples, one for a recording of up to 30 s.
std::vector<SampleWindow> speechWindows(std::span<const float> samples);

// The candidate i in [from, to] whose energy, the sum of squares over [i - 800, i + 800), is the
// smallest (the later one on ties). The caller keeps from - 800 >= 0 and to + 800 <= the count.
std::int64_t quietestCut(std::span<const float> samples, std::int64_t from, std::int64_t to);

}  // namespace korvane
