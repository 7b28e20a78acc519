#pragma once

// The usage and tools families of the program's composition root (app/root/program_root.h): the
// usage statistics, their weekly report and the mirror of other applications' notifications; the
// weather store, the software-update manager and the welcome window's controller, registered
// under their accessors. Included only by the root's own files. Main thread.

#include "app/root/program_root.h"
#include "app/windows/onboarding_window_controller.h"
#include "core/program_instance.h"
#include "settings/statistics/stats_store.h"
#include "settings/statistics/weekly_report_service.h"
#include "tools/app_notification_service.h"
#include "tools/updater_manager.h"
#include "tools/weather/weather_store.h"

namespace korvane::app {

struct ProgramRoot::Usage {
    explicit Usage(const platform::PlatformPorts& ports);

    StatsStore stats;
    ProgramInstance<StatsStore>::Registration statsAccessor{stats, "StatsStore::shared()"};
    WeeklyReportService weeklyReport;
    ProgramInstance<WeeklyReportService>::Registration weeklyReportAccessor{
        weeklyReport, "WeeklyReportService::shared()"};
    AppNotificationService appNotifications;
    ProgramInstance<AppNotificationService>::Registration appNotificationsAccessor{
        appNotifications, "AppNotificationService::shared()"};
};

struct ProgramRoot::Tools {
    explicit Tools(AppSettings& settings);

    WeatherStore weather;
    ProgramInstance<WeatherStore>::Registration weatherAccessor{weather, "WeatherStore::shared()"};
    UpdaterManager updater;
    ProgramInstance<UpdaterManager>::Registration updaterAccessor{updater,
                                                                  "UpdaterManager::shared()"};
    OnboardingWindowController onboarding;
    ProgramInstance<OnboardingWindowController>::Registration onboardingAccessor{
        onboarding, "OnboardingWindowController::shared()"};
};

}  // namespace korvane::app
