#include "core/scheduling/second_ticks.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/scheduling/scheduler.h"

namespace korvane {

void SecondTicks::follow(std::optional<WallTime> anchor, std::function<void()> tick) {
    first_.reset();
    every_.reset();
    tick_ = std::move(tick);
    tick_();
    if (!anchor)
        return;
    const double since = std::chrono::duration<double>(scheduler_.clock().now() - *anchor).count();
    // A hair past the whole second, so the tick never lands just before it.
    const double wait = std::ceil(std::max(since, 0.0) + 1e-6) - since;
    first_ = scheduler_.after(seconds(wait), [this] {
        tick_();
        every_ = scheduler_.every(std::chrono::seconds(1), [this] { tick_(); });
    });
}

}  // namespace korvane
