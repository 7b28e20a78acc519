#include "meetings/page/island_meetings_minute_refresh.h"

#include <chrono>
#include <utility>

#include "core/scheduling/scheduler.h"

namespace korvane {

IslandMeetingsMinuteRefresh::IslandMeetingsMinuteRefresh(Scheduler& scheduler,
                                                         std::function<void()> tick)
    : scheduler_(scheduler), tick_(std::move(tick)) {
    scheduleNext();
}

void IslandMeetingsMinuteRefresh::scheduleNext() {
    using std::chrono::minutes;
    const WallTime now = scheduler_.clock().now();
    const WallTime next = std::chrono::floor<minutes>(now) + minutes(1);
    next_ = scheduler_.after(std::chrono::duration_cast<Duration>(next - now), [this] {
        scheduleNext();
        tick_();
    });
}

}  // namespace korvane
