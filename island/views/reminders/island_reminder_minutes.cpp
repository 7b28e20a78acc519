#include "island/views/reminders/island_reminder_minutes.h"

#include <utility>

#include "core/scheduling/scheduler.h"

namespace korvane {

IslandReminderMinutes::IslandReminderMinutes(Scheduler& mainQueue, std::function<void()> tick)
    : mainQueue_(mainQueue), tick_(std::move(tick)) {
    arm();
}

void IslandReminderMinutes::arm() {
    const Duration minute = std::chrono::duration_cast<Duration>(std::chrono::minutes(1));
    // Local minutes start on whole minutes since 1970 in every zone that is whole minutes off UTC.
    const Duration intoMinute = mainQueue_.clock().now().time_since_epoch() % minute;
    next_ = mainQueue_.after(minute - intoMinute, [this] {
        arm();
        tick_();
    });
}

}  // namespace korvane
