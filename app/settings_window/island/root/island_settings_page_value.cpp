#include "app/settings_window/island/root/island_settings_page_value.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/format/plural_text.h"
#include "core/localized.h"
#include "island/home/island_widget_catalogue.h"
#include "settings/app_settings.h"
#include "tools/apps/pinned_app_launcher_service.h"
#include "tools/downloads/downloads_service.h"
#include "tools/reminders/reminders_service.h"
#include "tools/wallpaper/wallpaper_shuffle_schedule.h"
#include "tools/weather/weather_store.h"

namespace korvane {
namespace {

IslandSettingsPageValue onOff(bool on) {
    return {on ? localized("IslandSettingsPageValue", "On")
               : localized("IslandSettingsPageValue", "Off"),
            false};
}

IslandSettingsPageValue needsAccess() {
    return {localized("IslandSettingsPageValue", "Needs Access"), true};
}

// A feature whose switch is on but whose permission is missing warns; otherwise On or Off. The
// permission is read only while the switch is on.
IslandSettingsPageValue featureValue(bool on, const std::function<bool()>& accessMissing) {
    if (on && accessMissing())
        return needsAccess();
    return onOff(on);
}

// A feature that works through the global key grabs, which fail without the display's input
// access; `showsOnOff` false leaves the value empty unless access is missing.
IslandSettingsPageValue keyGrabValue(bool on, bool shortcutsLive, bool showsOnOff) {
    if (on && !shortcutsLive)
        return needsAccess();
    return showsOnOff ? onOff(on) : IslandSettingsPageValue{};
}

}  // namespace

std::string islandRemindersValue(const RemindersService* reminders) {
    const ReminderAccessStanding standing =
        reminders ? reminders->standing.get() : ReminderAccessStanding::notDetermined;
    switch (standing) {
        case ReminderAccessStanding::granted:
            return {};
        case ReminderAccessStanding::notDetermined:
            return localized("IslandSettingsPageValue", "Not Connected");
        case ReminderAccessStanding::denied:
        case ReminderAccessStanding::restricted:
            return localized("IslandSettingsPageValue", "Not Allowed");
    }
    return {};
}

IslandSettingsPageValue islandSettingsPageValue(IslandSettingsPage page,
                                                const IslandFeatures& features,
                                                const IslandSettingsValueSources& sources) {
    const AppSettings& settings = sources.settings;
    switch (page) {
        case IslandSettingsPage::home: {
            const auto items =
                settings.islandHomeWidgets.get().offeredItems(islandWidgetsOfferedBy(features));
            const auto visible = static_cast<std::size_t>(std::count_if(
                items.begin(), items.end(), [](const auto& item) { return item.isVisible; }));
            return {pluralText(localized("IslandSettingsPageValue",
                                         "{count, plural, one {# widget} other {# widgets}}"),
                               static_cast<std::int64_t>(visible), sources.locale),
                    false};
        }
        case IslandSettingsPage::reminders:
            return {islandRemindersValue(sources.reminders), false};
        case IslandSettingsPage::music:
            // The players answer over the session bus; nothing there can refuse the program.
            return onOff(settings.islandNowPlayingEnabled.get());
        case IslandSettingsPage::weather:
            return featureValue(settings.islandWeatherEnabled.get(), [&] {
                if (settings.islandWeatherPlace.get().has_value() || sources.weather == nullptr)
                    return false;
                const auto authorization = sources.weather->authorization.get();
                return authorization == LocationAccess::Authorization::denied ||
                       authorization == LocationAccess::Authorization::restricted;
            });
        case IslandSettingsPage::wallpaper: {
            const WallpaperShuffleInterval interval = settings.wallpaperShuffle.get();
            if (interval == WallpaperShuffleInterval::never)
                return {};
            return {wallpaperShuffleIntervalTitle(interval), false};
        }
        case IslandSettingsPage::clipboard:
            // Reading what other programs copy needs no permission on X11.
            return onOff(settings.clipboardHistoryEnabled.get());
        case IslandSettingsPage::apps: {
            const std::size_t count = sources.launcher ? sources.launcher->apps.get().size() : 0;
            return {pluralText(localized("IslandSettingsPageValue",
                                         "{count, plural, one {# app} other {# apps}}"),
                               static_cast<std::int64_t>(count), sources.locale),
                    false};
        }
        case IslandSettingsPage::downloads:
            return featureValue(settings.islandDownloadsEnabled.get(), [&] {
                if (sources.downloads == nullptr)
                    return false;
                const auto& access = sources.downloads->access.get();
                return std::any_of(access.begin(), access.end(), [](const auto& folder) {
                    return folder.second == DownloadsService::FolderAccess::denied;
                });
            });
        case IslandSettingsPage::notifications:
            return keyGrabValue(settings.islandAppNotificationsEnabled.get(), sources.shortcutsLive,
                                true);
        case IslandSettingsPage::screenshots:
        case IslandSettingsPage::screenRecording:
            return sources.screenCaptureAllowed ? IslandSettingsPageValue{} : needsAccess();
        case IslandSettingsPage::cameraMirror:
            return sources.cameraDenied ? needsAccess() : IslandSettingsPageValue{};
        case IslandSettingsPage::keepAwake:
            return keyGrabValue(settings.keepAwakeStaysActive.get(), sources.shortcutsLive, false);
        case IslandSettingsPage::liveActivities:
            return keyGrabValue(settings.islandMediaKeysEnabled.get(), sources.shortcutsLive,
                                false);
        case IslandSettingsPage::colorPicker:
        case IslandSettingsPage::alerts:
            return {};
    }
    return {};
}

}  // namespace korvane
