#include "app/root/program_root_tools.h"

#include <QIcon>
#include <algorithm>
#include <filesystem>

#include "island/island_features.h"
#include "island/views/notices/island_app_notification_measure.h"
#include "platform/files/defaults_store.h"
#include "platform/input/screen_reader.h"
#include "platform/platform_ports.h"
#include "platform/system/system_events.h"
#include "settings/app_settings.h"
#include "tools/notification_sender_app.h"
#include "tools/weather/desktop_location_access.h"

namespace korvane::app {

namespace {

PlaceServiceAddresses placeAddresses(const AppSettings& settings) {
    return {settings.islandWeatherPlacesAddress.get(),
            settings.islandWeatherPlaceNamesAddress.get(),
            settings.islandWeatherServiceAddress.get()};
}

}  // namespace

ProgramRoot::Usage::Usage(const platform::PlatformPorts& ports, AppSettings& settings)
    : stats(ports.paths, ports.mainQueue.clock()),
      weeklyReport(ports.mainQueue, ports.defaults.standard(), ports.notifications,
                   {settings.weeklyReportEnabled, settings.onboardingCompleted, stats}),
      notificationMonitor("", ports.mainQueue, QIcon::themeName().toStdString()),
      appNotifications(ports.mainQueue, ports.workspace) {
    appNotifications.mirrorThrough(AppNotificationMirror{
        .monitor = &notificationMonitor,
        .enabled = [&settings] { return settings.islandAppNotificationsEnabled.get(); },
        .keepList = [&settings] { return settings.islandAppNotificationsKeepList.get(); },
        .appOf = [this](const std::string& desktopEntry,
                        const std::string& appName) -> std::optional<std::string> {
            if (!desktopEntry.empty())
                if (auto found = notificationSenders.entry(desktopEntry))
                    return found->file;
            const std::string folded = foldedSenderName(appName);
            if (folded.empty())
                return std::nullopt;
            if (const auto known = sendersByName.find(folded); known != sendersByName.end())
                return known->second;
            std::vector<NotificationSenderApp> senders;
            for (const platform::DesktopApplication& app : notificationSenders.installed())
                senders.emplace_back(app.file, std::vector<std::string>{app.name});
            const auto sender = NotificationSenderApp::first(appName, senders);
            std::optional<std::string> file = sender ? std::optional(sender->appURL) : std::nullopt;
            if (sendersByName.size() < 256)
                sendersByName.emplace(folded, file);
            return file;
        },
        .openApp =
            [this](const std::string& file) {
                if (auto found = notificationSenders.entryAt(file))
                    (void)notificationSenders.open(*found);
            },
        .measure = measuredAppNotification,
        .keptInCorner =
            [&settings](const std::string& desktopEntry, const std::optional<std::string>& file) {
                const auto& kept = settings.islandAppNotificationKeptApps.get();
                const auto listed = [&kept](std::string id) {
                    if (id.ends_with(".desktop"))
                        id.resize(id.size() - 8);
                    return !id.empty() && std::find(kept.begin(), kept.end(), id) != kept.end();
                };
                return listed(desktopEntry) ||
                       (file && listed(std::filesystem::path(*file).filename().string()));
            },
        .screenReaderRunning = [&reader = ports.screenReader] { return reader.isRunning(); },
        // The screen counts as locked as the timer's alert counts it away: the login session is
        // locked or not in front.
        .screenLocked = [&events = ports.systemEvents] { return events.sessionAway(); },
    });
    const auto decideAgain = [this, &main = ports.mainQueue](bool) {
        main.post([this] { appNotifications.updateWatching(); });
    };
    mirrorSettings.push_back(settings.islandAppNotificationsEnabled.subscribe(decideAgain));
    mirrorSettings.push_back(settings.islandAppNotificationsKeepList.subscribe(decideAgain));
}

ProgramRoot::Tools::Tools(const platform::PlatformPorts& ports, AppSettings& settings)
    : weatherService(weatherWeb, settings.islandWeatherServiceAddress.get()),
      weatherAddress(settings.islandWeatherServiceAddress.subscribe(
          [this](const std::string& address) { weatherService.setAddress(address); })),
      weatherAlerts(weatherWeb, settings.islandWeatherAlertsAddress.get()),
      weatherAlertsAddress(settings.islandWeatherAlertsAddress.subscribe(
          [this](const std::string& address) { weatherAlerts.setAddress(address); })),
      weatherPlaces(weatherWeb, placeAddresses(settings)),
      weather(
          settings, ports.mainQueue,
          WeatherStoreEnvironment{
              .provider = IslandFeatures::weatherEntitled() ? &weatherWithAlerts : nullptr,
              .work = &weatherWork,
              .location = std::make_unique<DesktopLocationAccess>(
                  ports.location, weatherPlaces, weatherWork, ports.mainQueue,
                  LocationConsent{
                      .given = [&settings] { return settings.islandWeatherLocationAllowed.get(); },
                      .give = [&settings] { settings.islandWeatherLocationAllowed.set(true); },
                  }),
          }),
      reminders(ports, settings) {
    const auto readAgain = [this, &settings](const std::string&) {
        weatherPlaces.setAddresses(placeAddresses(settings));
    };
    weatherPlacesAddresses.push_back(
        settings.islandWeatherPlacesAddress.subscribe(readAgain, false));
    weatherPlacesAddresses.push_back(
        settings.islandWeatherPlaceNamesAddress.subscribe(readAgain, false));
    weatherPlacesAddresses.push_back(
        settings.islandWeatherServiceAddress.subscribe(readAgain, false));
}

}  // namespace korvane::app
