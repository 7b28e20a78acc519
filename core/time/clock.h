#pragma once

// Clock: where services read the time, so that tests can move it by hand. `now()` is wall time
// (what a user sees, stored in files); `monotonicNow()` never jumps and measures intervals.

#include <chrono>

namespace korvane {

using Duration = std::chrono::steady_clock::duration;
using WallTime = std::chrono::system_clock::time_point;
using MonotonicTime = std::chrono::steady_clock::time_point;

class Clock {
public:
    virtual ~Clock() = default;
    virtual WallTime now() const = 0;
    virtual MonotonicTime monotonicNow() const = 0;
};

// The real clock; safe from any thread.
class SystemClock final : public Clock {
public:
    WallTime now() const override { return std::chrono::system_clock::now(); }
    MonotonicTime monotonicNow() const override { return std::chrono::steady_clock::now(); }
};

// The process-wide real clock.
const Clock& systemClock();

// Seconds as a duration, for the many intervals given in (fractional) seconds.
constexpr Duration seconds(double value) {
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(value));
}

}  // namespace korvane
