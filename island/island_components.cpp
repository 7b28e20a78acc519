#include "island/island_components.h"

#include "assistant/coordinator/island_assistant_glance.h"
#include "assistant/meetings/island_meeting_agenda_sessions.h"
#include "assistant/sessions/assistant_session_store.h"
#include "capture/recording/frame/screen_recording_frame.h"
#include "core/scheduling/scheduler.h"
#include "island/island_controller.h"
#include "island/island_model.h"
#include "island/island_services.h"
#include "island/notices/alerts/island_alert_service.h"
#include "island/pages/island_reminders_window_controller.h"
#include "island/presentation/island_presentation_engine.h"
#include "island/presentation/sharing/island_private_content.h"
#include "island/presentation/sharing/island_stand_in_ridud.h"
#include "meetings/page/island_meetings_window_controller.h"
#include "platform/files/file_viewer.h"
#include "platform/input/pasteboard.h"
#include "platform/windows/island_panel_window.h"
#include "platform/windows/workspace.h"
#include "settings/app_settings.h"
#include "tools/app_notification_service.h"
#include "tools/displays/displays_service.h"
#include "tools/notification_banner_watcher.h"
#include "tools/reminders/reminders_service.h"

namespace korvane {

namespace {

IslandNoticeEffects noticeEffects(IslandComponents& c, const IslandEnvironment& environment,
                                  const IslandServices& services, IslandModel& model) {
    IslandNoticeEffects effects;
    effects.notifications = &services.notifications;
    effects.banners = &services.banners;
    effects.displays = &c.displayActions;
    effects.ejectVolume = [&alerts = services.alerts](const std::string& url) {
        alerts.eject(url);
    };
    platform::Workspace& workspace = environment.workspace;
    // The file manager shows the file in its folder; without one to ask, the folder is opened.
    effects.revealFile = [&workspace, viewer = environment.fileViewer](const std::string& url) {
        const auto path = platform::pathFromFileUrl(url);
        if (!path)
            return;
        if (viewer)
            (void)viewer->revealFiles({*path});
        else
            (void)workspace.open(platform::fileUrl(path->parent_path()));
    };
    effects.openURL = [&workspace](const std::string& url) { (void)workspace.open(url); };
    effects.copyText = [&pasteboard = environment.pasteboard](const std::string& text) {
        pasteboard.writeText(text);
    };
    effects.openTab = [&c](IslandTab tab, bool preferActiveDisplay) {
        c.opener.open(tab, preferActiveDisplay);
    };
    effects.meetings = &c.meetingOpenings;
    effects.highlightReminder = [&model](const std::string& reminderID) {
        model.reminders().highlighted.set(reminderID);
    };
    effects.silenceReminderAlerts = [&reminders = services.reminders] {
        reminders.alerting.set({});
    };
    return effects;
}

IslandScreenSharing::Island sharingIsland(IslandComponents& c, const IslandServices& services,
                                          IslandModel& model) {
    AppSettings& settings = services.settings;
    IslandAssistantGlance& glance = services.assistant;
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
        .isStarted = [&c] { return c.monitors.installed(); },
        .displays = [&c] { return c.engine.displays(); },
        .activeDisplay = [&c] { return c.engine.activeDisplay(); },
        .position = [&settings] { return settings.islandPosition.get(); },
        .shape = [&settings] { return settings.islandShape.get(); },
    };
}

IslandScreenSharing::Windows sharingWindows(IslandComponents& c,
                                            const IslandEnvironment& environment,
                                            const IslandServices& services) {
    return {
        .panel = c.panel,
        .makeStandIn = [&environment](const IslandDisplay& display, const IslandMetrics& metrics)
            -> std::unique_ptr<platform::IslandPanelWindow> {
            const auto& make = environment.makeStandIn;
            return make ? make(display, metrics) : nullptr;
        },
        // The drawn ridud's window holds it at rest and with every strip it carries.
        .standInSize = [](const IslandMetrics& metrics) { return standInRidudWindowSize(metrics); },
        .windowNumber =
            [](const platform::IslandPanelWindow& window) {
                return static_cast<std::uint32_t>(window.windowId());
            },
        .recordingFrameWindow = [&frame = services.recordingFrame] { return frame.windowNumber(); },
        .remindersWindow = [&window = services.remindersWindow] { return window.windowNumber(); },
    };
}

IslandReminderNoticesHooks reminderHooks(IslandComponents& c, IslandModel& model) {
    return {
        .stripShowsDictation =
            [&c] { return c.engine.stripContent() == IslandStripContent::dictation; },
        .showingRemindersPage =
            [&model] {
                return model.presentation.get() == IslandPresentation::expanded &&
                       model.tab.get() == IslandTab::reminders;
            },
        .openRemindersPage = [&c] { c.opener.open(IslandTab::reminders, true); },
    };
}

IslandToolServices toolServices(const IslandEnvironment& environment, const IslandServices& s) {
    return {s.keepAwake,
            s.keyboardLock,
            s.focus,
            s.stopwatch,
            s.timer,
            s.microphone,
            s.cameraMirror,
            s.screenshot,
            s.recorder,
            s.recordingSelector,
            s.colorPicker,
            s.assistantPanel,
            s.calculator,
            s.emoji,
            s.apps,
            environment.screenLock,
            environment.screens};
}

IslandSettingsLinkEffects linkEffects(
    const std::function<void(const SettingsDestination&)>& openSettingsWindow,
    const std::function<bool(const SettingsDestination&)>& settingsWindowHas,
    const IslandRemindersDesktop& reminders) {
    return {
        .openSettingsWindow =
            [&openSettingsWindow](const SettingsDestination& destination) {
                if (openSettingsWindow)
                    openSettingsWindow(destination);
            },
        .settingsWindowHas =
            [&settingsWindowHas](const SettingsDestination& destination) {
                return !settingsWindowHas || settingsWindowHas(destination);
            },
        .openRemindersApp = reminders.openApp,
        .hasRemindersApp = reminders.hasApp,
        .showRemindersAccess = reminders.showAccess,
    };
}

IslandShortcutEffects shortcutEffects(IslandComponents& c) {
    return {
        .post = [&c](const IslandNotice& notice) { c.notices.post(notice); },
        .tools = &c.tools,
    };
}

IslandMeetingOpeningsEffects meetingOpeningsEffects(IslandComponents& c,
                                                    AssistantSessionStore& sessions) {
    return {
        .showMeetingsWindow = [&c] { c.showMeetingsWindowAlone(); },
        .openSettings =
            [&c](const SettingsDestination& destination) { c.links.openSettingsAt(destination); },
        .sessionDate =
            [&sessions](Uuid id) { return meetingSessionDate(sessions.sessions.get(), id); },
    };
}

IslandCaptureActionServices captureServices(const IslandEnvironment& environment,
                                            const IslandServices& s) {
    return {s.screenshot, s.recorder, s.recordingSelector, s.colorPicker, environment.workspace};
}

IslandAssistantServices assistantServices(const IslandServices& s) {
    return {s.assistantPanel,      s.panelCoordinator, s.chatCoordinator,
            s.meetingsCoordinator, s.assistant,        s.microphone};
}

IslandAssistantEffects assistantEffects(IslandComponents& c, const IslandEnvironment& environment) {
    const IslandToolEffects& dictation = environment.dictationControl;
    return {
        .dictationState = dictation.dictationState,
        .beginPlainDictation = dictation.beginPlainDictation,
        .stopDictation = dictation.stopDictation,
        .meetings = &c.meetingOpenings,
    };
}

IslandMeetingActionServices meetingServices(const IslandEnvironment& environment,
                                            const IslandServices& s) {
    return {s.meetingsCoordinator,        s.sessions, s.meetings,
            s.meetingCountdown,           s.calendar, environment.workspace,
            environment.mainQueue.clock()};
}

IslandMeetingActionEffects meetingEffects(IslandComponents& c) {
    return {
        .meetings = &c.meetingOpenings,
        .openCalendarSettings = [&c] { c.links.openCalendarSettings(); },
    };
}

}  // namespace

IslandComponents::IslandComponents(
    const IslandEnvironment& environment, const IslandServices& services, IslandModel& model,
    const IslandActions& actions,
    const std::function<void(const SettingsDestination&)>& openSettingsWindow,
    const std::function<bool(const SettingsDestination&)>& settingsWindowHas)
    : desktop(environment.screens, environment.eventMonitors, services.settings),
      panel(model, actions, environment.makePanel, environment.mainQueue),
      // The engine asks its hooks of this record; it asks none while it is being made.
      engine(model, services.settings, environment.mainQueue, *this),
      monitors(environment.eventMonitors, engine, panel),
      opener(model, engine, desktop, monitors, environment.notifications),
      fullScreen(environment.desktopWindows, environment.screens),
      screenSharing(sharingIsland(*this, services, model),
                    sharingWindows(*this, environment, services), environment.mainQueue),
      stage({model, engine, desktop, panel, monitors, opener, environment.eventMonitors, fullScreen,
             screenSharing},
            {notices, companions, reports, handBack, captureActions, linger, reactions}),
      activitySources(islandActivitySourcesOf(services)),
      companions(
          model, stage, {services.askBar, services.meetingsWindow, services.remindersWindow},
          [this](IslandMeetingsWindowController::Placement placement) {
              return meetingsWorkspace(placement);
          },
          environment.mainQueue),
      notices(stage, services.settings, environment.mainQueue,
              noticeEffects(*this, environment, services, model)),
      reminderNotices(notices, stage, services.reminders, model.reminders(),
                      environment.mainQueue.clock(), reminderHooks(*this, model)),
      timerPeek(stage, services.settings),
      systemObservers(environment.systemEvents, environment.mainQueue, reactions),
      linger(stage, stage, services.screenshot, services.recorder, services.colorPicker,
             environment.mainQueue),
      handBack(
          model, services.settings, stage,
          {services.screenshot, services.recorder, services.recordingFrame, services.colorPicker}),
      reports(model, stage),
      tools(model, services.settings, toolServices(environment, services), stage,
            environment.dictationControl),
      links(model, static_cast<IslandActionStage&>(stage), environment.workspace,
            services.screenshot, services.recorder,
            linkEffects(openSettingsWindow, settingsWindowHas, environment.remindersDesktop)),
      clips(model, static_cast<IslandActionStage&>(stage), services.clipboard),
      downloads(model, static_cast<IslandActionStage&>(stage), services.downloads,
                environment.workspace, environment.pasteboard, environment.fileViewer),
      wallpapers(model, stage, services.wallpaper, services.settings, environment.fileChooser,
                 environment.paths, environment.workspace, environment.fileViewer),
      dragOut(model, stage),
      shortcuts(model, stage, services.askBar, services.screenshot, services.microphone,
                shortcutEffects(*this)),
      keys(model, stage, environment.pageTypes),
      meetingAlerts(notices, stage, model, services.settings, services.meetingCountdown,
                    services.meetingsCoordinator, services.sessions, environment.mainQueue),
      meetingPrompt(model, stage, stage, services.settings, services.meetingCountdown,
                    meetingAlerts),
      meetingOpenings(model, stage, stage, services.meetingsCoordinator, services.assistant,
                      environment.mainQueue.clock(),
                      meetingOpeningsEffects(*this, services.sessions)),
      mover(model, stage, stage, services.settings),
      displayActions(model, stage, services.displays, environment.mainQueue),
      captureActions(model, stage, captureServices(environment, services), handBack,
                     environment.captureEffects),
      assistantActions(model, stage, services.settings, assistantServices(services),
                       assistantEffects(*this, environment)),
      meetingActions(model, stage, meetingServices(environment, services), meetingEffects(*this)),
      strip(model, services.settings,
            {services.recordingSelector, services.screenshot, services.colorPicker, services.timer},
            stage, stage, stage),
      remindersPage(services.reminders, model.reminders(), services.remindersWindow,
                    environment.mainQueue,
                    [this] { assistantActions.dictation(IslandDictationAction::toggle); }),
      reactions(services,
                {model, engine, monitors, screenSharing, notices, reminderNotices, meetingAlerts},
                actions),
      services_(services),
      model_(model),
      self_(std::make_shared<IslandComponents*>(this)) {}

IslandComponents::~IslandComponents() {
    *self_ = nullptr;
    // The monitors call into the engine and read the panel; they go first.
    monitors.remove();
}

void IslandComponents::showMeetingsWindowAlone() {
    services_.meetingsWindow.showStandalone(
        [this](IslandMeetingsWindowController::Placement placement) {
            return meetingsWorkspace(placement);
        });
}

IslandMeetingsWorkspace IslandComponents::meetingsWorkspace(
    IslandMeetingsWindowController::Placement placement) {
    std::weak_ptr<IslandComponents*> weak = self_;
    IslandMeetingsActions actions;
    actions.meeting = [weak](const IslandMeetingAction& action) {
        if (auto self = weak.lock(); self && *self)
            (*self)->meetingActions.meeting(action);
    };
    actions.openSettingsAt = [weak](SettingsDestination destination) {
        if (auto self = weak.lock(); self && *self)
            (*self)->links.openSettingsAt(destination);
    };
    IslandMeetingsWindowController& window = services_.meetingsWindow;
    return {placement,
            model_.meetings(),
            services_.calendar,
            services_.sessions,
            services_.assistant,
            services_.settings,
            services_.meetingsCoordinator,
            std::move(actions),
            [&window] { window.dismiss(); }};
}

}  // namespace korvane
