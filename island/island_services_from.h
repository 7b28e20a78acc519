#pragma once

// islandServicesFrom: the island's services record over one set of services that names each of
// them as the record does (`nowPlaying`, `keepAwake`, ..., `meetingSoon` for the meetings,
// `assistant` for the assistant glance, `banners`). The program's set
// (app/root/program_island_services.cpp) and the tests' sims (island/testing/island_service_sims.h)
// are both handed over here, so that a service the island gains is named in one place. The
// services the rest of the program shares come in `shared`; the record's optional parts (the
// pages' concrete services, the output volume, the widgets' sources) stay the caller's to add.
// Main thread; every service outlives the record.

#include "island/island_services.h"

namespace korvane {

// The services the island takes from the rest of the program rather than from its set.
struct IslandSharedServices {
    AppSettings& settings;
    DictationIndicator& dictation;
    AppNotificationService& notifications;
    AssistantSessionStore& sessions;
    CalendarStore& calendar;
    // The user's reminders, which dictation adds to as well.
    RemindersService& reminders;
    IslandAssistantSide assistantSide;
};

template <typename Set>
IslandServices islandServicesFrom(Set& set, const IslandSharedServices& shared) {
    return IslandServices{
        .settings = shared.settings,
        .nowPlaying = set.nowPlaying,
        .keepAwake = set.keepAwake,
        .keyboardLock = set.keyboardLock,
        .stopwatch = set.stopwatch,
        .timer = set.timer,
        .focus = set.focus,
        .battery = set.battery,
        .systemMonitor = set.systemMonitor,
        .clipboard = set.clipboard,
        .calculator = set.calculator,
        .emoji = set.emoji,
        .apps = set.apps,
        .downloads = set.downloads,
        .wallpaper = set.wallpaper,
        .screenshot = set.screenshot,
        .recorder = set.recorder,
        .colorPicker = set.colorPicker,
        .dictation = shared.dictation,
        .assistant = set.assistant,
        .microphone = set.microphone,
        .meetings = set.meetingSoon,
        .alerts = set.alerts,
        .notifications = shared.notifications,
        .reminders = shared.reminders,
        .mediaKeys = set.mediaKeys,
        .displays = set.displays,
        .screenCleaning = set.screenCleaning,
        .askBar = shared.assistantSide.askBar,
        .meetingsWindow = set.meetingsWindow,
        .remindersWindow = set.remindersWindow,
        .lockScreen = set.lockScreen,
        .cameraMirror = set.cameraMirror,
        .assistantPanel = shared.assistantSide.assistantPanel,
        .recordingSelector = set.recordingSelector,
        .recordingFrame = set.recordingFrame,
        .meetingCountdown = set.meetingCountdown,
        .meetingsCoordinator = shared.assistantSide.meetingsCoordinator,
        .panelCoordinator = shared.assistantSide.panelCoordinator,
        .chatCoordinator = shared.assistantSide.chatCoordinator,
        .calendar = shared.calendar,
        .sessions = shared.sessions,
        .banners = set.banners,
    };
}

}  // namespace korvane
