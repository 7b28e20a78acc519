#include "app/root/program_root.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "app/root/program_root_assistant.h"
#include "app/root/program_root_dictation.h"
#include "app/root/program_root_island.h"
#include "app/root/program_root_meetings.h"
#include "app/root/program_root_settings.h"
#include "app/root/program_root_text_engines.h"
#include "app/root/program_root_tools.h"
#include "app/settings_window/island/island_settings_services.h"
#include "assistant/panel/assistant_panel_window_controller.h"
#include "core/format/format_locale.h"
#include "core/logger.h"
#include "core/notification_center.h"
#include "core/wiring_fault.h"
#include "dictation/coordinator/recording_coordinator.h"
#include "dictation/hotkeys/hot_key_manager.h"
#include "island/island_model.h"
#include "platform/files/file_viewer.h"
#include "platform/files/paths.h"
#include "platform/platform_ports.h"
#include "platform/windows/workspace.h"
#include "speech/speech_services.h"

namespace korvane::app {

namespace {

// A family of the root reached before the root built it: a wiring fault of the program, which
// stops with a line naming the family rather than reading an object that is not there.
template <class Family>
Family& built(const std::unique_ptr<Family>& family, const char* name) {
    if (!family) {
        stopOnWiringFault(
            ("the root's " + std::string(name) + " family was used before it was built").c_str());
    }
    return *family;
}

}  // namespace

ProgramRoot::ProgramRoot(const platform::PlatformPorts& ports, ProgramQmlEngines& engines,
                         std::weak_ptr<ProgramWindows> windows)
    : speech_(std::make_unique<speech::SpeechServices>(ports.paths, ports.hostInfo)),
      notifications_(std::make_unique<NotificationCenter>()),
      settings_(std::make_unique<Settings>(ports, *this)),
      polishModels_(std::make_unique<PolishModels>(ports, settings_->settings, *this)),
      textEngines_(std::make_unique<TextEngines>(ports, settings_->settings, polishModels_->manager,
                                                 *notifications_)),
      dictation_(std::make_unique<Dictation>(ports, settings_->settings, *this)),
      usage_(std::make_unique<Usage>(ports, settings_->settings)),
      tools_(std::make_unique<Tools>(ports, settings_->settings)),
      meetings_(std::make_unique<Meetings>(ports, settings_->settings)),
      media_(std::make_unique<Media>(ports, settings_->settings)),
      assistant_(std::make_unique<Assistant>(ports, settings_->settings, meetings_->calendar,
                                             *media_, textEngines_->factory, dictation_->recorder)),
      recording_(std::make_unique<Recording>(ports, engines, windows, settings_->settings,
                                             *dictation_, *usage_, *textEngines_, *notifications_,
                                             *this)),
      island_(std::make_unique<Island>(ports, engines, *this)),
      shortcuts_(std::make_unique<Shortcuts>(std::move(windows), *this)),
      ports_(ports) {}

ProgramRoot::~ProgramRoot() = default;

void ProgramRoot::finishBackgroundWork() {
    if (dictation_) {
        // A download still running is stopped first, so quitting never waits for one to finish.
        dictation_->speechModels.stopDownloadsForShutdown();
        if (!dictation_->speechModelQueues.waitForQueuedTasks(std::chrono::seconds(5)))
            Logger("app.korvane", "ModelManager")
                .warning("Speech-model work still running at exit");
    }
    // The polish models' downloads, their checks and digests stop too; the queue of each is
    // waited for with every other (finishProcessWork).
    if (polishModels_)
        polishModels_->manager.stopWorkForShutdown();
    // Their web requests were cancelled as the process began to end (prepareProcessExit): what
    // their tasks do after (the weather's reading, the place's name) ends before the ports go.
    if (tools_)
        tools_->weatherWork.waitForQueuedTasks(std::chrono::seconds(2));
    if (textEngines_)
        textEngines_->remoteWorker.waitForQueuedTasks(std::chrono::seconds(2));
    if (island_)
        island_->products.finishBackgroundWork();
}

NotificationCenter& ProgramRoot::notifications() {
    return *notifications_;
}

AppSettings& ProgramRoot::settings() {
    return built(settings_, "settings").settings;
}

PolishModelManager& ProgramRoot::polishModels() {
    return built(polishModels_, "polish models").manager;
}

const ClaudeCodeServices& ProgramRoot::claudeCode() {
    return textEngines_->claudeCode;
}

LlamaPolishEngine& ProgramRoot::localTextEngine() {
    return built(textEngines_, "text engines").local;
}

PolishEngineFactory& ProgramRoot::textEngines() {
    return textEngines_->factory;
}

TranscriptionService& ProgramRoot::transcription() {
    return dictation_->transcription;
}

ModelManager& ProgramRoot::speechModels() {
    return dictation_->speechModels;
}

RecordingCoordinator& ProgramRoot::dictation() {
    return built(recording_, "dictation coordinator").coordinator;
}

VocabularyStore& ProgramRoot::vocabulary() {
    return dictation_->vocabulary;
}

HistoryStore& ProgramRoot::history() {
    return dictation_->history;
}

AudioRecorder& ProgramRoot::recorder() {
    return dictation_->recorder;
}

DictationIndicator& ProgramRoot::dictationIndicator() {
    return dictation_->indicator;
}

dictation::TextInjector& ProgramRoot::textInjector() {
    return dictation_->injector;
}

dictation::InjectedTextInsertion& ProgramRoot::textInsertion() {
    return dictation_->insertion;
}

dictation::SelectionService& ProgramRoot::selection() {
    return dictation_->selection;
}

StatsStore& ProgramRoot::stats() {
    return usage_->stats;
}

WeeklyReportService& ProgramRoot::weeklyReport() {
    return usage_->weeklyReport;
}

AppNotificationService& ProgramRoot::appNotifications() {
    return usage_->appNotifications;
}

WeatherStore& ProgramRoot::weather() {
    return tools_->weather;
}

UpdaterManager& ProgramRoot::updater() {
    return tools_->updater;
}

OnboardingWindowController& ProgramRoot::onboarding() {
    return tools_->onboarding;
}

RemindersService& ProgramRoot::reminders() {
    return tools_->reminders.service;
}

IslandRemindersDesktop ProgramRoot::remindersDesktop(platform::Workspace& workspace) {
    return tools_->reminders.desktop(workspace);
}

CalendarStore& ProgramRoot::calendar() {
    return meetings_->calendar;
}

MeetingNotesCapture& ProgramRoot::meetingNotesCapture() {
    return meetings_->capture;
}

MeetingNudgeService& ProgramRoot::meetingNudge() {
    return meetings_->nudge;
}

MeetingStopService& ProgramRoot::meetingStop() {
    return meetings_->stop;
}

const ScreenshotCaptureService& ProgramRoot::screenCapture() {
    return media_->screenCapture;
}

MermaidRenderer& ProgramRoot::diagrams() {
    return media_->diagrams;
}

SpeechAssets& ProgramRoot::speechAssets() {
    return media_->speechAssets;
}

const LoadSpeechLanguages& ProgramRoot::speechLanguages() {
    return built(media_, "media").speechLanguages;
}

AssistantScreenshotStore& ProgramRoot::assistantScreenshots() {
    return assistant_->screenshots;
}

AssistantSessionStore& ProgramRoot::assistantSessions() {
    return assistant_->sessions;
}

AssistantCoordinator& ProgramRoot::panelAssistant() {
    return assistant_->panel;
}

AssistantCoordinator& ProgramRoot::chatAssistant() {
    return assistant_->chat;
}

AssistantCoordinator& ProgramRoot::meetingsAssistant() {
    return assistant_->meetings;
}

IslandController& ProgramRoot::island() {
    return built(island_, "island").controller;
}

AssistantPanelController& ProgramRoot::assistantPanel() {
    return *built(island_, "island").assistantPanel;
}

DownloadsService& ProgramRoot::downloads() {
    return built(island_, "island").products.downloads();
}

DesktopCameraMirrorController& ProgramRoot::cameraMirror() {
    return built(island_, "island").products.cameraMirror();
}

const IslandSettingsServices& ProgramRoot::islandSettings() {
    if (islandSettings_)
        return *islandSettings_;
    Island& island = built(island_, "island");
    const platform::PlatformPorts& ports = ports_;
    islandSettings_ = std::make_unique<IslandSettingsServices>(IslandSettingsServices{
        .settings = settings(),
        .mainQueue = ports.mainQueue,
        .features = island.controller.model().features,
        .shortcutReady = dictation().shortcutReady,
        .weather = &weather(),
        .downloads = &downloads(),
        .reminders = &reminders(),
        .calendar = &calendar(),
        .fileChooser = &ports.fileChooser,
        .shortcutCapture = ShortcutCaptureEnvironment{ports.eventMonitors, notifications(),
                                                      &dictation().hotKeys().refusedKeys()},
        .startShortcuts = [this] { (void)dictation().requestShortcutAccess(); },
        .openIsland = [&island] { island.controller.openIsland(); },
        .openUrl = [&ports](const std::string& url) { (void)ports.workspace.open(url); },
        .revealFolder =
            [&ports](const std::string& path) {
                (void)ports.fileViewer.revealFiles({std::filesystem::path(path)});
            },
        .home = ports.paths.home().string(),
        .picturesFolder = ports.paths.userDirectory(platform::UserDirectory::Pictures).string(),
        .locale = userFormatLocale(),
    });
    island.products.lendToIslandSettings(*islandSettings_);
    return *islandSettings_;
}

}  // namespace korvane::app
