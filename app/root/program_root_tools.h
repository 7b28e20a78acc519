#pragma once

// The usage and tools families of the program's composition root (app/root/program_root.h): the
// usage statistics, their weekly report and the mirror of other applications' notifications; the
// weather store, the software-update manager and the welcome window's controller, registered
// under their accessors. Included only by the root's own files. Main thread.

#include <map>
#include <optional>
#include <string>

#include "app/root/program_reminders.h"
#include "app/root/program_root.h"
#include "app/windows/onboarding_window_controller.h"
#include "core/http/http_client.h"
#include "core/program_instance.h"
#include "core/scheduling/serial_queue.h"
#include "platform/linux/dbus/notification_monitor_dbus.h"
#include "platform/linux/x11/desktop_applications_x11.h"
#include "settings/statistics/stats_store.h"
#include "settings/statistics/weekly_report_service.h"
#include "tools/app_notification_service.h"
#include "tools/updater_manager.h"
#include "tools/weather/nws/nws_weather_alerts.h"
#include "tools/weather/nws/weather_provider_with_alerts.h"
#include "tools/weather/open_meteo/open_meteo_places.h"
#include "tools/weather/open_meteo/open_meteo_weather_provider.h"
#include "tools/weather/weather_store.h"

namespace korvane::app {

struct ProgramRoot::Usage {
    Usage(const platform::PlatformPorts& ports, AppSettings& settings);

    StatsStore stats;
    ProgramInstance<StatsStore>::Registration statsAccessor{stats, "StatsStore::shared()"};
    WeeklyReportService weeklyReport;
    ProgramInstance<WeeklyReportService>::Registration weeklyReportAccessor{
        weeklyReport, "WeeklyReportService::shared()"};
    // Other programs' notifications, heard on the session bus while the user mirrors them.
    platform::NotificationMonitorDbus notificationMonitor;
    // The programs that send them, by the desktop entry they name or by their name, opened when a
    // mirrored notification is pressed.
    platform::DesktopApplicationsX11 notificationSenders{""};
    // The entry found for a sender's name, looked up once per folded name.
    std::map<std::string, std::optional<std::string>> sendersByName;
    AppNotificationService appNotifications;
    ProgramInstance<AppNotificationService>::Registration appNotificationsAccessor{
        appNotifications, "AppNotificationService::shared()"};
    // The mirror decides again whenever the user turns it or its list on or off.
    std::vector<Subscription> mirrorSettings;
};

struct ProgramRoot::Tools {
    Tools(const platform::PlatformPorts& ports, AppSettings& settings);

    // The weather service at the address the settings name, its requests on a queue of their own
    // (which the store, going first, leaves with its request cancelled).
    HttpClient weatherWeb{"app.korvane.weather-web"};
    OpenMeteoWeatherProvider weatherService;
    Subscription weatherAddress;
    // Its readings completed with the alerts in force where the alerts service covers the place.
    NwsWeatherAlerts weatherAlerts;
    Subscription weatherAlertsAddress;
    WeatherProviderWithAlerts weatherWithAlerts{weatherService, weatherAlerts};
    // The services that find towns and name coordinates, at the addresses the settings name.
    OpenMeteoPlaces weatherPlaces;
    std::vector<Subscription> weatherPlacesAddresses;
    SerialQueue weatherWork{"app.korvane.weather"};
    WeatherStore weather;
    ProgramInstance<WeatherStore>::Registration weatherAccessor{weather, "WeatherStore::shared()"};
    UpdaterManager updater;
    ProgramInstance<UpdaterManager>::Registration updaterAccessor{updater,
                                                                  "UpdaterManager::shared()"};
    OnboardingWindowController onboarding;
    ProgramInstance<OnboardingWindowController>::Registration onboardingAccessor{
        onboarding, "OnboardingWindowController::shared()"};
    // The reminders that dictation adds to and the island shows.
    ProgramReminders reminders;
};

}  // namespace korvane::app
