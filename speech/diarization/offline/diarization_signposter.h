#pragma once

// DiarizationSignposter: marks the intervals of the expensive diarization steps (agglomerative
// clustering, k-means, VBx, segmentation predictions) under the subsystem
// "com.tamberlune.diarization" in the points-of-interest category. This system has no signpost
// tool to show them, so an interval is a hook that does nothing; the call sites keep the
// intervals where a profiler would look for them. Plain value; any thread.

#include <string_view>

namespace korvane::speech {

class DiarizationSignposter {
public:
    static constexpr std::string_view subsystem = "com.tamberlune.diarization";
    static constexpr std::string_view category = "PointsOfInterest";

    // Ends when it goes out of scope.
    class Interval {
    public:
        Interval() = default;
        // Where the interval would end; nothing to do here.
        ~Interval() {}
        Interval(const Interval&) = delete;
        Interval& operator=(const Interval&) = delete;
    };

    [[nodiscard]] Interval beginInterval(std::string_view /*name*/) const { return {}; }
};

}  // namespace korvane::speech
