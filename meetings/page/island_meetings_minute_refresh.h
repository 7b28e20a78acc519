#pragma once

// IslandMeetingsMinuteRefresh: calls `tick` at every whole minute of the wall clock (hh:mm:00),
// for as long as it exists, so that the Meetings page's rows move from coming to on now to missed
// as the minutes pass. The page makes one while it is shown; a closed page has none, and so no
// timer that wakes the program. Main thread; the scheduler outlives it.

#include <functional>

#include "core/observable.h"

namespace korvane {

class Scheduler;

class IslandMeetingsMinuteRefresh {
public:
    IslandMeetingsMinuteRefresh(Scheduler& scheduler, std::function<void()> tick);
    IslandMeetingsMinuteRefresh(const IslandMeetingsMinuteRefresh&) = delete;
    IslandMeetingsMinuteRefresh& operator=(const IslandMeetingsMinuteRefresh&) = delete;

private:
    // One timer to the next whole minute, set again after each tick: a clock set forward or
    // back finds the next whole minute again.
    void scheduleNext();

    Scheduler& scheduler_;
    std::function<void()> tick_;
    Subscription next_;
};

}  // namespace korvane
