#include "app/root/program_root_island.h"

#include <QQuickWindow>
#include <utility>

#include "app/settings_window/settings_window.h"
#include "app/shortcuts/program_shortcut_routes.h"
#include "app/windows/assistant/assistant_panel_window.h"
#include "app/windows/capture/program_screenshot_windows.h"
#include "app/windows/island/island_ask_bar.h"
#include "app/windows/island/island_stand_in_window.h"
#include "app/windows/program_qml_engines.h"
#include "app/windows/program_windows.h"
#include "assistant/ask_bar/ask_bar.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/coordinator/conversations/saved_session_opening.h"
#include "assistant/panel/assistant_panel_window_controller.h"
#include "assistant/sessions/assistant_session_store.h"
#include "assistant/speech/speech_assets.h"
#include "capture/screenshots/assistant/screenshot_capture_service.h"
#include "core/format/format_locale.h"
#include "core/notification_center.h"
#include "dictation/capture/audio_recorder.h"
#include "dictation/coordinator/recording_coordinator.h"
#include "dictation/indicator/dictation_indicator.h"
#include "dictation/polish_models/polish_model_manager.h"
#include "dictation/speech_models/model_manager.h"
#include "island/island_components.h"
#include "island/island_model.h"
#include "island/meetings/session/island_meeting_notes_writer.h"
#include "island/views/dictation/island_translation_card.h"
#include "island/views/quick_controls/island_quick_controls_page_model.h"
#include "island/views/shell/island_view_loader.h"
#include "meetings/services/meeting_nudge_service.h"
#include "meetings/services/meeting_stop_service.h"
#include "platform/linux/windows/island_panel_window_qt.h"
#include "platform/platform_ports.h"
#include "platform/system/user_notifications.h"
#include "settings/app_settings.h"
#include "tools/app_notification_service.h"
#include "tools/timer/timer_alerting.h"

namespace korvane::app {

ProgramRoot::Island::Island(const platform::PlatformPorts& ports, ProgramQmlEngines& engines,
                            ProgramRoot& root)
    : products(
          ports, engines.windows(), [this] { return panelWindow.data(); }, root.speechLanguages()),
      screenshotWindows(
          *new ProgramScreenshotWindows(ports, engines.windows(), products.screenshot())),
      askBar(*makeIslandAskBar(ports, {.screenshots = root.screenCapture(),
                                       .settings = root.settings(),
                                       .chat = root.chatAssistant(),
                                       .sessions = root.assistantSessions(),
                                       .engine = engines.windows(),
                                       .islandWindow = [this] { return panelWindow.data(); },
                                       .downloadOnDeviceModel =
                                           [&root] {
                                               PolishModelManager& models = root.polishModels();
                                               const PolishModel model = models.selectedModel();
                                               models.download(model);
                                               return model.id;
                                           },
                                       .onDeviceModelStates = &root.polishModels().states,
                                       // The chat's way to the settings, as its coordinator's.
                                       .openChatModelSettings =
                                           [&root] {
                                               const auto& open =
                                                   root.chatAssistant().onOpenSettings;
                                               if (open)
                                                   open({SettingsPane::assistant, std::nullopt});
                                           }})
                  .release()),
      screenshotViewer(ScreenshotViewerEnvironment{
          .engine = engines.windows(),
          .actions = {ports.pasteboard, ports.fileChooser, ports.pictureCodec,
                      screenshotViewerDecoding, ports.mainQueue},
          .screens = &ports.screens,
          .windows = &ports.desktopWindows,
          .hideFromScreenSharing = &root.settings().hideFromScreenSharing}),
      assistantPanel(makeProgramAssistantPanel(
          ports, engines.windows(),
          {
              .settings = root.settings(),
              .notifications = root.notifications(),
              .sessions = root.assistantSessions(),
              .speechAssets = root.speechAssets(),
              .screenshotViewer = screenshotViewer,
              // Called from the panel's sidebar, so only once the island below is made.
              .openSavedSession =
                  [this, &root](const AssistantSessionRecord& record) {
                      openSavedSession(record,
                                       {.chat = root.chatAssistant(),
                                        .panel = root.panelAssistant(),
                                        .panelWindow = *assistantPanel,
                                        .showMeetings =
                                            [this](const IslandMeetingFocus& focus) {
                                                controller.showMeetings(focus);
                                            },
                                        .showChat = [this] { controller.openChat(false); }});
                  },
          })),
      services(islandServices(root)),
      controller(islandEnvironment(ports, engines, root), services) {
    // The Meetings page's notes editor saves into the meetings assistant's answers.
    controller.model().meetings().editor.connect(
        ports.mainQueue,
        islandMeetingNotesWriter(root.meetingsAssistant(), root.assistantSessions(),
                                 ports.mainQueue.clock()));
    // A click on the timer's notification opens the island on its timer page.
    timerNoticeClicks =
        ports.notifications.onAction([this](const std::string& notification, const std::string&) {
            if (notification != TimerAlerting::kNotificationIdentifier)
                return;
            controller.model().show(IslandTab::timer);
            controller.openIsland();
        });
}

ProgramRoot::Island::~Island() = default;

IslandServices ProgramRoot::Island::islandServices(ProgramRoot& root) {
    IslandServices made =
        products.services(root.settings(), root.dictationIndicator(), root.appNotifications(),
                          root.assistantSessions(), root.reminders(),
                          {
                              .askBar = askBar,
                              .assistantPanel = *assistantPanel,
                              .meetingsCoordinator = root.meetingsAssistant(),
                              .panelCoordinator = root.panelAssistant(),
                              .chatCoordinator = root.chatAssistant(),
                          });
    made.dictationLevel = &root.recorder().level;
    PolishModelManager& polish = root.polishModels();
    made.quickControls = std::make_shared<IslandQuickControlsSources>(IslandQuickControlsSources{
        .speechStates = root.speechModels().states,
        .polishStates = polish.states,
        .polishUpdates = polish.updatesAvailable,
        .polishUpdating = polish.updatingIDs,
        .engineReady =
            [&root](std::string_view engineID) { return root.textEngines().isReady(engineID); },
    });
    root.meetingStop().countdown = &products.meetingCountdown();
    root.meetingNudge().setCountdown(&products.meetingCountdown());
    return made;
}

IslandEnvironment ProgramRoot::Island::islandEnvironment(const platform::PlatformPorts& ports,
                                                         ProgramQmlEngines& engines,
                                                         ProgramRoot& root) {
    RecordingCoordinator& dictation = root.dictation();
    DictationIndicator& indicator = root.dictationIndicator();
    return IslandEnvironment{
        .mainQueue = ports.mainQueue,
        .screens = ports.screens,
        .eventMonitors = ports.eventMonitors,
        .systemEvents = ports.systemEvents,
        .desktopWindows = ports.desktopWindows,
        .workspace = ports.workspace,
        .pasteboard = ports.pasteboard,
        .paths = ports.paths,
        .fileChooser = ports.fileChooser,
        .screenLock = ports.screenLock,
        .notifications = root.notifications(),
        .observeDictation =
            [&indicator, &dictation, &notifications = root.notifications()] {
                indicator.observe(dictation.lastTranscription, dictation.statusMessage,
                                  notifications);
            },
        .makePanel =
            [this, &engines](IslandModel& model, IslandActions actions) {
                return makePanel(model, std::move(actions), engines.windows());
            },
        .makeStandIn =
            [this, &engines, &ports](const IslandDisplay&, const IslandMetrics& metrics) {
                return makeIslandStandInWindow(metrics, services, engines.windows(),
                                               &ports.mainQueue, &controller.model().presentation);
            },
        .dictationControl =
            {
                .dictationState = [&dictation] { return dictation.state.get(); },
                .beginPlainDictation = [&dictation] { dictation.beginPlainDictation(); },
                .stopDictation = [&dictation](bool finish) { dictation.stopRecording(finish); },
                .currentLocale = [] { return userFormatLocale(); },
                .currentTimeZone = {},
            },
        .shortcutReady = &dictation.shortcutReady,
        .translationCard = measuredTranslationCard,
        .captureEffects = screenshotWindows.captureEffects(),
        .remindersDesktop = root.remindersDesktop(ports.workspace),
        .fileViewer = &ports.fileViewer,
        .pageTypes = [this] { return products.aPageHoldsTheKeyboard(); },
    };
}

std::unique_ptr<platform::IslandPanelWindow> ProgramRoot::Island::makePanel(IslandModel& model,
                                                                            IslandActions actions,
                                                                            QQmlEngine& engine) {
    return std::make_unique<platform::IslandPanelWindowQt>(
        model.metrics.get().windowFrame,
        [this, &model, actions = std::move(actions), &engine](QQuickWindow& window) {
            panelWindow = &window;
            loadIslandView(engine, window, model, actions, services);
        });
}

ProgramRoot::Shortcuts::Shortcuts(std::weak_ptr<ProgramWindows> windows, ProgramRoot& root)
    : router(root.dictation().hotKeys(), root.settings(),
             programShortcutRoutes(root.assistantPanel(),
                                   [windows = std::move(windows)] {
                                       if (auto shown = windows.lock())
                                           shown->settings().show();
                                   })),
      islandKeys(root.dictation().hotKeys(), root.island().components().keys),
      polishModelChanges(root.polishModels().states.subscribe(
          [&dictation = root.dictation()](const auto&) { dictation.refreshEngineReadiness(); })) {}

}  // namespace korvane::app
