#include "tools/island_deadline_timer.h"

#include <algorithm>
#include <utility>

#include "core/scheduling/scheduler.h"

namespace korvane {
namespace {
// The shortest wait, so that a deadline already past does not act within the caller's own turn.
constexpr Duration kShortestWait = seconds(0.5);
}  // namespace

IslandDeadlineTimer::IslandDeadlineTimer(Scheduler& scheduler, ClockFunction clock)
    : scheduler_(scheduler), clock_(std::move(clock)) {}

void IslandDeadlineTimer::schedule(std::optional<WallTime> deadline, std::function<void()> action) {
    timer_.reset();
    if (!deadline)
        return;
    arm(*deadline, std::move(action));
}

void IslandDeadlineTimer::arm(WallTime deadline, std::function<void()> action) {
    const Duration wait =
        std::max(std::chrono::duration_cast<Duration>(deadline - clock_()), kShortestWait);
    // The timer token is owned by this object, so the scheduler never calls into a dropped one.
    timer_ = scheduler_.after(wait, [this, deadline, action = std::move(action)]() mutable {
        fire(deadline, std::move(action));
    });
}

void IslandDeadlineTimer::fire(WallTime deadline, std::function<void()> action) {
    // `action` was moved out of the firing timer's task, so releasing that timer here is safe.
    timer_ = Subscription();
    if (clock_() >= deadline)
        action();
    else
        arm(deadline, std::move(action));
}

}  // namespace korvane
