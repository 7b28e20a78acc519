#pragma once

// IslandReminderMinutes: the minute timeline of the reminders views: calls its tick at the start
// of every minute of the wall clock, from the first minute start after it begins until it goes.
// Main thread; the scheduler outlives it.

#include <functional>

#include "core/observable.h"

namespace korvane {

class Scheduler;

class IslandReminderMinutes {
public:
    IslandReminderMinutes(Scheduler& mainQueue, std::function<void()> tick);
    IslandReminderMinutes(const IslandReminderMinutes&) = delete;
    IslandReminderMinutes& operator=(const IslandReminderMinutes&) = delete;

private:
    void arm();

    Scheduler& mainQueue_;
    std::function<void()> tick_;
    Subscription next_;
};

}  // namespace korvane
