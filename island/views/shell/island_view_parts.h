#pragma once

// IslandViewParts: what the island's root view model (IslandViewModel) reads besides the island's
// model: the services its strips, peeks, cards and band show, and the settings. Plain value, main
// thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/observable.h"
#include "island/island_widget_context.h"

namespace korvane {

class AppNotificationService;
class AppSettings;
class BatteryService;
class CameraMirrorController;
class CapturingCalculatorService;
class PickingEmojiService;
class RemindersService;
class ClipboardHistoryService;
class ColorPickerService;
class DictationIndicator;
class DisplaysService;
class DownloadsService;
class FocusService;
class KeepAwakeService;
class KeyboardLockService;
class PinnedAppLauncherService;
class IslandAssistantGlance;
class MeetingCountdownController;
class MeetingSoonService;
class MicrophoneService;
class NotificationBannerWatcher;
class NowPlayingService;
namespace platform {
class CalculatorKeyboardCapturing;
class OutputVolume;
}
class ScreenRecordingService;
class ScreenshotService;
class StopwatchService;
class SystemMonitorService;
class TimerService;
class KeyboardLockService;
class WallpaperService;
struct ScreenRecordingTarget;
struct IslandQuickControlsSources;

// What the root view reads besides the model; each outlives the view model.
struct IslandViewParts {
    // None: a computer without a battery.
    BatteryService* battery = nullptr;
    // None: no strip limits of the free position, every band offer on, no screen-sharing eye.
    AppSettings* settings = nullptr;
    // The island can be kept out of other programs' screen sharing (never on X11).
    bool screenSharingAvailable = false;
    // None: the assistant's strip, peek and band button show that nothing listens.
    IslandAssistantGlance* assistant = nullptr;
    // None: the meeting prompt shows nothing and answers nothing.
    MeetingCountdownController* meetingCountdown = nullptr;
    // None: the meeting-soon strip and peek announce nothing.
    MeetingSoonService* meetingSoon = nullptr;
    // None: the dictation surfaces show no dictation.
    DictationIndicator* dictation = nullptr;
    // None: no song plays on the song strip.
    NowPlayingService* nowPlaying = nullptr;
    // None: the sound mixer's System row stays dimmed.
    platform::OutputVolume* outputVolume = nullptr;
    // None: the microphone is never shown muted.
    MicrophoneService* microphone = nullptr;
    // The icon file of the application a listening program belongs to; none: no icon in the
    // muted-microphone strip.
    std::function<std::string(const std::string& program)> listeningAppIcon{};
    // The icon file of the installed application with that desktop entry id; none: the sound
    // mixer's Music row shows no player icon.
    std::function<std::string(const std::string& desktopEntry)> applicationIcon{};
    // The dictation recorder's level, for the voice bars; none: the bars stand as in silence.
    Observable<float>* dictationLevel = nullptr;
    // None: the record button stays idle.
    ScreenRecordingService* recorder = nullptr;
    // None: the screenshot button stays idle and no screenshot card shows.
    ScreenshotService* screenshot = nullptr;
    // None: the stopwatch has the plain tool button and no strip badge of its own.
    StopwatchService* stopwatch = nullptr;
    // None: the timer has the plain tool button, no strip, page or alert of its own.
    TimerService* timer = nullptr;
    // The keyboard the Timer page takes while a number is typed into its dial; none: numbers are
    // only turned.
    platform::CalculatorKeyboardCapturing* timerKeyboard = nullptr;
    // None: the System page shows nothing.
    SystemMonitorService* systemMonitor = nullptr;
    // None (or no settings): the Clipboard page shows nothing.
    ClipboardHistoryService* clipboard = nullptr;
    // None (or no settings): the Colours page shows nothing.
    ColorPickerService* colorPicker = nullptr;
    // None: the camera mirror's tool is the plain tool button.
    CameraMirrorController* cameraMirror = nullptr;
    // None: the keep-awake, keyboard-lock and Focus tools are plain tool buttons without menus,
    // and a locked keyboard has no strip of its own.
    KeepAwakeService* keepAwake = nullptr;
    KeyboardLockService* keyboardLock = nullptr;
    FocusService* focus = nullptr;
    // None: the Calculator page shows nothing.
    CapturingCalculatorService* calculator = nullptr;
    // None: the Emoji page shows nothing.
    PickingEmojiService* emoji = nullptr;
    // None (or no settings): the Downloads page shows nothing.
    DownloadsService* downloads = nullptr;
    // None: the Apps page shows nothing.
    PinnedAppLauncherService* appLauncher = nullptr;
    // None (or no banner watcher): the Notifications page shows nothing and the band's bell
    // counts nothing.
    AppNotificationService* notifications = nullptr;
    // None: the Reminders tab counts nothing and the reminder notices show their line alone.
    RemindersService* reminders = nullptr;
    NotificationBannerWatcher* banners = nullptr;
    // The services the Home page's widgets show; its settings none: the Home page shows nothing.
    IslandWidgetContext home{};
    // None: the Displays page shows nothing.
    DisplaysService* displays = nullptr;
    // None (or no settings): the Wallpaper page shows nothing.
    WallpaperService* wallpaper = nullptr;
    // What the recording card names after a target's kind; none: the kind alone.
    std::function<std::optional<std::string>(const ScreenRecordingTarget&)>
        describeRecordingTarget{};
    // What the Quick Controls page reads besides the settings; none (or no settings): the page
    // shows nothing.
    std::shared_ptr<const IslandQuickControlsSources> quickControls{};
    // The desktop asks for reduced motion (the view's engine's IslandAccessibility): the
    // assistant's, the recording card's and the meeting-soon surfaces hold still.
    bool reduceMotion = false;
};

}  // namespace korvane
