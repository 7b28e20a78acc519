#pragma once

// ProgramIslandServiceSet: the island's services in the program, each by value, behind
// ProgramIslandServices (app/root/program_island_services.h), whose source alone includes this.
// Where a service's desktop side is built it is that service (the screenshot tool over the shooter
// and the desktop's clipboard, trash, file manager, shutter sound and text recognition, the
// clipboard history over the desktop's clipboard and front application, the now-playing service
// over the desktop's music players, the system monitor over /proc and /sys, the downloads over the
// download folders, the countdown timer over the settings store, the desktop's notifications and a
// chime, the stopwatch, the volume and mute keys over X11 and PulseAudio, the wallpapers over the
// desktop's setter, the calculator and the emoji picker over keyboard captures of their own and the
// synthetic keyboard, the microphone mute over PulseAudio, screen recording over the X11 frames and
// FFmpeg with its selector and frame, the calendar store, screen cleaning over the keyboard lock,
// the assistant glance over the coordinators, the meeting countdown with its own panel, the Meetings window); every other one is
// the product form in its own folder, which answers "not available" or empty and records nothing.
// The members carry the names of the island's services record (island/island_services_from.h).
// Main thread.

#include <functional>

#include "app/root/program_wallpaper.h"
#include "app/windows/capture/screen_recording_frame_panel_qt.h"
#include "app/windows/capture/screen_recording_selector_panels_qt.h"
#include "app/windows/island/island_lock_screen_panels_qt.h"
#include "app/windows/island/meeting_countdown_panel_qt.h"
#include "app/windows/tools/camera_mirror_options_panel_qt.h"
#include "app/windows/tools/camera_mirror_panel_qt.h"
#include "app/windows/tools/screen_cleaning_panels_qt.h"
#include "assistant/coordinator/coordinator_island_assistant_glance.h"
#include "capture/recording/frame/overlay_screen_recording_frame.h"
#include "capture/recording/selector/overlay_screen_recording_selector.h"
#include "capture/recording/segmented_screen_recording_service.h"
#include "capture/screenshots/shelf/screenshot_shelf_service.h"
#include "capture/screenshots/screenshot_shooter.h"
#include "capture/screenshots/shelf/screenshot_store.h"
#include "core/http/http_client.h"
#include "core/scheduling/serial_queue.h"
#include "island/island_services.h"
#include "island/meetings/prompt/calendar_meeting_soon_service.h"
#include "island/meetings/session/island_meeting_speech_languages.h"
#include "island/notices/alerts/watching_island_alert_service.h"
#include "island/lock_screen/watching_island_lock_screen_controller.h"
#include "island/pages/island_reminders_window.h"
#include "meetings/countdown/desktop_meeting_countdown_controller.h"
#include "meetings/page/island_meetings_window.h"
#include "platform/linux/audio/bluetooth_outputs_pulse.h"
#include "platform/linux/audio/microphone_inputs_pulse.h"
#include "platform/linux/audio/output_volume_pulse.h"
#include "platform/linux/audio/shutter_sound_pulse.h"
#include "platform/linux/dbus/logind/backlights_logind.h"
#include "platform/linux/dbus/mpris/media_players_mpris.h"
#include "platform/linux/dbus/mounted_volumes_udisks.h"
#include "platform/linux/dbus/battery_estimate_upower.h"
#include "platform/linux/dbus/power_saver_profile_dbus.h"
#include "platform/linux/dbus/night_light_gnome.h"
#include "platform/linux/display/crtc_gamma_ramps.h"
#include "platform/linux/display/ddc_monitors_i2c.h"
#include "platform/linux/windows/notification_banner_windows_x11.h"
#include "platform/linux/display/display_outputs_xrandr.h"
#include "platform/linux/display/night_light_desktop.h"
#include "platform/linux/display/night_light_gamma.h"
#include "platform/linux/display/keep_awake_power_linux.h"
#include "platform/linux/display/lock_screen_space_linux.h"
#include "platform/linux/files/icons/desktop_icons_theme.h"
#include "platform/linux/files/file_thumbnails_xdg.h"
#include "platform/linux/files/folder_events_inotify.h"
#include "platform/linux/files/file_types_mime.h"
#include "platform/linux/files/folder_scanner_posix.h"
#include "platform/linux/files/power_supplies_sysfs.h"
#include "platform/linux/input/calculator_keyboard_x11.h"
#include "platform/linux/input/caps_lock_indicator_x11.h"
#include "platform/linux/input/clipboard_reader_x11.h"
#include "platform/linux/input/keyboard_block_x11.h"
#include "platform/linux/input/media_key_grab_x11.h"
#include "platform/linux/input/user_activity_x11.h"
#include "platform/linux/media/camera_capture_gstreamer.h"
#include "platform/linux/media/color_sampler_x11.h"
#include "platform/linux/media/movie_files_ffmpeg.h"
#include "platform/linux/media/movie_gifs_ffmpeg.h"
#include "platform/linux/media/movie_writer_ffmpeg.h"
#include "platform/linux/media/screen_frames_x11.h"
#include "platform/linux/system_reader_procfs.h"
#include "platform/linux/x11/desktop_applications_x11.h"
#include "platform/linux/x11/front_application_x11.h"
#include "platform/linux/display/desktop_banner_switch_gsettings.h"
#include "tools/apps/defaults_app_launcher_store.h"
#include "tools/apps/pinned_app_launcher_service.h"
#include "tools/battery/reading_battery_service.h"
#include "tools/calculator/calculator_store.h"
#include "tools/calculator/calculator_typing.h"
#include "tools/calculator/capturing_calculator_service.h"
#include "tools/camera_mirror/camera_mirror_service.h"
#include "tools/camera_mirror/desktop_camera_mirror_controller.h"
#include "tools/clipboard/clipboard_history_service.h"
#include "tools/clipboard/store/clipboard_store.h"
#include "tools/color_picker/color_picker_service.h"
#include "tools/color_picker/defaults_color_history_store.h"
#include "tools/displays/controlling_displays_service.h"
#include "tools/downloads/watching_downloads_service.h"
#include "tools/emoji/emoji_store.h"
#include "tools/emoji/picking_emoji_service.h"
#include "tools/focus/banner_switch_focus_service.h"
#include "tools/music/artwork_fetcher.h"
#include "tools/music/grabbing_media_key_service.h"
#include "tools/music/lyrics_service.h"
#include "tools/music/media_player_now_playing_service.h"
#include "tools/screen_cleaning/screen_cleaning_panel_controller.h"
#include "tools/stopwatch/ticking_stopwatch_service.h"
#include "tools/system/blocking_keyboard_lock_service.h"
#include "tools/system/device_microphone_service.h"
#include "tools/system/power_holding_keep_awake_service.h"
#include "tools/system_monitor/reading_system_monitor_service.h"
#include "tools/timer/countdown_timer_service.h"
#include "tools/timer/defaults_timer_store.h"
#include "tools/timer/desktop_timer_alert.h"
#include "tools/hiding_notification_banner_watcher.h"

class QWindow;

namespace korvane::platform {
struct PlatformPorts;
}

namespace korvane::app {

struct ProgramIslandServiceSet {
    ProgramIslandServiceSet(const platform::PlatformPorts& ports, QQmlEngine& windows,
                            std::function<QWindow*()> islandWindow,
                            LoadSpeechLanguages speechLanguages);
    ~ProgramIslandServiceSet();
    ProgramIslandServiceSet(const ProgramIslandServiceSet&) = delete;
    ProgramIslandServiceSet& operator=(const ProgramIslandServiceSet&) = delete;

    void finishBackgroundWork();

    // The desktop the services run on; outlives them.
    const platform::PlatformPorts& ports;
    // Draws areas with the selection tool and grabs whole displays for the screenshot tool.
    ScreenshotShooter shooter;
    // The shelf's pictures and list, in "Korvane/Screenshots" of the data folder.
    ScreenshotStore screenshotStore;
    // Recognises the text in screenshots, and makes their thumbnails, cards and JPEG copies.
    SerialQueue screenshotText{"app.korvane.screenshot-text"};
    SerialQueue screenshotPictures{"app.korvane.screenshot-pictures"};
    ScreenshotShelfService screenshot;
    // The desktop's music players over MPRIS, and the now-playing service that follows one, with
    // the song's synced lyrics from the lyrics web service and its artwork, read on a queue of
    // their own.
    platform::MediaPlayersMpris musicPlayers{""};
    // The default sound output's volume, which the Music page's mixer sets.
    platform::OutputVolumePulse outputVolume;
    HttpClient musicWeb{"app.korvane.music-web"};
    SerialQueue musicWork{"app.korvane.music-lookups"};
    LyricsService lyrics;
    ArtworkFetcher artworkFetcher;
    MediaPlayerNowPlayingService nowPlaying;
    // Keep-awake holds off the X server's and the desktop's idle handling, and shows the user as
    // active with pointer moves through XTest.
    platform::KeepAwakePowerLinux keepAwakePower{{}};
    platform::UserActivityX11 userActivity{""};
    PowerHoldingKeepAwakeService keepAwake;
    // The keyboard lock holds every master keyboard through XInput2, on an X connection of its
    // own.
    platform::KeyboardBlockX11 keyboardBlock{""};
    BlockingKeyboardLockService keyboardLock;
    // The stopwatch counts on the continuous clock, through sleep.
    TickingStopwatchService stopwatch;
    // The countdown, kept in the settings domain; its chime is the sound theme's "complete",
    // through PulseAudio, and its notice the desktop's notification.
    DefaultsTimerStore timerStore;
    platform::ShutterSoundPulse timerChime;
    DesktopTimerAlert timerAlert;
    CountdownTimerService timer;
    // Focus is GNOME's Do Not Disturb: the desktop's notification banners off, through
    // GSettings; where the schema is missing there is none.
    platform::DesktopBannerSwitchGSettings bannerSwitch;
    BannerSwitchFocusService focus{bannerSwitch};
    // The battery over the kernel's power supplies: /sys/class/power_supply, or the fixture tree
    // that KORVANE_POWER_SUPPLY_ROOT names (for tests only); the power-saving profile from
    // power-profiles-daemon and the time left from UPower, both on the system bus.
    platform::PowerSaverProfileDbus powerSaverProfile;
    platform::BatteryEstimateUPower batteryEstimate;
    platform::PowerSuppliesSysfs powerSupplies;
    ReadingBatteryService battery;
    // The system monitor reads /proc and /sys on a queue of its own while a monitor view shows.
    platform::SystemReaderProcfs systemReader;
    SerialQueue systemReadings{"app.korvane.system-monitor"};
    ReadingSystemMonitorService systemMonitor;
    // The clipboard history: copies read over an X connection of its own on the capture queue,
    // named after the front application (with its icon from the desktop's icon theme), kept in
    // "Korvane/Clipboard" of the data folder.
    platform::ClipboardReaderX11 clipboardReader;
    platform::FrontApplicationX11 frontApplication{""};
    std::unique_ptr<platform::DesktopIconsTheme> desktopIcons;
    SerialQueue clipboardCapture{"app.korvane.clipboard-capture"};
    ClipboardStore clipboardStore;
    ClipboardHistoryService clipboard;
    // The calculator: its tape and angle unit in the settings domain, the keyboard taken over an
    // X connection of its own while its page shows, results typed through the synthetic
    // keyboard into the front application.
    platform::CalculatorKeyboardX11 calculatorKeyboard;
    DefaultsCalculatorStore calculatorStore;
    CalculatorTyping calculatorTyping;
    CapturingCalculatorService calculator;
    // The emoji picker: its usage and skin tone in the settings domain, its catalogue read on a
    // queue of its own, the keyboard taken over an X connection of its own while its page shows,
    // emoji typed through the calculator's typing.
    platform::CalculatorKeyboardX11 emojiKeyboard;
    DefaultsEmojiStore emojiStore;
    SerialQueue emojiCatalogue{"app.korvane.emoji-catalogue"};
    PickingEmojiService emoji;
    // The app launcher over the desktop's entries and windows: the pinned apps kept in the
    // settings store, the installed ones scanned on a queue of their own, the picker's typing
    // through a keyboard capture of its own; their icons from the desktop's icon theme.
    platform::DesktopApplicationsX11 applications;
    platform::CalculatorKeyboardX11 appsKeyboard;
    // The Timer page's keyboard, taken over an X connection of its own while a number is typed
    // into its dial.
    platform::CalculatorKeyboardX11 timerKeyboard;
    UserDefaultsAppLauncherStore appsStore;
    SerialQueue appsScan{"app.korvane.apps-scan"};
    PinnedAppLauncherService apps;
    // The downloads watch the user's download folders through inotify on the main loop; their
    // listings and size readings run on a queue of their own, their thumbnails on another (a
    // slow picture never holds up a listing).
    platform::FolderEventsInotify downloadFolderEvents;
    platform::FolderScannerPosix downloadFolderScanner;
    platform::FileTypesMime downloadFileTypes;
    SerialQueue downloadReadings{"app.korvane.downloads"};
    platform::FileThumbnailsXdg downloadThumbnailSource;
    SerialQueue downloadThumbnailWork{"app.korvane.downloads.thumbnails"};
    WatchingDownloadsService downloads;
    // The wallpapers over the desktop's own setter and RandR's outputs.
    ProgramWallpaper wallpapers;
    WallpaperService& wallpaper = wallpapers.service;
    // Screen recordings: the display's frames, encoded by FFmpeg into segments that are joined,
    // measured, posted and made into GIFs on their own queue.
    platform::ScreenFramesX11 recordingFrames{""};
    platform::MovieWriterFfmpeg recordingWriter;
    platform::MovieFilesFfmpeg recordingMovies;
    platform::MovieGifsFfmpeg recordingGifs;
    SerialQueue recordingWork{"app.korvane.recording-movies"};
    SegmentedScreenRecordingService recorder;
    // The colour picker: the pixel under a click of the grabbed pointer, its history in the
    // settings domain, its copies on the desktop's clipboard.
    platform::ColorSamplerX11 colorSampler;
    DefaultsColorHistoryStore colorHistoryStore;
    ColorPickerService colorPicker;
    // Follows the panel's and the meetings' shared assistant coordinators.
    CoordinatorIslandAssistantGlance assistant;
    // The microphone mute over the sound server's sources.
    platform::MicrophoneInputsPulse microphoneInputs;
    DeviceMicrophoneService microphone;
    CalendarMeetingSoonService meetingSoon;
    // The system alerts: power from a reader of their own over the same supplies, caps lock from
    // the keyboard's XKB state on an X connection of its own.
    platform::PowerSuppliesSysfs alertPowerSupplies;
    platform::CapsLockIndicatorX11 capsLock{""};
    // Headphones from the sound server's Bluetooth sinks.
    platform::BluetoothOutputsPulse headphoneOutputs;
    // Drives from UDisks2; their ejects block, so they run on a queue of their own.
    platform::MountedVolumesUdisks mountedVolumes;
    SerialQueue driveEjects{"app.korvane.drive-ejects"};
    WatchingIslandAlertService alerts;
    // The volume and mute keys, taken on X11, step the default output's volume, with the sound
    // theme's "audio-volume-change" as their feedback while the desktop's event sounds are on;
    // the brightness keys step the display under the pointer.
    platform::MediaKeyGrabX11 mediaKeyGrab{""};
    platform::ShutterSoundPulse volumeFeedback;
    GrabbingMediaKeyService mediaKeys;
    // The CRTCs' gamma ramps, which a shade without a compositor and the program's own night
    // light change: their own ramps kept in the runtime folder while changed, and given back at
    // the end, or at the next start after a run that could not.
    platform::CrtcGammaRamps gammaRamps;
    // The displays over RandR on an X connection of their own, dimmed by shade windows.
    platform::DisplayOutputsXrandr displayOutputs{"", &gammaRamps};
    // The night light: GNOME's own where its colour plugin runs, else warm gamma ramps.
    platform::NightLightGnome gnomeNightLight;
    platform::NightLightGamma ownNightLight{gammaRamps};
    platform::DesktopNightLight nightLight{gnomeNightLight, ownNightLight};
    // The built-in panel's backlight, set through logind.
    platform::BacklightsLogind backlights;
    // External monitors' own brightness over DDC/CI, through the kernel's i2c-dev devices.
    platform::DdcMonitorsI2c ddcMonitors;
    ControllingDisplaysService displays;
    ScreenCleaningPanelsQt cleaningPanels;
    ScreenCleaningPanelController screenCleaning;
    // Made once and never destroyed: its window must not outlive the application, which ends
    // first.
    IslandMeetingsWindow& meetingsWindow;
    IslandRemindersWindow& remindersWindow;
    // The widgets over the lock screen: the controller follows the lock through logind and the
    // screen saver and makes its panel on each lock; X11 has no layer above the screen locker, so
    // the layer refuses the panel (saying so once in the log) and nothing shows.
    platform::LockScreenSpaceLinux lockScreenSpace;
    IslandLockScreenPanelsQt lockScreenPanels;
    WatchingIslandLockScreenController lockScreen;
    // The camera mirror: the cameras over GStreamer (the pick kept in the settings domain), its
    // service, and its panel under the island.
    platform::CameraCaptureGStreamer camera;
    CameraMirrorService cameraMirrorService;
    DesktopCameraMirrorController cameraMirror;
    // The area and window selector, one panel per display.
    ScreenRecordingSelectorPanelsQt recordingSelectorPanels;
    OverlayScreenRecordingSelector recordingSelector;
    // The frame around the recorded area with the countdown, one window moved between displays.
    ScreenRecordingFramePanelQt recordingFramePanel;
    OverlayScreenRecordingFrame recordingFrame;
    DesktopMeetingCountdownController meetingCountdown;
    // The desktop's notification banners, out of sight while the island shows its copies; the
    // mirror tells the watcher of each notification (for as long as the set lives, `mirror`).
    platform::NotificationBannerWindowsX11 bannerWindows{"", ""};
    HidingNotificationBannerWatcher banners{bannerWindows};
    AppNotificationService* mirror = nullptr;
    // While the keyboard is locked the program's own shortcuts rest too: the desktop still shows
    // its key tap the raw keys a grab holds from everyone else.
    Subscription shortcutsWhileLocked;
    // The battery's readings follow every change the kernel reports, for the band's battery
    // button and the Home widget, for the program's life.
    Subscription batteryWatch;
};

}  // namespace korvane::app
