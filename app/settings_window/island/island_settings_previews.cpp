#include "app/settings_window/island/island_settings_previews.h"

#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/previews/island/clipboard/preview_clipboard_history.h"
#include "app/previews/island/downloads/preview_downloads.h"
#include "app/previews/island/picture_screenshot_service.h"
#include "app/previews/preview_app_icon.h"
#include "app/settings_window/island/island_settings_services.h"
#include "app/settings_window/island/island_settings_views.h"
#include "app/settings_window/island/view/island_settings_form_view_model.h"
#include "core/logger.h"
#include "core/notification_center.h"
#include "core/time/clock.h"
#include "core/uuid.h"
#include "platform/files/paths.h"
#include "platform/platform_ports.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/files/reminder_store_sim.h"
#include "platform/sim/media/camera_capture_sim.h"
#include "settings/app_settings.h"
#include "tools/apps/pinned_app_launcher_service.h"
#include "tools/camera_mirror/camera_mirror_service.h"
#include "tools/color_picker/color_picker_service.h"
#include "tools/downloads/downloads_service.h"
#include "tools/reminders/reminders_service.h"
#include "tools/reminders/store/reminder_access.h"
#include "tools/reminders/store/reminder_alert_memory.h"
#include "tools/wallpaper/unavailable_wallpaper_service.h"
#include "tools/wallpaper/wallpaper_service.h"
#include "tools/weather/weather_store.h"

namespace korvane::app {
namespace {

// The installed applications of the pictures, with their icons as this computer draws them.
const std::vector<platform::DesktopApplication>& previewApplications() {
    static const std::vector<platform::DesktopApplication> apps{
        previewApp("org.gnome.Evolution", "Evolution", "org.gnome.Evolution"),
        previewApp("org.keepassxc.KeePassXC", "KeePassXC", "keepassxc"),
        previewApp("org.xfce.mousepad", "Mousepad", "org.xfce.mousepad")};
    return apps;
}

std::optional<platform::DesktopApplication> previewApplication(
    const std::function<bool(const platform::DesktopApplication&)>& which) {
    for (const platform::DesktopApplication& app : previewApplications())
        if (which(app))
            return app;
    return std::nullopt;
}

// What one previewed page is drawn over, owned by its view model as its QObject child: settings
// of its own and the services a state needs, each a stand-in.
class IslandSettingsPreview : public QObject {
public:
    explicit IslandSettingsPreview(const platform::PlatformPorts& ports)
        : mainQueue(ports.mainQueue),
          paths(ports.paths),
          settings(defaults.standard(),
                   AppSettingsPlatform{defaults, ports.paths, ports.mainQueue}),
          weather(settings, ports.mainQueue),
          camera(cameraCapture),
          launcher(AppLauncherEnvironment{
              // Every application is where it was pinned but the one that was removed.
              .locate = [](const LauncherApp& app) -> std::optional<std::string> {
                  if (app.name == "Old Editor")
                      return std::nullopt;
                  return app.path;
              },
              .installedApps =
                  [](std::function<void(std::vector<InstalledApp>)> done) {
                      std::vector<InstalledApp> installed;
                      for (const platform::DesktopApplication& app : previewApplications())
                          installed.push_back({app.file, app.id, app.name});
                      done(std::move(installed));
                  },
              .icon =
                  [](const std::string& file) {
                      const auto found = previewApplication(
                          [&](const platform::DesktopApplication& app) { return app.file == file; });
                      return found ? found->icon : std::string();
                  },
          }),
          services{
              .settings = settings,
              .mainQueue = ports.mainQueue,
              .features = features,
              .shortcutReady = shortcutReady,
              .weather = &weather,
              .launcher = &launcher,
              .downloads = &downloads,
              .wallpaper = &wallpaper,
              .colorPicker = &colorPicker,
              .camera = &camera,
              .shortcutCapture = ShortcutCaptureEnvironment{ports.eventMonitors, notifications},
              .application =
                  [](const std::string& id) {
                      return previewApplication(
                          [&](const platform::DesktopApplication& app) { return app.id == id; });
                  },
              .home = "/home/ana",
              .locale = "en_US",
          } {
        // The user's own folders, where the recording pictures keep their files, not the folder
        // the preview's files stand in.
        settings.screenshotFolder.set("/home/ana/Pictures/Screenshots");
        settings.screenRecordingFolder.set("/home/ana/Videos");
    }

    // Reminders allowed, over a store of `lists` (id, title, account, writable) of the
    // preview's own.
    void useReminders(
        const std::vector<std::tuple<std::string, std::string, std::string, bool>>& lists) {
        reminderStore.setAuthorization(platform::ReminderStoreAuthorization::fullAccess);
        std::vector<ReminderList> shown;
        const double hues[][3] = {{0.3, 0.6, 1.0},
                                  {1.0, 0.62, 0.04},
                                  {0.2, 0.78, 0.35},
                                  {0.69, 0.32, 0.87},
                                  {1.0, 0.23, 0.19}};
        for (const auto& [id, title, account, writable] : lists) {
            const auto& hue = hues[shown.size() % 5];
            reminderStore.listEntries.push_back(
                {id, title, platform::ReminderStoreColor{hue[0], hue[1], hue[2]}, account,
                 writable});
            shown.push_back({id, title, {hue[0], hue[1], hue[2]}, account, writable});
        }
        reminders =
            std::make_unique<RemindersService>(RemindersServiceEnvironment{.mainQueue = mainQueue,
                                                                           .store = reminderAccess,
                                                                           .memory = reminderMemory,
                                                                           .settings = settings});
        reminders->standing.set(ReminderAccessStanding::granted);
        reminders->lists.set(shown);
        services.reminders = reminders.get();
    }

    // Recent screenshots on the shelf, which the page offers to clear.
    void useScreenshots(int recent) {
        screenshots = std::make_unique<PictureScreenshotService>();
        std::vector<ScreenshotRecord> kept;
        for (int i = 0; i < recent; ++i) {
            ScreenshotRecord record;
            record.id = Uuid::random();
            record.date = mainQueue.clock().now() - std::chrono::minutes(7 * i);
            record.pixelWidth = 1920;
            record.pixelHeight = 1080;
            record.fileName = "Screenshot " + std::to_string(i) + ".png";
            kept.push_back(record);
        }
        screenshots->shelf.set(ScreenshotShelf(kept));
        services.screenshots = screenshots.get();
    }

    // A history kept on, holding `texts` as clips copied a few minutes apart, the first pinned
    // when `firstPinned`, which the page offers to clear.
    void useClipboard(const std::vector<std::string>& texts, bool firstPinned) {
        settings.clipboardHistoryEnabled.set(true);
        clipboard = std::make_unique<PreviewClipboardHistory>(
            mainQueue, platform::appSupportDirectory(paths) / "SettingsClips",
            ClipboardHistorySettings{settings.clipboardHistoryEnabled,
                                     settings.clipboardRetention});
        std::vector<Clip> clips;
        for (const std::string& text : texts) {
            Clip clip;
            clip.id = Uuid::random();
            clip.kind = ClipKind::text;
            clip.preview = text;
            clip.lastCopiedAt = clip.firstCopiedAt =
                mainQueue.clock().now() - std::chrono::minutes(4 * clips.size());
            clip.digest = std::string(32, static_cast<char>('a' + clips.size()));
            clip.isPinned = firstPinned && clips.empty();
            clips.push_back(clip);
        }
        clipboard->service.history.set(ClipHistory{clips});
        services.clipboard = &clipboard->service;
    }

    Scheduler& mainQueue;
    const platform::Paths& paths;
    NotificationCenter notifications;
    platform::DefaultsStoreSim defaults;
    AppSettings settings;
    Observable<IslandFeatures> features{IslandFeatures{.weather = true, .recognizeSong = false}};
    Observable<bool> shortcutReady{true};
    WeatherStore weather;
    PreviewDownloads downloads;
    // The wallpapers the Wallpaper page lists, set by the preview; the service itself does nothing.
    UnavailableWallpaperService wallpaper;
    ColorPickerService colorPicker;
    platform::CameraCaptureSim cameraCapture;
    CameraMirrorService camera;
    PinnedAppLauncherService launcher;
    platform::ReminderStoreSim reminderStore;
    ReminderAccess reminderAccess{reminderStore, [this] { return mainQueue.clock().now(); },
                                  [] { return ReminderCalendar::current(); }};
    DefaultsReminderAlertMemory reminderMemory{defaults.standard()};
    std::unique_ptr<RemindersService> reminders;
    std::unique_ptr<PictureScreenshotService> screenshots;
    std::unique_ptr<PreviewClipboardHistory> clipboard;
    IslandSettingsServices services;
};

struct PreviewCase {
    const char* name;
    // The page shown; none: the root.
    std::optional<IslandSettingsPage> page;
    std::function<void(IslandSettingsPreview&)> setUp;
    int height = 640;
    // The button row whose question shows open; empty: none.
    const char* confirming = "";
};

std::vector<PreviewCase> previewCases() {
    using P = IslandSettingsPage;
    using Access = DownloadsService::FolderAccess;
    return {
        {"IslandSettingsView-top", std::nullopt,
         [](IslandSettingsPreview& preview) {
             preview.weather.authorizationDidChange(LocationAccess::Authorization::denied);
             preview.settings.wallpaperShuffle.set(WallpaperShuffleInterval::hour);
             preview.settings.islandDownloadsEnabled.set(true);
             preview.downloads.access.set({{"/home/ana/Downloads", Access::denied}});
         },
         1180},
        {"IslandSettingsView-bottom", std::nullopt,
         [](IslandSettingsPreview& preview) {
             preview.settings.islandPosition.set(IslandPosition::bottom);
             preview.settings.islandShape.set(IslandShapeStyle::pill);
         },
         1180},
        {"IslandSettingsView-free", std::nullopt,
         [](IslandSettingsPreview& preview) {
             preview.settings.islandPosition.set(IslandPosition::free);
             preview.shortcutReady.set(false);
             preview.settings.islandAppNotificationsEnabled.set(true);
         },
         1180},
        {"IslandSettingsPage-liveActivities-needsAccess", P::liveActivities,
         [](IslandSettingsPreview& preview) { preview.shortcutReady.set(false); }, 760},
        {"IslandSettingsPage-alerts-fullChargeOff", P::alerts,
         [](IslandSettingsPreview& preview) { preview.settings.islandAlertFullCharge.set(false); }},
        {"IslandSettingsPage-keepAwake-needsAccess", P::keepAwake,
         [](IslandSettingsPreview& preview) {
             preview.settings.keepAwakeStaysActive.set(true);
             preview.shortcutReady.set(false);
         },
         320},
        {"IslandSettingsPage-music", P::music, {}, 420},
        {"IslandSettingsPage-notifications-off", P::notifications, {}, 320},
        {"IslandSettingsPage-notifications-keptApps", P::notifications,
         [](IslandSettingsPreview& preview) {
             preview.settings.islandAppNotificationsEnabled.set(true);
             preview.settings.islandAppNotificationKeptApps.set(
                 {"org.gnome.Evolution", "org.example.Gone"});
             preview.shortcutReady.set(false);
         }},
        {"IslandSettingsPage-notifications-insideShell", P::notifications,
         [](IslandSettingsPreview& preview) {
             preview.settings.islandAppNotificationsEnabled.set(true);
             preview.services.bannersInsideShell = [] { return true; };
         }},
        {"IslandSettingsPage-clipboard", P::clipboard,
         [](IslandSettingsPreview& preview) {
             preview.settings.clipboardHistoryEnabled.set(true);
             auto ignored = preview.settings.clipboardExcludedApps.get();
             ignored.push_back("org.example.Gone");
             preview.settings.clipboardExcludedApps.set(ignored);
         }},
        {"IslandSettingsPage-clipboard-confirmClear", P::clipboard,
         [](IslandSettingsPreview& preview) {
             preview.useClipboard(
                 {"Meet at the north entrance at ten.", "Flat 3, 12 Rua das Flores, Lisbon",
                  "Invoice 2026-114, due on the 15th"},
                 true);
         },
         640, "clear"},
        {"IslandSettingsPage-apps-empty", P::apps, {}, 240},
        {"IslandSettingsPage-apps-pinned", P::apps,
         [](IslandSettingsPreview& preview) {
             preview.launcher.setApps(
                 {{"org.xfce.mousepad", "/usr/share/applications/org.xfce.mousepad.desktop",
                   "Mousepad"},
                  {"org.example.OldEditor", "/opt/old/old-editor.desktop", "Old Editor"}});
         },
         320},
        {"IslandSettingsPage-weather-refused", P::weather,
         [](IslandSettingsPreview& preview) {
             preview.weather.authorizationDidChange(LocationAccess::Authorization::denied);
         },
         380},
        {"IslandSettingsPage-weather-pinned", P::weather,
         [](IslandSettingsPreview& preview) {
             preview.settings.islandWeatherPlace.set(WeatherPlace{
                 .name = "Lyon", .latitude = 45.76, .longitude = 4.83, .timeZoneIdentifier = {}});
         },
         380},
        {"IslandSettingsPage-wallpaper-folders", P::wallpaper,
         [](IslandSettingsPreview& preview) {
             preview.settings.wallpaperShuffle.set(WallpaperShuffleInterval::day);
             preview.settings.wallpaperShuffleSource.set("folder:/home/ana/Old Trips");
             preview.wallpaper.added.set(
                 {WallpaperItem{.url = "file:///home/ana/Pictures/Sea%20View.png",
                                .thumbnail = {},
                                .name = "Sea View",
                                .kind = WallpaperItem::Kind::picture}});
             preview.wallpaper.folders.set({
                 {"file:///home/ana/Pictures/Walls", "Walls", std::vector<WallpaperItem>(12),
                  WallpaperFolder::Access::allowed},
                 {"file:///srv/shared/Photos", "Photos", {}, WallpaperFolder::Access::denied},
                 {"file:///media/ana/USB/Pictures",
                  "Pictures",
                  {},
                  WallpaperFolder::Access::missing},
             });
         },
         900},
        {"IslandSettingsPage-reminders-notConnected", P::reminders, {}, 760},
        {"IslandSettingsPage-reminders-lists", P::reminders,
         [](IslandSettingsPreview& preview) {
             preview.useReminders({{"home", "Home", "", true},
                                   {"work", "Work", "Office", true},
                                   {"work-shared", "Work", "Shared", true},
                                   {"groceries", "Groceries", "", true},
                                   {"holidays", "Public Holidays", "Subscribed", false}});
             preview.settings.remindersListID.set("work");
             preview.settings.remindersHiddenListIDs.set({"groceries"});
         },
         980},
        {"IslandSettingsPage-colorPicker-confirmClear", P::colorPicker,
         [](IslandSettingsPreview& preview) {
             ColorHistory history;
             history.record({.red = 0.23, .green = 0.48, .blue = 0.84}, Uuid::random(), WallTime{});
             preview.colorPicker.isLoaded = true;
             preview.colorPicker.history.set(history);
         },
         520, "clearHistory"},
        {"IslandSettingsPage-screenshots", P::screenshots, {}, 820},
        {"IslandSettingsPage-screenshots-confirmClear", P::screenshots,
         [](IslandSettingsPreview& preview) { preview.useScreenshots(3); }, 820, "clearShelf"},
        {"IslandSettingsPage-screenRecording", P::screenRecording, {}, 720},
        {"IslandSettingsPage-colorPicker", P::colorPicker, {}, 520},
        {"IslandSettingsPage-cameraMirror-noCamera", P::cameraMirror, {}, 520},
        {"IslandSettingsPage-cameraMirror-refused", P::cameraMirror,
         [](IslandSettingsPreview& preview) {
             preview.cameraCapture.access = platform::CameraAuthorization::denied;
             preview.cameraCapture.list = {{"usb-cam", "USB Camera", {}}};
             preview.camera.refreshDevices();
             preview.settings.cameraMirrorPlace.set(CameraMirrorPlace{0.2, 0.4});
         },
         520},
        {"IslandSettingsPage-home", P::home, {}, 1500},
    };
}

}  // namespace

void registerIslandSettingsViews(ViewRegistry& registry) {
    for (PreviewCase& shown : previewCases()) {
        auto added = registry.add(
            {shown.name, QUrl(islandSettingsFormSource()),
             [page = shown.page, setUp = shown.setUp,
              confirming = QString::fromUtf8(shown.confirming)](
                 const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
                 auto preview = std::make_unique<IslandSettingsPreview>(ports);
                 if (setUp)
                     setUp(*preview);
                 std::unique_ptr<QObject> view =
                     page ? makeIslandSettingsPage(*page, preview->services)
                          : makeIslandSettingsRoot(preview->services);
                 preview.release()->setParent(view.get());
                 if (auto* form = qobject_cast<IslandSettingsFormViewModel*>(view.get());
                     form && !confirming.isEmpty())
                     form->ask(confirming);
                 return view;
             },
             QSize(560, shown.height), std::chrono::milliseconds(0),
             // A question shown open is a picture of it: behind it the page is the one another
             // picture walks, and its answers act through the form's view model.
             std::string_view(shown.confirming) != ""});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
}

}  // namespace korvane::app
