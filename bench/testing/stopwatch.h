#pragma once

// The two clocks a view benchmark reads: wall time since a start, and the calling thread's
// processor time (where a view lays out and draws; on a busy machine a frame's wall time also
// counts the other programs that ran meanwhile). Benchmark code only.

#include <time.h>

#include <chrono>

namespace korvane::bench {

using Clock = std::chrono::steady_clock;

// Milliseconds of wall time since `start`.
inline double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The calling thread's processor time so far, in ms.
inline double threadProcessorMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace korvane::bench
