#pragma once

// IslandWidgetContext: what every home widget is built over: the island's model, the settings,
// the services the widgets show and drive, the island's page actions, and where the widget is
// placed (the island's Home page or the lock screen). The pointers are the island's own shared
// instances and outlive the widgets. Main thread.

namespace korvane {

class AppNotificationService;
class AppSettings;
class BatteryService;
class CalendarStore;
class CameraMirrorController;
class CameraMirrorService;
class CapturingCalculatorService;
class ClipboardHistoryService;
class ColorPickerService;
class DictationIndicator;
class DisplaysService;
class DownloadsService;
class FocusService;
class IslandAssistantGlance;
class IslandModel;
class KeepAwakeService;
class KeyboardLockService;
class MicrophoneService;
class NowPlayingService;
class PickingEmojiService;
class PinnedAppLauncherService;
class RemindersService;
class ScreenRecordingService;
class ScreenshotService;
class StopwatchService;
class SystemMonitorService;
class TimerService;
class UpNextService;
class WallpaperService;
class WeatherStore;
struct IslandActions;

enum class IslandWidgetPlacement { home, lockScreen };

struct IslandWidgetContext {
    IslandModel* model = nullptr;
    AppSettings* settings = nullptr;
    NowPlayingService* nowPlaying = nullptr;
    KeepAwakeService* keepAwake = nullptr;
    KeyboardLockService* keyboardLock = nullptr;
    StopwatchService* stopwatch = nullptr;
    TimerService* timer = nullptr;
    ScreenshotService* screenshot = nullptr;
    ScreenRecordingService* recorder = nullptr;
    ColorPickerService* colorPicker = nullptr;
    FocusService* focus = nullptr;
    BatteryService* battery = nullptr;
    SystemMonitorService* systemMonitor = nullptr;
    // The island's own clipboard history, calculator and emoji picker, whose state the widgets
    // show; none: the widget shows its kind's symbol and title.
    ClipboardHistoryService* clipboard = nullptr;
    CapturingCalculatorService* calculator = nullptr;
    PickingEmojiService* emoji = nullptr;
    DisplaysService* displays = nullptr;
    // The downloads the Downloads widget shows; none: it shows its kind alone.
    DownloadsService* downloads = nullptr;
    PinnedAppLauncherService* apps = nullptr;
    DictationIndicator* dictation = nullptr;
    MicrophoneService* microphone = nullptr;
    IslandAssistantGlance* assistant = nullptr;
    // The calendar the Up Next widget opens Meetings over; none: it opens as if connected.
    CalendarStore* calendar = nullptr;
    // The meeting live or next that the Up Next widget shows; none: it shows its kind alone.
    UpNextService* upNext = nullptr;
    // The weather the Weather widget shows; none: it shows its kind alone.
    WeatherStore* weather = nullptr;
    // The mirrored notifications the Notifications widget sums up; none: it shows nothing new.
    AppNotificationService* notifications = nullptr;
    // The camera mirror the Camera Mirror widget shows and hides, and the camera service whose
    // selected camera it names; none: the widget shows its kind alone, or names no camera.
    CameraMirrorController* cameraMirror = nullptr;
    CameraMirrorService* cameraMirrorService = nullptr;
    // The reminders the Reminders widget shows; none: it shows its kind alone.
    RemindersService* reminders = nullptr;
    // The wallpapers the Wallpaper widget shows and shuffles; none: it shows its kind alone.
    WallpaperService* wallpaper = nullptr;
    const IslandActions* actions = nullptr;
    IslandWidgetPlacement placement = IslandWidgetPlacement::home;
    // The desktop asks for less motion: the widgets' level bars stand still.
    bool reduceMotion = false;
};

}  // namespace korvane
