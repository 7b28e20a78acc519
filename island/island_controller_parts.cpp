#include "island/island_controller_parts.h"

#include "assistant/island_assistant_glance.h"
#include "capture/recording/screen_recording_frame.h"
#include "core/scheduler.h"
#include "island/notices/island_alert_service.h"
#include "island/island_controller.h"
#include "island/presentation/island_presentation_engine.h"
#include "island/presentation/island_private_content.h"
#include "island/island_services.h"
#include "island/presentation/island_stand_in_ridud.h"
#include "meetings/island_meetings_window_controller.h"
#include "platform/island_panel_window.h"
#include "platform/pasteboard.h"
#include "platform/workspace.h"
#include "settings/app_settings.h"
#include "tools/app_notification_service.h"
#include "tools/displays/displays_service.h"
#include "tools/notification_banner_watcher.h"
#include "tools/reminders/reminders_service.h"

namespace korvane {

namespace {

IslandNoticeEffects noticeEffects(IslandController& controller) {
    const IslandServices& services = controller.services();
    IslandNoticeEffects effects;
    effects.markNotificationRead = [&notifications =
                                        services.notifications](const std::string& bannerID) {
        auto history = notifications.history.get();
        history.markRead(bannerID);
        notifications.history.set(std::move(history));
    };
    effects.pressBanner = [&banners = services.banners](const std::string& bannerID,
                                                        std::function<void(bool)> done) {
        banners.press(bannerID, std::move(done));
    };
    effects.openNotificationApp = [&notifications = services.notifications](
                                      bool pressed, const std::optional<std::string>& appURL) {
        notifications.openApp(pressed, appURL);
    };
    effects.releaseBanner = [&banners = services.banners](const std::string& bannerID) {
        banners.release(bannerID);
    };
    effects.ejectVolume = [&alerts = services.alerts](const std::string& url) {
        alerts.eject(url);
    };
    platform::Workspace& workspace = controller.environment().workspace;
    // The file manager opens the folder that holds the file.
    effects.revealFile = [&workspace](const std::string& url) {
        if (const auto path = platform::pathFromFileUrl(url))
            (void)workspace.open(platform::fileUrl(path->parent_path()));
    };
    effects.openURL = [&workspace](const std::string& url) { (void)workspace.open(url); };
    effects.copyText = [&pasteboard = controller.environment().pasteboard](
                           const std::string& text) { pasteboard.writeText(text); };
    effects.keepDisplayOff = [&controller](std::uint32_t displayID) {
        controller.keepDisplayOff(displayID);
    };
    effects.turnDisplayOn = [&controller](std::uint32_t displayID) {
        controller.parts().displayActions.turnOn(displayID);
    };
    effects.openTab = [&controller](IslandTab tab, bool preferActiveDisplay) {
        controller.open(tab, preferActiveDisplay);
    };
    effects.openMeetings = [&controller](const std::optional<IslandMeetingFocus>& focus,
                                         bool preferActiveDisplay) {
        controller.parts().meetingOpenings.openMeetings(focus, preferActiveDisplay);
    };
    effects.highlightReminder = [&controller](const std::string& reminderID) {
        controller.model().reminders().highlighted.set(reminderID);
    };
    effects.silenceReminderAlerts = [&reminders = services.reminders] {
        reminders.alerting.set({});
    };
    return effects;
}

IslandScreenSharing::Island sharingIsland(IslandController& controller) {
    IslandModel& model = controller.model();
    AppSettings& settings = controller.services().settings;
    IslandAssistantGlance& glance = controller.services().assistant;
    return {
        .inputs =
            [&model, &settings, &glance] {
                IslandSharingInputs inputs;
                inputs.hideFromScreenSharing = settings.hideFromScreenSharing.get();
                inputs.assistantListening = !glance.modes.get().empty();
                inputs.meetingPromptActive = model.meetingPromptActive.get();
                inputs.presentation = model.presentation.get();
                const auto& notice = model.notice.get();
                inputs.notice = notice ? &*notice : nullptr;
                const auto& inlineNotice = model.inlineNotice.get();
                inputs.inlineNotice = inlineNotice ? &*inlineNotice : nullptr;
                inputs.tab = model.tab.get();
                return inputs;
            },
        .isStarted = [&controller] { return controller.hasStarted(); },
        .displays = [&controller] { return controller.presentationEngine().displays(); },
        .activeDisplay = [&controller] { return controller.presentationEngine().activeDisplay(); },
        .position = [&settings] { return settings.islandPosition.get(); },
        .shape = [&settings] { return settings.islandShape.get(); },
    };
}

IslandScreenSharing::Windows sharingWindows(IslandController& controller) {
    return {
        .panel = [&controller] { return controller.panel(); },
        .replacePanel =
            [&controller](platform::WindowSharingType type) { controller.replacePanel(type); },
        .dropPanel = [&controller] { controller.releasePanel(); },
        .makeStandIn = [&controller](const IslandDisplay& display, const IslandMetrics& metrics)
            -> std::unique_ptr<platform::IslandPanelWindow> {
            const auto& make = controller.environment().makeStandIn;
            return make ? make(display, metrics) : nullptr;
        },
        // The drawn ridud's window holds it at rest and with every strip it carries.
        .standInSize = [](const IslandMetrics& metrics) { return standInRidudWindowSize(metrics); },
        .windowNumber =
            [](const platform::IslandPanelWindow& window) {
                return static_cast<std::uint32_t>(window.windowId());
            },
        .recordingFrameWindow =
            [&frame = controller.services().recordingFrame] { return frame.windowNumber(); },
    };
}

IslandReminderNoticesHooks reminderHooks(IslandController& controller) {
    return {
        .stripShowsDictation =
            [&controller] {
                return controller.presentationEngine().stripContent() ==
                       IslandStripContent::dictation;
            },
        .showingRemindersPage =
            [&controller] {
                return controller.model().presentation.get() == IslandPresentation::expanded &&
                       controller.model().tab.get() == IslandTab::reminders;
            },
        .openRemindersPage = [&controller] { controller.open(IslandTab::reminders, true); },
    };
}

IslandFinishedTimerPeek::Hooks timerPeekHooks(IslandController& controller) {
    return {
        .isStarted = [&controller] { return controller.hasStarted(); },
        .presentation = [&controller] { return controller.presentationEngine().state(); },
        .position = [&controller] { return controller.services().settings.islandPosition.get(); },
        .activeScreenDisplay = [&controller] { return controller.activeScreenDisplay(); },
        .allowsAppearance =
            [&controller](const IslandDisplay& display) {
                return controller.parts().fullScreen.allowsAppearance(
                    display, controller.services().settings.islandShowOverFullScreen.get());
            },
        .showPeek =
            [&controller](const IslandDisplay& display) {
                controller.presentationEngine().show(IslandPresentation::peek, display, false,
                                                     true);
            },
    };
}

IslandSystemObservers::Reactions systemReactions(IslandController& controller) {
    return {
        .screenParametersChanged = [&controller] { controller.screenParametersChanged(); },
        .activeSpaceChanged = [&controller] { controller.activeSpaceChanged(); },
        .scheduleMeetingAlertDelivery =
            [&controller] { controller.parts().meetingAlerts.scheduleDelivery(); },
        .menuDidBeginTracking = [&controller] { controller.menuDidBeginTracking(); },
    };
}

IslandToolServices toolServices(IslandController& controller) {
    const IslandServices& s = controller.services();
    return {s.keepAwake,
            s.keyboardLock,
            s.focus,
            s.stopwatch,
            s.timer,
            s.microphone,
            s.shazam,
            s.cameraMirror,
            s.screenshot,
            s.recorder,
            s.recordingSelector,
            s.colorPicker,
            s.assistantPanel,
            s.calculator,
            s.emoji,
            s.apps,
            controller.environment().screenLock,
            controller.environment().screens};
}

IslandSettingsLinkEffects linkEffects(IslandController& controller) {
    return {
        .openSettingsWindow =
            [&controller](const SettingsDestination& destination) {
                if (controller.onOpenSettings)
                    controller.onOpenSettings(destination);
            },
        .openRemindersApp = {},
    };
}

IslandShortcutEffects shortcutEffects(IslandController& controller) {
    return {
        .post = [&controller](const IslandNotice& notice) { controller.post(notice); },
        .pressScreenRecording = [&controller] { controller.parts().tools.pressScreenRecording(); },
        .pickColor = [&controller] { controller.parts().tools.pickColor(); },
        .toggleCameraMirror = [&controller] { controller.parts().tools.toggleCameraMirror(); },
    };
}

IslandMeetingOpeningsEffects meetingOpeningsEffects(IslandController& controller) {
    return {
        .showMeetingsWindow = [&controller] { controller.showMeetingsWindowAlone(); },
        .openSettings =
            [&controller](const SettingsDestination& destination) {
                controller.parts().links.openSettingsAt(destination);
            },
    };
}

IslandCaptureActionServices captureServices(IslandController& controller) {
    const IslandServices& s = controller.services();
    return {s.screenshot, s.recorder, s.recordingSelector, s.colorPicker,
            controller.environment().workspace};
}

IslandAssistantServices assistantServices(const IslandServices& s) {
    return {s.assistantPanel,      s.panelCoordinator, s.chatCoordinator,
            s.meetingsCoordinator, s.assistant,        s.microphone};
}

IslandAssistantEffects assistantEffects(IslandController& controller) {
    const IslandToolEffects& dictation = controller.environment().dictationControl;
    return {
        .dictationState = dictation.dictationState,
        .beginDictation = dictation.beginDictation,
        .stopDictation = dictation.stopDictation,
        .openMeetings =
            [&controller](const std::optional<IslandMeetingFocus>& focus, bool preferActive) {
                controller.parts().meetingOpenings.openMeetings(focus, preferActive);
            },
        .startMeetingNotes =
            [&controller] { controller.parts().meetingOpenings.startMeetingNotes(); },
    };
}

IslandMeetingActionServices meetingServices(IslandController& controller) {
    const IslandServices& s = controller.services();
    return {s.meetingsCoordinator,
            s.sessions,
            s.meetings,
            s.meetingCountdown,
            s.calendar,
            controller.environment().workspace,
            controller.environment().mainQueue.clock()};
}

IslandMeetingActionEffects meetingEffects(IslandController& controller) {
    return {
        .openMeetings =
            [&controller](const std::optional<IslandMeetingFocus>& focus, bool preferActive) {
                controller.parts().meetingOpenings.openMeetings(focus, preferActive);
            },
        .startMeetingNotes =
            [&controller] { controller.parts().meetingOpenings.startMeetingNotes(); },
        .openCalendarSettings = [&controller] { controller.parts().links.openCalendarSettings(); },
    };
}

}  // namespace

IslandControllerParts::IslandControllerParts(IslandController& controller)
    : stage(controller),
      activitySources(islandActivitySourcesOf(controller.services())),
      companions(
          controller.model(), stage,
          {controller.services().askBar, controller.services().meetingsWindow,
           controller.services().remindersWindow},
          [&controller](IslandMeetingsWindowController::Placement placement) {
              return controller.meetingsWorkspace(placement);
          },
          controller.environment().mainQueue),
      fullScreen(controller.environment().desktopWindows, controller.environment().screens),
      screenSharing(sharingIsland(controller), sharingWindows(controller),
                    controller.environment().mainQueue),
      notices(stage, controller.services().settings, controller.environment().mainQueue,
              noticeEffects(controller)),
      reminderNotices(notices, stage, controller.services().reminders,
                      controller.model().reminders(), controller.environment().mainQueue.clock(),
                      reminderHooks(controller)),
      timerPeek(timerPeekHooks(controller)),
      systemObservers(controller.environment().systemEvents, controller.environment().mainQueue,
                      systemReactions(controller)),
      linger(stage, stage, controller.services().screenshot, controller.services().recorder,
             controller.services().colorPicker, controller.environment().mainQueue),
      handBack(controller.model(), controller.services().settings, stage,
               {controller.services().screenshot, controller.services().recorder,
                controller.services().recordingFrame, controller.services().colorPicker}),
      reports(controller.model(), stage),
      tools(controller.model(), controller.services().settings, toolServices(controller), stage,
            controller.environment().dictationControl),
      links(controller.model(), static_cast<IslandActionStage&>(stage),
            controller.environment().workspace, controller.services().screenshot,
            controller.services().recorder, linkEffects(controller)),
      clips(controller.model(), static_cast<IslandActionStage&>(stage),
            controller.services().clipboard),
      downloads(controller.model(), static_cast<IslandActionStage&>(stage),
                controller.services().downloads, controller.environment().workspace,
                controller.environment().pasteboard),
      wallpapers(controller.model(), stage, controller.services().wallpaper,
                 controller.services().settings, controller.environment().fileChooser,
                 controller.environment().paths),
      dragOut(controller.model(), stage),
      shortcuts(controller.model(), stage, controller.services().askBar,
                controller.services().screenshot, controller.services().microphone,
                shortcutEffects(controller)),
      meetingAlerts(notices, stage, controller.model(), controller.services().settings,
                    controller.services().meetingCountdown,
                    controller.services().meetingsCoordinator, controller.services().sessions,
                    controller.environment().mainQueue),
      meetingPrompt(controller.model(), stage, stage, controller.services().settings,
                    controller.services().meetingCountdown, meetingAlerts),
      meetingOpenings(controller.model(), stage, stage, controller.services().meetingsCoordinator,
                      controller.services().assistant, controller.environment().mainQueue.clock(),
                      meetingOpeningsEffects(controller)),
      mover(controller.model(), stage, stage, controller.services().settings),
      displayActions(controller.model(), stage, controller.services().displays,
                     controller.environment().mainQueue),
      captureActions(controller.model(), stage, captureServices(controller), handBack, {}),
      assistantActions(controller.model(), stage, controller.services().settings,
                       assistantServices(controller.services()), assistantEffects(controller)),
      meetingActions(controller.model(), stage, meetingServices(controller),
                     meetingEffects(controller)),
      strip(controller.model(), controller.services().settings,
            {controller.services().recordingSelector, controller.services().screenshot,
             controller.services().colorPicker, controller.services().timer},
            stage, stage, stage),
      remindersPage(controller.services().reminders, controller.model().reminders(),
                    controller.services().remindersWindow, controller.environment().mainQueue,
                    [this] { assistantActions.dictation(IslandDictationAction::toggle); }) {}

}  // namespace korvane
