#pragma once

// WeeklyReportService: once a week posts a notice that sums up the previous week of dictation;
// the statistics subsystem fills out the report itself behind checkAndDeliver(). start() settles
// the week the program first runs in (stored under "weeklyReportLastWeekStart" as seconds since
// 1 January 2001 UTC, only when nothing is stored yet), checks once at once and then every 1800
// seconds on the main queue. The desktop's notification service needs no permission, so there is
// nothing to ask for. Main thread; the shared instance is never released.

#include <cstddef>
#include <string_view>

#include "core/scheduling/periodic_check.h"
#include "core/scheduling/scheduler.h"

namespace korvane::platform {
class DefaultsDomain;
class UserNotifications;
}  // namespace korvane::platform

namespace korvane {

class WeeklyReportService {
public:
    static constexpr std::string_view kLastWeekStartKey = "weeklyReportLastWeekStart";
    static constexpr Duration kCheckInterval = std::chrono::seconds(1800);

    // The program's service over the main queue, the standard defaults and the notifications, as
    // its composition root built it; read before that, the program stops with a line naming this
    // accessor.
    static WeeklyReportService& shared();
    WeeklyReportService(Scheduler& mainQueue, platform::DefaultsDomain& defaults,
                        platform::UserNotifications& notifications);

    // Settles the first week, checks now and starts the repeating check; a second call does
    // nothing.
    void start();
    // Posts the report when one is due.
    void checkAndDeliver();
    // The start of the calendar week holding now, in the current locale's calendar and time zone
    // (its first day of the week at 00:00).
    WallTime currentWeekStart() const;

    std::size_t checkCountForTest() const { return checks_; }

private:
    Scheduler& mainQueue_;
    platform::DefaultsDomain& defaults_;
    // Where the weekly report is posted; the check does not post one yet.
    [[maybe_unused]] platform::UserNotifications& notifications_;
    std::size_t checks_ = 0;
    PeriodicCheck periodic_;
};

}  // namespace korvane
