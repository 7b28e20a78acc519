#pragma once

// What the island pane's root and pages are made over: the shared settings, the main queue that
// segmented choices are written on, the island's features and the tools' shared services, and
// the few acts that leave the pane (open the island, push a page, reveal a folder). A service
// the program does not run is null, and the page that shows it says what is not there. All of
// it outlives the pane. Main thread.

#include <functional>
#include <optional>
#include <string>

#include "app/settings_window/shortcuts/shortcut_capture.h"
#include "core/observable.h"
#include "island/island_features.h"
#include "platform/system/desktop_applications.h"
#include "settings/settings_router.h"
#include "settings/window/island_settings_page.h"

namespace korvane {

class AppSettings;
class CalendarStore;
class CameraMirrorService;
class ClipboardHistoryService;
class ColorPickerService;
class DownloadsService;
class Executor;
class NowPlayingService;
class PinnedAppLauncherService;
class RemindersService;
class ScreenshotService;
class ShazamService;
class WallpaperService;
class WeatherStore;
namespace platform {
class FileChooser;
}

struct IslandSettingsServices {
    AppSettings& settings;
    Executor& mainQueue;
    Observable<IslandFeatures>& features;
    // Whether the program's global key grabs are live (the display's input access).
    Observable<bool>& shortcutReady;

    WeatherStore* weather = nullptr;
    PinnedAppLauncherService* launcher = nullptr;
    DownloadsService* downloads = nullptr;
    RemindersService* reminders = nullptr;
    NowPlayingService* nowPlaying = nullptr;
    ClipboardHistoryService* clipboard = nullptr;
    WallpaperService* wallpaper = nullptr;
    ScreenshotService* screenshots = nullptr;
    ColorPickerService* colorPicker = nullptr;
    CameraMirrorService* camera = nullptr;
    CalendarStore* calendar = nullptr;
    ShazamService* shazam = nullptr;
    platform::FileChooser* fileChooser = nullptr;
    // Where a page's shortcut is recorded; none: its shortcut row shows only how it reads.
    std::optional<ShortcutCaptureEnvironment> shortcutCapture = std::nullopt;
    // The installed application of a desktop-file id; none when no shown entry has it.
    std::function<std::optional<platform::DesktopApplication>(const std::string& id)> application;

    // Permissions the desktop does not announce, read when asked: a camera its video device
    // refuses, the screen capture.
    std::function<bool()> cameraDenied = [] { return false; };
    std::function<bool()> screenCaptureAllowed = [] { return true; };
    // Whether the desktop draws its notification banners inside its shell (GNOME Shell,
    // Cinnamon), where no other program can move them.
    std::function<bool()> bannersInsideShell = [] { return false; };

    // Clears the camera mirror's dragged place and moves a shown mirror back under the island.
    std::function<void()> resetCameraMirrorPlace;
    // Tries the global key grabs again.
    std::function<void()> startShortcuts;
    std::function<void()> openIsland;
    // Pushes the page onto the pane; shows another pane at its root.
    std::function<void(IslandSettingsPage)> openPage;
    std::function<void(SettingsPane)> openPane;
    // Opens a web address in the user's browser.
    std::function<void(const std::string& url)> openUrl;
    // Shows a folder's parent in the file manager with the folder selected.
    std::function<void(const std::string& path)> revealFolder;

    // The home folder ("~" in the paths shown), the user's Pictures folder (where picture
    // choosers start; empty: anywhere) and the locale numbers are written in.
    std::string home;
    std::string picturesFolder;
    std::string locale;
};

}  // namespace korvane
