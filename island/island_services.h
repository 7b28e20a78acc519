#pragma once

// IslandServices: the services the island controller holds for its whole life, one reference
// each. The program hands the shared instances (and, where a service's real side is not built,
// the product form in its folder that answers "not available"); tests hand sims. Every service
// outlives the controller. Main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace korvane {

namespace platform {
class CalculatorKeyboardCapturing;
class OutputVolume;
}
struct ScreenRecordingTarget;

template <class T>
class Observable;

class AppLauncherService;
class PinnedAppLauncherService;
class AssistantCoordinatorControls;
class AssistantPanelController;
class AssistantSessionStore;
class CalendarStore;
class CameraMirrorController;
class CameraMirrorService;
class MeetingCountdownController;
class NotificationBannerWatcher;
class ScreenRecordingFrame;
class ScreenRecordingSelector;
class AskBarController;
class AppNotificationService;
class AppSettings;
class BatteryService;
class CalculatorService;
class CapturingCalculatorService;
class PickingEmojiService;
class ClipboardHistoryService;
class ClipboardService;
class ColorPickerService;
class DictationIndicator;
class DisplaysService;
class DownloadsService;
class EmojiService;
class FocusService;
class IslandAlertService;
class IslandAssistantGlance;
class IslandLockScreenController;
class UpNextService;
class WeatherStore;
class IslandMeetingsWindowController;
class IslandRemindersWindowController;
class KeepAwakeService;
class KeyboardLockService;
class MediaKeyService;
class MeetingSoonService;
class MicrophoneService;
class NowPlayingService;
class RemindersService;
class ScreenCleaningController;
class ScreenRecordingService;
class ScreenshotService;
class StopwatchService;
class SystemMonitorService;
class TimerService;
class WallpaperService;
struct IslandQuickControlsSources;

// The assistant's side of the island where its real forms are at hand: the ask bar, the panel
// and the three coordinators.
struct IslandAssistantSide {
    AskBarController& askBar;
    AssistantPanelController& assistantPanel;
    AssistantCoordinatorControls& meetingsCoordinator;
    AssistantCoordinatorControls& panelCoordinator;
    AssistantCoordinatorControls& chatCoordinator;
};

struct IslandServices {
    AppSettings& settings;
    NowPlayingService& nowPlaying;
    KeepAwakeService& keepAwake;
    KeyboardLockService& keyboardLock;
    StopwatchService& stopwatch;
    TimerService& timer;
    FocusService& focus;
    BatteryService& battery;
    SystemMonitorService& systemMonitor;
    ClipboardService& clipboard;
    CalculatorService& calculator;
    EmojiService& emoji;
    AppLauncherService& apps;
    DownloadsService& downloads;
    WallpaperService& wallpaper;
    ScreenshotService& screenshot;
    ScreenRecordingService& recorder;
    ColorPickerService& colorPicker;
    DictationIndicator& dictation;
    IslandAssistantGlance& assistant;
    MicrophoneService& microphone;
    MeetingSoonService& meetings;
    IslandAlertService& alerts;
    AppNotificationService& notifications;
    RemindersService& reminders;
    // The controller's own media-key service, made once for the process.
    MediaKeyService& mediaKeys;
    // What the set-up connects and starts besides the services above.
    DisplaysService& displays;
    ScreenCleaningController& screenCleaning;
    AskBarController& askBar;
    IslandMeetingsWindowController& meetingsWindow;
    IslandRemindersWindowController& remindersWindow;
    IslandLockScreenController& lockScreen;
    // What the island's actions, captures and meeting parts drive besides.
    CameraMirrorController& cameraMirror;
    AssistantPanelController& assistantPanel;
    ScreenRecordingSelector& recordingSelector;
    ScreenRecordingFrame& recordingFrame;
    MeetingCountdownController& meetingCountdown;
    AssistantCoordinatorControls& meetingsCoordinator;
    AssistantCoordinatorControls& panelCoordinator;
    AssistantCoordinatorControls& chatCoordinator;
    CalendarStore& calendar;
    AssistantSessionStore& sessions;
    NotificationBannerWatcher& banners;
    // The dictation recorder's input level, for the island's voice bars; none: they stand as in
    // silence.
    Observable<float>* dictationLevel = nullptr;
    // The clipboard history behind `clipboard`, whose clips the Clipboard page shows; none: the
    // page shows nothing.
    ClipboardHistoryService* clipboardHistory = nullptr;
    // The launcher the Apps page shows; none: the page shows nothing.
    PinnedAppLauncherService* appLauncher = nullptr;
    // The calculator behind `calculator`, whose line, tape and keypad the Calculator page shows;
    // none: the page shows nothing.
    CapturingCalculatorService* calculatorPage = nullptr;
    // The picker behind `emoji`, whose search and grid the Emoji page shows; none: the page shows
    // nothing.
    PickingEmojiService* emojiPage = nullptr;
    // The keyboard the Timer page takes while a number is typed into its dial; none: the dial's
    // numbers are only turned.
    platform::CalculatorKeyboardCapturing* timerKeyboard = nullptr;
    // What the recording card names after a target's kind (the window's application, the
    // screen's name); none: the kind alone.
    std::function<std::optional<std::string>(const ScreenRecordingTarget&)>
        describeRecordingTarget{};
    // The desktop's output volume, for the sound mixer; none: its System row stays dimmed.
    platform::OutputVolume* outputVolume = nullptr;
    // The meeting live or next, for the Up Next widget; none: the widget shows its kind alone.
    UpNextService* upNext = nullptr;
    // The weather, for the Weather widget; none: the widget shows its kind alone.
    WeatherStore* weather = nullptr;
    // The camera service behind `cameraMirror`, whose selected camera the Camera Mirror widget
    // names; none: it names no camera.
    CameraMirrorService* cameraMirrorService = nullptr;
    // The icon file of the application a program recording from a microphone belongs to (the
    // muted-microphone strip shows it); none, or empty: no icon.
    std::function<std::string(const std::string& program)> listeningAppIcon{};
    // The icon file of the installed application with that desktop entry id (the sound mixer
    // shows the music player's); none, or empty: no icon.
    std::function<std::string(const std::string& desktopEntry)> applicationIcon{};
    // What the Quick Controls page reads besides the settings (the model managers' states and
    // the text engines' readiness); none: the page shows nothing.
    std::shared_ptr<const IslandQuickControlsSources> quickControls{};
};

}  // namespace korvane
