#include "tools/stopwatch/ticking_stopwatch_service.h"

#include <time.h>

#include <cmath>
#include <utility>

namespace korvane {
namespace {

double bootTimeSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

TickingStopwatchService::TickingStopwatchService(std::function<double()> tick,
                                                 std::function<WallTime()> clock)
    : tick_(std::move(tick)), clock_(std::move(clock)) {}

double TickingStopwatchService::continuousTick() {
    static const double origin = bootTimeSeconds();
    return bootTimeSeconds() - origin;
}

void TickingStopwatchService::toggle() {
    stopwatch.set(stopwatch.get().toggled(tick_()));
    refreshTickAnchor();
}

void TickingStopwatchService::refreshTickAnchor() {
    const Stopwatch& current = stopwatch.get();
    if (!current.startedAt) {
        tickAnchor.assign(std::nullopt);
        return;
    }
    const double fraction = current.banked - std::trunc(current.banked);
    tickAnchor.assign(clock_() - std::chrono::duration_cast<WallTime::duration>(
                                     std::chrono::duration<double>(fraction)));
}

}  // namespace korvane
