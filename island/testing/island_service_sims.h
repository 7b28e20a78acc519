#pragma once

// IslandServiceSims: one in-memory form of every service the island controller holds, each
// answering as an idle service does and recording what it is asked. Tests hand them to the
// controller; the program hands the product forms instead (app/root/program_island_services.h), and
// never links a sim. Both hand their services over through islandServicesFrom
// (island/island_services_from.h), so the members here carry the record's names. The services
// with a real, shared form (settings, the dictation indicator, the app notifications, the saved
// sessions) are passed in. Main thread.

#include "assistant/testing/ask_bar_controller_sim.h"
#include "assistant/testing/assistant_coordinator_sim.h"
#include "assistant/testing/assistant_panel_controller_sim.h"
#include "capture/recording/testing/screen_recording_frame_sim.h"
#include "capture/recording/testing/screen_recording_selector_sim.h"
#include "capture/recording/testing/screen_recording_service_sim.h"
#include "capture/screenshots/testing/screenshot_service_sim.h"
#include "island/island_services.h"
#include "island/island_services_from.h"
#include "island/testing/island_alert_service_sim.h"
#include "island/testing/island_lock_screen_controller_sim.h"
#include "island/testing/island_reminders_window_controller_sim.h"
#include "meetings/testing/island_meetings_window_controller_sim.h"
#include "meetings/testing/meeting_countdown_controller_sim.h"
#include "meetings/testing/meeting_soon_service_sim.h"
#include "tools/apps/testing/app_launcher_service_sim.h"
#include "tools/calculator/testing/calculator_service_sim.h"
#include "tools/camera_mirror/testing/camera_mirror_controller_sim.h"
#include "tools/clipboard/testing/clipboard_service_sim.h"
#include "tools/color_picker/testing/color_picker_service_sim.h"
#include "tools/displays/testing/displays_service_sim.h"
#include "tools/downloads/testing/downloads_service_sim.h"
#include "tools/emoji/testing/emoji_service_sim.h"
#include "tools/music/testing/media_key_service_sim.h"
#include "tools/music/testing/now_playing_service_sim.h"
#include "tools/reminders/testing/reminders_service_harness.h"
#include "tools/screen_cleaning/testing/screen_cleaning_controller_sim.h"
#include "tools/stopwatch/testing/stopwatch_service_sim.h"
#include "tools/system/testing/keep_awake_service_sim.h"
#include "tools/system/testing/keyboard_lock_service_sim.h"
#include "tools/system/testing/microphone_service_sim.h"
#include "tools/system_monitor/testing/system_monitor_service_sim.h"
#include "tools/battery/testing/battery_service_sim.h"
#include "tools/testing/focus_service_sim.h"
#include "tools/testing/notification_banner_watcher_sim.h"
#include "tools/timer/testing/timer_service_sim.h"
#include "tools/wallpaper/testing/wallpaper_service_sim.h"

namespace korvane::testing {

using ::korvane::IslandAssistantSide;

struct IslandServiceSims {
    IslandServices services(AppSettings& settings, DictationIndicator& dictation,
                            AppNotificationService& notifications,
                            AssistantSessionStore& sessions) {
        return services(
            settings, dictation, notifications, sessions,
            {askBar, assistantPanel, meetingsCoordinator, panelCoordinator, chatCoordinator});
    }
    // The same, with the assistant's side given.
    IslandServices services(AppSettings& settings, DictationIndicator& dictation,
                            AppNotificationService& notifications, AssistantSessionStore& sessions,
                            const IslandAssistantSide& assistantSide) {
        return islandServicesFrom(
            *this,
            {settings, dictation, notifications, sessions, calendar, reminders, assistantSide});
    }

    NowPlayingServiceSim nowPlaying;
    KeepAwakeServiceSim keepAwake;
    KeyboardLockServiceSim keyboardLock;
    StopwatchServiceSim stopwatch;
    TimerServiceSim timer;
    FocusServiceSim focus;
    BatteryServiceSim battery;
    SystemMonitorServiceSim systemMonitor;
    ClipboardServiceSim clipboard;
    CalculatorServiceSim calculator;
    EmojiServiceSim emoji;
    AppLauncherServiceSim apps;
    DownloadsServiceSim downloads;
    WallpaperServiceSim wallpaper;
    ScreenshotServiceSim screenshot;
    ScreenRecordingServiceSim recorder;
    ColorPickerServiceSim colorPicker;
    IslandAssistantGlanceSim assistant;
    MicrophoneServiceSim microphone;
    MeetingSoonServiceSim meetingSoon;
    IslandAlertServiceSim alerts;
    // The reminders service itself, over the reminders store sim.
    RemindersServiceHarness remindersHarness;
    RemindersService& reminders = *remindersHarness.service;
    MediaKeyServiceSim mediaKeys;
    DisplaysServiceSim displays;
    ScreenCleaningControllerSim screenCleaning;
    AskBarControllerSim askBar;
    IslandMeetingsWindowControllerSim meetingsWindow;
    IslandRemindersWindowControllerSim remindersWindow;
    IslandLockScreenControllerSim lockScreen;
    CameraMirrorControllerSim cameraMirror;
    AssistantPanelControllerSim assistantPanel;
    ScreenRecordingSelectorSim recordingSelector;
    ScreenRecordingFrameSim recordingFrame;
    MeetingCountdownControllerSim meetingCountdown;
    AssistantCoordinatorSim meetingsCoordinator;
    AssistantCoordinatorSim panelCoordinator;
    AssistantCoordinatorSim chatCoordinator;
    CalendarStoreSim calendar;
    NotificationBannerWatcherSim banners;
};

}  // namespace korvane::testing
