#pragma once

// The short value at the end of each page row of the island pane: a count ("3 widgets", "1 app"),
// "On" or "Off", the warning "Needs Access", the shuffle interval, or nothing. It says at a
// glance whether the page's feature is on and whether the desktop lets it work. Read from the
// settings and the tools' services as they stand; the camera and screen-capture permissions,
// which nothing announces, are handed in as last read. Main thread.

#include <functional>
#include <string>

#include "island/island_features.h"
#include "settings/window/island_settings_page.h"

namespace korvane {

class AppSettings;
class DownloadsService;
class PinnedAppLauncherService;
class RemindersService;
class WeatherStore;

struct IslandSettingsPageValue {
    std::string text;
    // Drawn as a warning.
    bool attention = false;

    bool operator==(const IslandSettingsPageValue&) const = default;
};

// What the values read. A missing service reads as its tool being idle: no pinned apps, no
// refused folder, location not asked, reminders not connected.
struct IslandSettingsValueSources {
    const AppSettings& settings;
    // Whether the program's global key grabs are live (they need the X display's input access).
    bool shortcutsLive = false;
    const WeatherStore* weather = nullptr;
    const PinnedAppLauncherService* launcher = nullptr;
    const DownloadsService* downloads = nullptr;
    const RemindersService* reminders = nullptr;
    // The permissions as last read: the camera refused by its video device, the screen capture.
    bool cameraDenied = false;
    bool screenCaptureAllowed = true;
    // The locale counts are written in.
    std::string locale;
};

IslandSettingsPageValue islandSettingsPageValue(IslandSettingsPage page,
                                                const IslandFeatures& features,
                                                const IslandSettingsValueSources& sources);

// "Not Connected", "Not Allowed" or nothing, by the reminders' access.
std::string islandRemindersValue(const RemindersService* reminders);

}  // namespace korvane
