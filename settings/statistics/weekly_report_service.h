#pragma once

// WeeklyReportService: once a week posts a notice that sums up the previous calendar week of
// dictation (words, dictations and, from a minute on, the time saved against typing), and opens
// the statistics page of the dictation settings when the notice is clicked. start() settles the
// week the program first runs in (stored under "weeklyReportLastWeekStart" as seconds since
// 1 January 2001 UTC, only when nothing is stored yet), checks once at once and then every 1800
// seconds on the main queue. A check reports the week before the current one at the first check
// at or after 09:00 in a new week, while the report is switched on and the first-run set-up is
// done; the week is settled before anything is posted, so each week is reported at most once.
// The desktop's notification service needs no permission, so there is nothing to ask for. Main
// thread; the shared instance is never released.

#include <cstddef>
#include <functional>
#include <string_view>

#include "core/observable.h"
#include "core/scheduling/periodic_check.h"
#include "core/scheduling/scheduler.h"
#include "settings/settings_destination.h"
#include "settings/storage/setting.h"

namespace korvane::platform {
class DefaultsDomain;
class UserNotifications;
}  // namespace korvane::platform

namespace korvane {

class StatsStore;
struct WeekUsage;

// What the service reads; all outlive it.
struct WeeklyReportSources {
    const Setting<bool>& enabled;
    const Setting<bool>& onboardingCompleted;
    const StatsStore& stats;
};

class WeeklyReportService {
public:
    static constexpr std::string_view kLastWeekStartKey = "weeklyReportLastWeekStart";
    static constexpr std::string_view kNotificationID = "korvane-weekly-report";
    static constexpr Duration kCheckInterval = std::chrono::seconds(1800);

    // The program's service over the main queue, the standard defaults and the notifications, as
    // its composition root built it; read before that, the program stops with a line naming this
    // accessor.
    static WeeklyReportService& shared();

    WeeklyReportService(Scheduler& mainQueue, platform::DefaultsDomain& defaults,
                        platform::UserNotifications& notifications, WeeklyReportSources sources);

    // Opens the settings window at a place; set by whoever shows the window. Unset, a click on
    // the report does nothing.
    std::function<void(SettingsDestination)> onOpenSettings;

    // Settles the first week, listens for clicks on the report, checks now and starts the
    // repeating check; a second call does nothing.
    void start();
    // Posts the report when one is due.
    void checkAndDeliver();
    // Posts the report of `week`. "Weekly report delivered" is logged once the desktop took the
    // notice, else why it did not.
    void deliver(const WeekUsage& week);
    // The start of the calendar week holding now, in the current locale's calendar and time zone
    // (its first day of the week at 00:00).
    WallTime currentWeekStart() const;

    std::size_t checkCountForTest() const { return checks_; }

private:
    Scheduler& mainQueue_;
    platform::DefaultsDomain& defaults_;
    platform::UserNotifications& notifications_;
    WeeklyReportSources sources_;
    std::size_t checks_ = 0;
    Subscription clicks_;
    PeriodicCheck periodic_;
};

// The body of the report of a week of `words` words in `sessions` dictations that saved
// `savedSeconds`, in the interface language and the current locale's number forms.
std::string weeklyReportBody(std::int64_t words, std::int64_t sessions, double savedSeconds);

}  // namespace korvane
