#pragma once

// IslandControllerHarness: an island controller's whole surroundings in memory: settings on a
// manual main queue, the platform sims (screens, pointer and key monitors, system events, desktop
// windows, workspace, clipboard, paths, file chooser, screen lock) and every service sim, with a
// maker for controllers over them that counts the panels it builds. Test code only; main thread.

#include <memory>
#include <vector>

#include "assistant/sessions/assistant_session_store.h"
#include "assistant/testing/temporary_session_store.h"
#include "core/notification_center.h"
#include "dictation/indicator/dictation_indicator.h"
#include "island/island_controller.h"
#include "island/island_model.h"
#include "island/testing/island_service_sims.h"
#include "platform/sim/display/screen_lock_sim.h"
#include "platform/sim/display/screens_sim.h"
#include "platform/sim/files/file_chooser_sim.h"
#include "platform/sim/files/paths_sim.h"
#include "platform/sim/input/event_monitors_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "platform/sim/system/system_events_sim.h"
#include "platform/sim/windows/desktop_windows_sim.h"
#include "platform/sim/windows/island_panel_window_sim.h"
#include "platform/sim/windows/workspace_sim.h"
#include "settings/testing/settings_fixture.h"
#include "tools/app_notification_service.h"

namespace korvane::testing {

struct IslandControllerHarness : IslandServiceSims {
    std::unique_ptr<IslandController> makeController() {
        IslandEnvironment environment{
            .mainQueue = harness.mainQueue,
            .screens = screens,
            .eventMonitors = eventMonitors,
            .systemEvents = systemEvents,
            .desktopWindows = desktopWindows,
            .workspace = workspace,
            .pasteboard = pasteboard,
            .paths = paths,
            .fileChooser = fileChooser,
            .screenLock = screenLock,
            .notifications = notifications,
            .observeDictation = [this] { ++dictationObserved; },
            .makePanel = makePanel,
            .makeStandIn = makesStandIns ? makeStandIn : nullptr,
            .dictationControl = {},
            .shortcutReady = &shortcutReady,
            .translationCard = {},
            .captureEffects = captureEffects,
        };
        return std::make_unique<IslandController>(
            environment, services(settings, dictation, appNotifications, sessions));
    }

    SettingsHarness harness;
    AppSettings& settings = harness.load();
    platform::ScreensSim screens;
    platform::EventMonitorsSim eventMonitors;
    platform::SystemEventsSim systemEvents;
    platform::DesktopWindowsSim desktopWindows;
    platform::WorkspaceSim workspace;
    platform::PasteboardSim pasteboard;
    platform::PathsSim paths{"/nonexistent/korvane-island"};
    platform::FileChooserSim fileChooser;
    platform::ScreenLockSim screenLock;
    NotificationCenter notifications;
    Observable<bool> shortcutReady{false};
    int dictationObserved = 0;
    // What the island's markup and pin actions open.
    IslandCaptureActionEffects captureEffects;
    int panelsMade = 0;
    // The page actions the last panel was made with.
    IslandActions panelActions;
    std::function<std::unique_ptr<platform::IslandPanelWindow>(IslandModel&, IslandActions)>
        makePanel = [this](IslandModel& model,
                           IslandActions actions) -> std::unique_ptr<platform::IslandPanelWindow> {
        ++panelsMade;
        panelActions = std::move(actions);
        return std::make_unique<platform::IslandPanelWindowSim>(model.metrics.get().windowFrame);
    };
    // Whether controllers made from now on build drawn-ridud windows, and the metrics of each
    // one built.
    bool makesStandIns = false;
    std::vector<IslandMetrics> standInsMade;
    std::function<std::unique_ptr<platform::IslandPanelWindow>(const IslandDisplay&,
                                                               const IslandMetrics&)>
        makeStandIn =
            [this](const IslandDisplay&,
                   const IslandMetrics& metrics) -> std::unique_ptr<platform::IslandPanelWindow> {
        standInsMade.push_back(metrics);
        return std::make_unique<platform::IslandPanelWindowSim>();
    };
    DictationIndicator dictation{harness.mainQueue};
    AppNotificationService appNotifications{harness.mainQueue, workspace};
    TemporarySessionStore sessionStore{harness.mainQueue};
    AssistantSessionStore& sessions = sessionStore.store;
};

}  // namespace korvane::testing
