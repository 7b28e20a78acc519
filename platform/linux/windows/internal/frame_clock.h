#pragma once

// FrameClock: when an animation clock that ticks every 16 ms (as Qt's own animation timer does)
// ticks, and how much time its animations have run. Its ticks lie on a grid that begins at the
// clock's origin: where a followed window began frames in the last interval before the clock starts
// (the frame that drew the change that started the animations, the first of the frames drawn
// since), the origin is the first such frame and the first tick comes one interval after it, as a
// display's frame clock would; else the origin is the start. A tick that comes late (the main
// thread was busy) moves the next one to the following point of the grid, and one that comes a
// little early does not tick twice. Times are in ms on one monotonic clock. Plain arithmetic, for
// the animation driver (platform/linux/windows/frame_clock_animation_driver.h).

#include <cmath>
#include <deque>

namespace korvane::platform {

class FrameClock {
public:
    static constexpr double kIntervalMs = 16;
    // The next tick keeps at least this far after the last one: closer, its frame would wait
    // for the one before anyway.
    static constexpr double kLeastSpacingMs = kIntervalMs / 4;

    // A followed window began a frame at `nowMs`.
    void frameBegan(double nowMs) {
        forgetFramesBefore(nowMs - kIntervalMs);
        framesBegan_.push_back(nowMs);
    }
    void start(double nowMs) {
        forgetFramesBefore(nowMs - kIntervalMs);
        origin_ =
            !framesBegan_.empty() && framesBegan_.front() <= nowMs ? framesBegan_.front() : nowMs;
        next_ = origin_ + kIntervalMs;
    }
    double origin() const { return origin_; }
    // How long the animations have run at `nowMs`.
    double elapsedAt(double nowMs) const { return nowMs - origin_; }
    // When the next tick is due.
    double nextTick() const { return next_; }
    // A tick came at `nowMs`: the next is the first point of the grid kLeastSpacingMs after it.
    void ticked(double nowMs) {
        const double points = std::floor((nowMs + kLeastSpacingMs - origin_) / kIntervalMs) + 1;
        next_ = origin_ + points * kIntervalMs;
    }

private:
    void forgetFramesBefore(double ms) {
        while (!framesBegan_.empty() && framesBegan_.front() <= ms)
            framesBegan_.pop_front();
    }

    // The frames begun within the last interval, oldest first.
    std::deque<double> framesBegan_;
    double origin_ = 0;
    double next_ = kIntervalMs;
};

}  // namespace korvane::platform
