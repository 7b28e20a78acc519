#include "app/program_root.h"

#include <QPointer>
#include <QQuickWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>

// Qt's `forever` keyword macro would rewrite the retention setting's `forever` case.
#undef forever

#include "app/assistant_panel_window.h"
#include "app/island_ask_bar.h"
#include "app/island_stand_in_window.h"
#include "app/onboarding_window_controller.h"
#include "app/program_island_services.h"
#include "app/program_qml_engines.h"
#include "app/program_screenshot_windows.h"
#include "app/program_shortcut_routes.h"
#include "app/program_windows.h"
#include "app/settings_window.h"
#include "app/shortcut_router.h"
#include "assistant/ask_bar.h"
#include "assistant/assistant_panel_window_controller.h"
#include "assistant/assistant_screenshot_store.h"
#include "assistant/assistant_session_store.h"
#include "assistant/claude/claude_code_engine.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/coordinator/assistant_meeting_notes_capture.h"
#include "assistant/coordinator/labelling/session_titling.h"
#include "assistant/mermaid_diagram_cache.h"
#include "assistant/mermaid_renderer.h"
#include "assistant/services/assistant_service.h"
#include "assistant/services/notes_format_classification.h"
#include "assistant/services/session_jobs_environment.h"
#include "assistant/speech/assistant_transcriber.h"
#include "assistant/speech/speech_assets.h"
#include "assistant/views/screenshot_viewer_controller.h"
#include "capture/screenshots/screenshot_capture_service.h"
#include "core/http_client.h"
#include "core/logger.h"
#include "core/notification_center.h"
#include "core/program_instance.h"
#include "core/result.h"
#include "core/serial_queue.h"
#include "dictation/capture/audio_capture_engine.h"
#include "dictation/capture/audio_recorder.h"
#include "dictation/capture/system_audio_tap_engine.h"
#include "dictation/coordinator/recording_coordinator.h"
#include "dictation/coordinator/shortcut_targets.h"
#include "dictation/coordinator/speech_model_choice.h"
#include "dictation/engines/local/llama_polish_engine.h"
#include "dictation/engines/local/local_model_selection.h"
#include "dictation/engines/openai_compatible_engine.h"
#include "dictation/history/history_store.h"
#include "dictation/indicator/dictation_indicator.h"
#include "dictation/injection/injected_text_insertion.h"
#include "dictation/injection/text_injector.h"
#include "dictation/polish/pass_outcome.h"
#include "dictation/polish/polish_engine_factory.h"
#include "dictation/polish/polish_passes.h"
#include "dictation/polish_models/polish_model.h"
#include "dictation/polish_models/polish_model_manager.h"
#include "dictation/seam/caret_reader.h"
#include "dictation/selection/selection_service.h"
#include "dictation/speech_models/asr_model.h"
#include "dictation/speech_models/model_manager.h"
#include "dictation/speech_models/speech_model_queues.h"
#include "dictation/transcription/speech_locale.h"
#include "dictation/transcription/transcription_service.h"
#include "dictation/translation/translation_pass.h"
#include "dictation/views/recording_hud_panel.h"
#include "dictation/views/translation_result_controller.h"
#include "dictation/vocabulary/vocabulary_store.h"
#include "island/island_components.h"
#include "island/island_controller.h"
#include "island/island_model.h"
#include "island/meetings/island_meeting_notes_writer.h"
#include "island/meetings/island_meeting_speech_languages.h"
#include "island/views/island_translation_card.h"
#include "island/views/island_view_loader.h"
#include "meetings/calendar_store.h"
#include "meetings/meeting_nudge_service.h"
#include "meetings/meeting_stop_service.h"
#include "platform/accessibility.h"
#include "platform/audio_input_engine.h"
#include "platform/audio_system.h"
#include "platform/defaults_store.h"
#include "platform/host_info.h"
#include "platform/linux/island_panel_window_qt.h"
#include "platform/platform_ports.h"
#include "settings/app_settings.h"
#include "settings/app_settings_targets.h"
#include "settings/remote_model.h"
#include "settings/settings_destination.h"
#include "settings/statistics/stats_store.h"
#include "settings/weekly_report_service.h"
#include "speech/speech_services.h"
#include "tools/app_notification_service.h"
#include "tools/updater_manager.h"
#include "tools/weather/weather_store.h"

namespace korvane::app {

namespace {

// A family of the root reached before the root built it: a wiring fault of the program, which
// stops with a line naming the family rather than reading an object that is not there.
template <class Family>
Family& built(const std::unique_ptr<Family>& family, const char* name) {
    if (!family) {
        std::fprintf(stderr, "korvane: the root's %s family was used before it was built\n", name);
        std::fflush(stderr);
        std::abort();
    }
    return *family;
}

// What the settings need of the subsystems above them: the polish models' ids and whether one is
// installed, the speech models' catalogue, and the on-device engine's load and unload, which the
// root builds after the settings.
AppSettingsEnvironment settingsEnvironment(ProgramRoot& root) {
    AppSettingsEnvironment environment;
    environment.resolvePolishModelID = [](const std::optional<std::string>& id) {
        return PolishModel::model(id).id;
    };
    environment.polishModelInstalled = [&root](std::string_view id) {
        PolishModelManager& manager = root.polishModels();
        return manager.isInstalled(manager.model(id));
    };
    useSpeechModelCatalogue(environment);
    environment.unloadPolishEngine = [&root](std::function<void()> done) {
        root.localTextEngine().unload(std::move(done));
    };
    environment.loadPolishEngine = [&root] { root.localTextEngine().prepare(); };
    return environment;
}

// What the polish-model manager works over: the settings, the program's data folder, the
// network path, and the dictation coordinator's state and the on-device engine, which the root
// builds after it.
PolishModelManagerEnvironment polishModelsEnvironment(const platform::PlatformPorts& ports,
                                                      AppSettings& settings, ProgramRoot& root) {
    PolishModelManagerEnvironment environment{
        .mainQueue = ports.mainQueue,
        .defaults = ports.defaults.standard(),
        .settings = settings,
        .applicationSupport = ports.paths.dataHome(),
    };
    environment.networkPath = &ports.networkPath;
    environment.dictationIdle = [&root] {
        return root.dictation().state.get() == RecordingCoordinator::State::idle;
    };
    environment.dropLoadedModel = [&root](std::function<void()> done) {
        root.localTextEngine().unload(std::move(done));
    };
    environment.loadEngine = [&root] { root.localTextEngine().prepare(); };
    return environment;
}

MeetingStopService::Settings meetingStopSettings(AppSettings& settings) {
    return {
        .calendarStopMode = settings.calendarStopMode,
        .longSessionStopAfter = settings.longSessionStopAfter,
        .calendarEnabled = settings.calendarEnabled,
        .calendarNudgeMode = settings.calendarNudgeMode,
        .calendarWatchedIDs = settings.calendarWatchedIDs,
        .seriesPreference =
            [&settings](std::string_view seriesID) { return seriesPreference(settings, seriesID); },
    };
}

ClaudeCodeServices claudeCodeServices(const platform::PlatformPorts& ports) {
    ClaudeCodeServices made;
    made.processes = &ports.childProcesses;
    made.home = ports.paths.home();
    made.temporaryFolder = [&paths = ports.paths] { return paths.temporaryContentFolder(); };
    made.mainQueue = &ports.mainQueue;
    return made;
}

// The on-device model: Linux reports no separate count of performance cores.
LlamaPolishEngineEnvironment localEngineEnvironment(const platform::PlatformPorts& ports,
                                                    const PolishModelManager& polishModels) {
    LlamaPolishEngineEnvironment local;
    local.threadCount =
        localModelThreadCount(std::nullopt, ports.hostInfo.facts().activeProcessorCount);
    local.selectedModel = [&ports, &polishModels] {
        return selectedLocalModel(polishModels, ports.defaults.standard().textFor("polishModelID"));
    };
    return local;
}

// Where dictation's own results show: a translated selection in the windows' card while they
// exist, a spoken reminder's receipt on the island, and the island's reminders page that a
// reminder shortcut without access opens.
// The island is built after the coordinator and reached through the root.
ShortcutTargets dictationTargets(std::weak_ptr<ProgramWindows> windows, ProgramRoot& root) {
    ShortcutTargets targets;
    targets.showTranslationResult = [windows](const TranslationResult& card) {
        if (auto shown = windows.lock())
            shown->translationResult().show(card);
    };
    targets.showReminderReceipt = [&root](const ReminderItem& reminder) {
        return root.island().components().reminderNotices.confirmAddedReminder(reminder);
    };
    targets.showRemindersPage = [&root] {
        IslandController& island = root.island();
        if (island.hasStarted())
            island.open(IslandTab::reminders);
    };
    return targets;
}

// The recording HUD's window, drawn with the HUD's engine over the recorder's level.
MakeHudPanel recordingHudPanel(const platform::PlatformPorts& ports, ProgramQmlEngines& engines,
                               AudioRecorder& recorder) {
    return [&ports, &engines, &recorder](Observable<RecordingHUDMode>& mode,
                                         Observable<HUDStyle>& style) -> std::unique_ptr<HudPanel> {
        return std::make_unique<RecordingHUDPanel>(engines.recordingHud(), mode, style,
                                                   recorder.level, ports.mainQueue);
    };
}

// What each assistant coordinator works with: the root's stores, calendar and jobs over the
// ports, and the shared engines, speech assets, microphone access and screen capture.
AssistantCoordinatorEnvironment assistantEnvironment(
    const platform::PlatformPorts& ports, AppSettings& settings, AssistantSessionStore& sessions,
    AssistantScreenshotStore& screenshots, const SessionJobsEnvironment& jobs,
    CalendarStore& calendar, const ScreenshotCaptureService& screenCapture,
    SpeechAssets& speechAssets, PolishEngineFactory& engines, AudioRecorder& recorder) {
    return AssistantCoordinatorEnvironment{
        .mainQueue = ports.mainQueue,
        .settings = settings,
        .sessions = sessions,
        .screenshots = screenshots,
        .makeMicrophone =
            [&ports] {
                return std::make_unique<AudioCaptureEngine>(ports.audio.makeInputEngine(),
                                                            ports.mainQueue);
            },
        .makeSystemTap =
            [&ports] {
                return std::make_unique<SystemAudioTapEngine>(ports.audio,
                                                              ports.defaults.standard());
            },
        .classifyNotesFormat =
            [&jobs](std::string excerpt, std::function<void(AssistantNotesFormat)> done) {
                classifyNotesFormat(jobs, std::move(excerpt), std::move(done));
            },
        .audioDevices = ports.audio.devices(),
        .requestMicrophoneAccess =
            [&recorder](std::function<void(bool)> done) {
                recorder.requestMicrophoneAccess(std::move(done));
            },
        .speechAssets = speechAssets,
        .makeTranscriber =
            [&speechAssets](const std::string& languageCode, const Logger& log) {
                return makeAssistantTranscriber(languageCode, log, speechAssets);
            },
        .engineName = [&service =
                           jobs.service](AssistantMode mode) { return service.engineName(mode); },
        .titleSession =
            [&jobs, &sessions](const SessionTitlingJob& job, std::function<void()> finished) {
                runSessionTitling(jobs, sessions, job, std::move(finished));
            },
        .makeEngine = [&engines](
                          std::string_view engineID,
                          Duration timeout) { return engines.makeEngine(engineID, timeout); },
        .calendar = calendar,
        .screenCapture = screenCapture,
    };
}

}  // namespace

struct ProgramRoot::Settings {
    Settings(const platform::PlatformPorts& ports, ProgramRoot& root)
        : settings(ports.defaults.standard(), {ports.defaults, ports.paths, ports.mainQueue},
                   settingsEnvironment(root)) {}

    AppSettings settings;
    ProgramInstance<AppSettings>::Registration accessor{settings, "AppSettings::shared()"};
};

struct ProgramRoot::PolishModels {
    PolishModels(const platform::PlatformPorts& ports, AppSettings& settings, ProgramRoot& root)
        : manager(polishModelsEnvironment(ports, settings, root)) {
        // Reads the disk and identifies the files found there once the event loop runs.
        ports.mainQueue.post([alive = std::weak_ptr<PolishModelManager*>(lifeline)] {
            if (auto manager = alive.lock())
                (*manager)->refresh();
        });
    }

    PolishModelManager manager;
    ProgramInstance<PolishModelManager>::Registration accessor{manager,
                                                               "PolishModelManager::shared()"};
    // Held by the first refresh: it does nothing once the manager is gone.
    std::shared_ptr<PolishModelManager*> lifeline = std::make_shared<PolishModelManager*>(&manager);
};

struct ProgramRoot::TextEngines {
    TextEngines(const platform::PlatformPorts& ports, AppSettings& settings,
                PolishModelManager& polishModels, NotificationCenter& notifications)
        : claudeCode(claudeCodeServices(ports)),
          local(localQueue, localEngineEnvironment(ports, polishModels)),
          factory(settings, factoryEnvironment(ports, polishModels)),
          passes(settings, factory, notifications),
          translation(settings, factory) {}

    // The generator on this computer, the main queue, whether the selected on-device model is
    // installed, and the remote engines: OpenAI-compatible ones over an HTTP client whose jobs
    // block on their exchange, so run on a worker of their own, and Claude Code ones.
    PolishEngineEnvironment factoryEnvironment(const platform::PlatformPorts& ports,
                                               PolishModelManager& polishModels) {
        remoteServices.transport = [this](const HttpRequest& request,
                                          const CancellationToken& token) {
            return remoteClient.perform(request, token);
        };
        remoteServices.worker = &remoteWorker;
        remoteServices.mainQueue = &ports.mainQueue;
        remoteServices.secrets = &ports.secrets;
        PolishEngineEnvironment environment;
        environment.generator = &local;
        environment.mainQueue = &ports.mainQueue;
        environment.builtinModelInstalled = [&polishModels] {
            return polishModels.isInstalled(polishModels.selectedModel());
        };
        environment.makeRemoteEngine = [openAI = openAICompatibleEngineMaker(remoteServices),
                                        claude = claudeCodeEngineMaker(claudeCode)](
                                           const RemoteModel& model, Duration timeout) {
            return model.kind == RemoteModelKind::claudeCode ? claude(model, timeout)
                                                             : openAI(model, timeout);
        };
        return environment;
    }

    const ClaudeCodeServices claudeCode;
    SerialQueue localQueue{"app.korvane.llama-polish"};
    LlamaPolishEngine local;
    ProgramInstance<LlamaPolishEngine>::Registration localAccessor{local,
                                                                   "LlamaPolishEngine::shared()"};
    HttpClient remoteClient{"app.korvane.remote-engine-http"};
    SerialQueue remoteWorker{"app.korvane.remote-engine"};
    OpenAICompatibleServices remoteServices;
    PolishEngineFactory factory;
    // Dictation's clean-up, the corrections and spoken edits of a selection, and its translation,
    // each through the engine its setting names.
    PolishPasses passes;
    TranslationPass translation;
};

struct ProgramRoot::Dictation {
    Dictation(const platform::PlatformPorts& ports, AppSettings& settings, ProgramRoot& root)
        : transcription(TranscriptionService::programEnvironment(ports)),
          speechModels(ModelManager::programEnvironment(
              ports, settings, transcription, speechModelQueues,
              // The dictation coordinator is built after this family.
              [&root] {
                  return root.dictation().state.get() == RecordingCoordinator::State::idle;
              })),
          vocabulary(ports.paths, ports.mainQueue),
          history(ports.paths, settings.historyRetention, ports.mainQueue.clock()),
          recorder(ports.audio, ports.mainQueue),
          indicator(ports.mainQueue),
          injector(ports.syntheticKeyboard, ports.pasteboard, ports.ownTextFocus, ports.mainQueue),
          insertion(injector, ports.ownTextFocus),
          selection(ports.accessibility, ports.syntheticKeyboard, ports.pasteboard,
                    ports.mainQueue) {}

    TranscriptionService transcription;
    ProgramInstance<TranscriptionService>::Registration transcriptionAccessor{
        transcription, "TranscriptionService::shared()"};
    // The speech-model manager's file work and downloads, which it outlives at the end of the
    // program only once finishBackgroundWork() has waited for them.
    SpeechModelQueues speechModelQueues;
    ModelManager speechModels;
    ProgramInstance<ModelManager>::Registration speechModelsAccessor{speechModels,
                                                                     "ModelManager::shared()"};
    VocabularyStore vocabulary;
    ProgramInstance<VocabularyStore>::Registration vocabularyAccessor{vocabulary,
                                                                      "VocabularyStore::shared()"};
    HistoryStore history;
    ProgramInstance<HistoryStore>::Registration historyAccessor{history, "HistoryStore::shared()"};
    AudioRecorder recorder;
    ProgramInstance<AudioRecorder>::Registration recorderAccessor{recorder,
                                                                  "AudioRecorder::shared()"};
    DictationIndicator indicator;
    ProgramInstance<DictationIndicator>::Registration indicatorAccessor{
        indicator, "DictationIndicator::shared()"};
    dictation::TextInjector injector;
    // Into the program's own focused text item, else as keys into the focused window.
    dictation::InjectedTextInsertion insertion;
    dictation::SelectionService selection;
};

struct ProgramRoot::Usage {
    explicit Usage(const platform::PlatformPorts& ports)
        : stats(ports.paths, ports.mainQueue.clock()),
          weeklyReport(ports.mainQueue, ports.defaults.standard(), ports.notifications),
          appNotifications(ports.mainQueue, ports.workspace) {}

    StatsStore stats;
    ProgramInstance<StatsStore>::Registration statsAccessor{stats, "StatsStore::shared()"};
    WeeklyReportService weeklyReport;
    ProgramInstance<WeeklyReportService>::Registration weeklyReportAccessor{
        weeklyReport, "WeeklyReportService::shared()"};
    AppNotificationService appNotifications;
    ProgramInstance<AppNotificationService>::Registration appNotificationsAccessor{
        appNotifications, "AppNotificationService::shared()"};
};

struct ProgramRoot::Tools {
    explicit Tools(AppSettings& settings) : weather(settings) {}

    WeatherStore weather;
    ProgramInstance<WeatherStore>::Registration weatherAccessor{weather, "WeatherStore::shared()"};
    UpdaterManager updater;
    ProgramInstance<UpdaterManager>::Registration updaterAccessor{updater,
                                                                  "UpdaterManager::shared()"};
    OnboardingWindowController onboarding;
    ProgramInstance<OnboardingWindowController>::Registration onboardingAccessor{
        onboarding, "OnboardingWindowController::shared()"};
};

struct ProgramRoot::Meetings {
    Meetings(const platform::PlatformPorts& ports, AppSettings& settings)
        : calendar(ports.calendars,
                   CalendarStore::Settings{settings.calendarEnabled, settings.calendarWatchedIDs}),
          nudge(ports.mainQueue,
                MeetingNudgeService::Environment{
                    .calendar = &calendar,
                    .settings = &settings,
                    .capture = &capture,
                    .notifications = &ports.notifications,
                    .systemEvents = &ports.systemEvents,
                }),
          stop(MeetingStopService::Environment{
              .mainQueue = ports.mainQueue,
              .capture = capture,
              .calendar = calendar,
              .systemEvents = ports.systemEvents,
              .notifications = ports.notifications,
              .settings = meetingStopSettings(settings),
              .checkNudge = [this] { nudge.check(); },
              .nudgeHandled =
                  [this](const CalendarEvent& meeting) { return nudge.hasHandled(meeting); },
          }) {}

    CalendarStore calendar;
    ProgramInstance<CalendarStore>::Registration calendarAccessor{calendar,
                                                                  "sharedCalendarStore()"};
    // Reaches the meetings coordinator on each call, so it is made before the coordinator is.
    AssistantMeetingNotesCapture capture{
        []() -> AssistantCoordinator& { return AssistantCoordinator::meetings(); }};
    MeetingNudgeService nudge;
    ProgramInstance<MeetingNudgeService>::Registration nudgeAccessor{
        nudge, "MeetingNudgeService::shared()"};
    MeetingStopService stop;
    ProgramInstance<MeetingStopService>::Registration stopAccessor{stop,
                                                                   "MeetingStopService::shared()"};
};

struct ProgramRoot::Media {
    Media(const platform::PlatformPorts& ports, AppSettings& settings)
        : screenCapture(ports.pictureCodec, ports.screenGrabber, screenshotRendering,
                        ports.mainQueue),
          diagrams(ports.mermaidDrawer, ports.mainQueue, MermaidRenderer::Limits{},
                   MermaidRenderer::DiskStorage{
                       MermaidDiagramCache::inAppSupport(ports.paths),
                       [&settings] { return settings.assistantSessionHistoryEnabled.get(); },
                       ports.mainQueue.clock(), ports.pictureCodec}),
          speechAssets({ports.speechAnalyzer, ports.mainQueue, speechAssetInstaller,
                        [] { return currentLocaleIdentifier(); }}),
          speechLanguages(
              speechLanguagesOffMainThread(speechAssets, speechLanguageReader, ports.mainQueue)) {}

    SerialQueue screenshotRendering{"AssistantScreenshots.render"};
    ScreenshotCaptureService screenCapture;
    MermaidRenderer diagrams;
    ProgramInstance<MermaidRenderer>::Registration diagramsAccessor{diagrams,
                                                                    "MermaidRenderer::shared()"};
    SerialQueue speechAssetInstaller{"app.korvane.assistant.speech-assets"};
    SpeechAssets speechAssets;
    SerialQueue speechLanguageReader{"app.korvane.island.speech-languages"};
    const LoadSpeechLanguages speechLanguages;
    ProgramInstance<const LoadSpeechLanguages>::Registration speechLanguagesAccessor{
        speechLanguages, "sharedSpeechLanguages()"};
};

struct ProgramRoot::Assistant {
    Assistant(const platform::PlatformPorts& ports, AppSettings& settings, CalendarStore& calendar,
              Media& media, PolishEngineFactory& engines, AudioRecorder& recorder)
        : screenshots(ports.paths.dataHome() / "Korvane" / AssistantScreenshotStore::kFolderName,
                      ports.pictureCodec, screenshotDecoding, ports.mainQueue),
          sessions(
              ports.paths.dataHome() / "Korvane", ports.mainQueue,
              AssistantSessionStoreEnvironment{
                  .archiveQueue = &archiveWriting,
                  .settings = &settings,
                  // Retention never removes a session a coordinator still holds open.
                  .sessionIDsInUse =
                      [this] {
                          return AssistantCoordinator::sessionIDsInUse({&panel, &chat, &meetings});
                      },
                  .screenshots = &screenshots,
                  .continuousTimers = &ports.continuousTimers,
              }),
          service(settings, ports.mainQueue),
          jobs{
              .settings = settings,
              .service = service,
              .makeEngine = [&engines](
                                std::string_view engineID,
                                Duration timeout) { return engines.makeEngine(engineID, timeout); },
          },
          panel(AssistantCoordinatorKind::panel,
                assistantEnvironment(ports, settings, sessions, screenshots, jobs, calendar,
                                     media.screenCapture, media.speechAssets, engines, recorder)),
          chat(AssistantCoordinatorKind::chat,
               assistantEnvironment(ports, settings, sessions, screenshots, jobs, calendar,
                                    media.screenCapture, media.speechAssets, engines, recorder)),
          meetings(
              AssistantCoordinatorKind::meetings,
              assistantEnvironment(ports, settings, sessions, screenshots, jobs, calendar,
                                   media.screenCapture, media.speechAssets, engines, recorder)) {}

    SerialQueue screenshotDecoding{"AssistantScreenshots.decode"};
    AssistantScreenshotStore screenshots;
    ProgramInstance<AssistantScreenshotStore>::Registration screenshotsAccessor{
        screenshots, "AssistantScreenshotStore::shared()"};
    // The saved sessions' archive writes, in order, off the main thread.
    SerialQueue archiveWriting{"app.korvane.assistant-archive"};
    AssistantSessionStore sessions;
    ProgramInstance<AssistantSessionStore>::Registration sessionsAccessor{
        sessions, "AssistantSessionStore::shared()"};
    // The one-shot jobs on saved sessions (titling, notes format) and the engine names of answers.
    AssistantService service;
    SessionJobsEnvironment jobs;
    AssistantCoordinator panel;
    ProgramInstance<AssistantCoordinator, AssistantCoordinatorKind::panel>::Registration
        panelAccessor{panel, "AssistantCoordinator::panel()"};
    AssistantCoordinator chat;
    ProgramInstance<AssistantCoordinator, AssistantCoordinatorKind::chat>::Registration
        chatAccessor{chat, "AssistantCoordinator::chat()"};
    AssistantCoordinator meetings;
    ProgramInstance<AssistantCoordinator, AssistantCoordinatorKind::meetings>::Registration
        meetingsAccessor{meetings, "AssistantCoordinator::meetings()"};
};

// The dictation coordinator over dictation's services, the usage statistics and the text engines,
// typing through the program's insertion: every dictation shortcut enters through its hot-key
// manager (dictation/hotkeys/hot_key_manager.h), whose dictation bindings DictationHotKeys turns
// into actions; the recording session hands what it recorded to the finish pipeline, which puts
// the text at the caret through the insertion.
struct ProgramRoot::Recording {
    Recording(const platform::PlatformPorts& ports, ProgramQmlEngines& engines,
              std::weak_ptr<ProgramWindows> windows, AppSettings& settings, Dictation& dictation,
              Usage& usage, TextEngines& textEngines, NotificationCenter& notifications,
              ProgramRoot& root)
        : caretReader(ports.accessibility),
          coordinator(environment(ports, settings, dictation, usage, textEngines, notifications,
                                  dictationTargets(std::move(windows), root),
                                  recordingHudPanel(ports, engines, dictation.recorder))) {}

    // The ports, dictation's services, the statistics and the notifications; the speech model a
    // stored id names and whether it and the text engines can run; the front application; the
    // clean-up, translation, correction and spoken edit passes; the reading of the selection.
    // The program keeps no reminders yet: the reminder shortcut stays off.
    RecordingCoordinatorEnvironment environment(const platform::PlatformPorts& ports,
                                                AppSettings& settings, Dictation& dictation,
                                                Usage& usage, TextEngines& textEngines,
                                                NotificationCenter& notifications,
                                                ShortcutTargets targets,
                                                MakeHudPanel makeHudPanel) {
        platform::Accessibility& accessibility = ports.accessibility;
        ModelManager& speechModels = dictation.speechModels;
        PolishEngineFactory& engines = textEngines.factory;
        PolishPasses& passes = textEngines.passes;
        const TranslationPass& translation = textEngines.translation;
        dictation::SelectionService& selection = dictation.selection;
        return RecordingCoordinatorEnvironment{
            .mainQueue = ports.mainQueue,
            .settings = settings,
            .recorder = dictation.recorder,
            .transcription = dictation.transcription,
            .keyEventTap = ports.keyEventTap,
            .pasteboard = ports.pasteboard,
            .caretReader = caretReader,
            .insertion = dictation.insertion,
            .history = dictation.history,
            .stats = usage.stats,
            .vocabulary = dictation.vocabulary,
            .indicator = dictation.indicator,
            .screens = ports.screens,
            .notifications = notifications,
            // It records only when the manager knows the model's files to be on disk.
            .speechModel =
                [&speechModels](std::string_view id) {
                    const ASRModel model = ASRModel::model(id);
                    const bool downloaded =
                        speechModels.state(model).kind == ModelDownloadState::Kind::downloaded;
                    return SpeechModelChoice{model.engine, model.name, downloaded,
                                             model.supportsStreaming};
                },
            .frontmostApplication = [&accessibility]() -> std::optional<std::string> {
                if (auto application = accessibility.frontmostApplication())
                    return application->name;
                return std::nullopt;
            },
            .cleanUpDictation =
                [&passes](std::string text, std::function<void(std::string)> done) {
                    passes.cleanUpDictation(std::move(text), std::move(done));
                },
            .translateDictation =
                [&translation](std::string text, std::string code,
                               std::function<void(Result<std::optional<std::string>>)> done) {
                    translation.translate(
                        std::move(text), std::move(code),
                        [done = std::move(done)](std::optional<PassOutcome> outcome) {
                            if (!outcome)
                                done(std::optional<std::string>());
                            else if (outcome->kind == PassOutcome::Kind::failure)
                                done(fail("translationFailed", outcome->text));
                            else
                                done(std::optional<std::string>(outcome->text));
                        });
                },
            .engineReady =
                [&engines](std::string_view engineID) { return engines.isReady(engineID); },
            .speechModelInstalled =
                [&speechModels](ModelEngine engine) { return speechModels.isInstalled(engine); },
            .keyboardAccessTrusted = {},
            .playSound = {},
            .frontmostProcess = [&accessibility]() -> std::optional<int> {
                if (auto application = accessibility.frontmostApplication())
                    return application->pid;
                return std::nullopt;
            },
            .readSelection =
                [&selection](std::function<void(dictation::SelectionRead)> done) {
                    selection.readSelection(std::move(done));
                },
            .correctSelection =
                [&passes](std::string text, std::function<void(std::optional<PassOutcome>)> done) {
                    passes.correctSelection(std::move(text), std::move(done));
                },
            .editSelection =
                [&passes](std::string text, std::string instruction,
                          std::function<void(std::optional<PassOutcome>)> done) {
                    passes.editSelection(std::move(text), std::move(instruction), std::move(done));
                },
            .reminders = nullptr,
            .shortcutTargets = std::move(targets),
            .makeHudPanel = std::move(makeHudPanel),
        };
    }

    // The caret's surroundings in the focused text, for the seam rules.
    CaretReader caretReader;
    RecordingCoordinator coordinator;
    ProgramInstance<RecordingCoordinator>::Registration coordinatorAccessor{
        coordinator, "RecordingCoordinator::shared()"};
};

// The island: its services (the desktop ones built, the product forms of the others), the markup
// windows of its screenshots, its ask bar and the controller over them, with its windows drawn by
// the island's engine. Built last, over the families before it; the island's own windows (the
// panel, the stand-ins) are made when the controller shows them.
struct ProgramRoot::Island {
    Island(const platform::PlatformPorts& ports, ProgramQmlEngines& engines, ProgramRoot& root)
        : products(ports, engines.islandWindows(), [this] { return panelWindow.data(); }),
          screenshotWindows(
              *new ProgramScreenshotWindows(ports, engines.islandWindows(), products.screenshot)),
          askBar(*makeIslandAskBar(ports, {.screenshots = root.screenCapture(),
                                           .settings = root.settings(),
                                           .chat = root.chatAssistant(),
                                           .sessions = root.assistantSessions(),
                                           .engine = engines.islandWindows(),
                                           .islandWindow = [this] { return panelWindow.data(); },
                                           .downloadOnDeviceModel =
                                               [&root] {
                                                   PolishModelManager& models = root.polishModels();
                                                   models.download(models.selectedModel());
                                               }})
                      .release()),
          screenshotViewer(ScreenshotViewerEnvironment{
              .engine = engines.islandWindows(),
              .actions = {ports.pasteboard, ports.fileChooser, ports.pictureCodec,
                          screenshotViewerDecoding, ports.mainQueue},
              .screens = &ports.screens,
              .windows = &ports.desktopWindows,
              .hideFromScreenSharing = &root.settings().hideFromScreenSharing}),
          assistantPanel(makeProgramAssistantPanel(ports, engines.islandWindows(),
                                                   {
                                                       .settings = root.settings(),
                                                       .notifications = root.notifications(),
                                                       .sessions = root.assistantSessions(),
                                                       .speechAssets = root.speechAssets(),
                                                       .screenshotViewer = screenshotViewer,
                                                   })),
          services(islandServices(root)),
          controller(islandEnvironment(ports, engines, root), services) {
        // The Meetings page's notes editor saves into the meetings assistant's answers.
        controller.model().meetings().editor.connect(
            ports.mainQueue,
            islandMeetingNotesWriter(root.meetingsAssistant(), root.assistantSessions(),
                                     ports.mainQueue.clock()));
    }

    // What the island shows and acts on; the meeting services reach the island through the
    // countdown's surface.
    IslandServices islandServices(ProgramRoot& root) {
        IslandServices made = products.services(root.settings(), root.dictationIndicator(),
                                                root.appNotifications(), root.assistantSessions(),
                                                {
                                                    .askBar = askBar,
                                                    .assistantPanel = *assistantPanel,
                                                    .meetingsCoordinator = root.meetingsAssistant(),
                                                    .panelCoordinator = root.panelAssistant(),
                                                    .chatCoordinator = root.chatAssistant(),
                                                });
        made.dictationLevel = &root.recorder().level;
        root.meetingStop().countdown = &products.meetingCountdown;
        root.meetingNudge().setCountdown(&products.meetingCountdown);
        return made;
    }

    // The desktop the island runs on, its windows and how it drives dictation.
    IslandEnvironment islandEnvironment(const platform::PlatformPorts& ports,
                                        ProgramQmlEngines& engines, ProgramRoot& root) {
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
                    return makePanel(model, std::move(actions), engines.islandWindows());
                },
            .makeStandIn =
                [this, &engines](const IslandDisplay&, const IslandMetrics& metrics) {
                    return makeIslandStandInWindow(metrics, services, engines.islandWindows());
                },
            .dictationControl =
                {
                    .dictationState = [&dictation] { return dictation.state.get(); },
                    .beginPlainDictation = [&dictation] { dictation.beginPlainDictation(); },
                    .stopDictation = [&dictation](bool finish) { dictation.stopRecording(finish); },
                    .currentLocale = [] { return currentLocaleIdentifier(); },
                    .currentTimeZone = {},
                },
            .shortcutReady = &dictation.shortcutReady,
            .translationCard = measuredTranslationCard,
            .captureEffects = screenshotWindows.captureEffects(),
        };
    }

    // The island's window on the desktop, drawing the island's root view over the model and the
    // services.
    std::unique_ptr<platform::IslandPanelWindow> makePanel(IslandModel& model,
                                                           IslandActions actions,
                                                           QQmlEngine& engine) {
        return std::make_unique<platform::IslandPanelWindowQt>(
            model.metrics.get().windowFrame,
            [this, &model, actions = std::move(actions), &engine](QQuickWindow& window) {
                panelWindow = &window;
                loadIslandView(engine, window, model, actions, services);
            });
    }

    // The island panel's window that the ask bar is a child of: the one whose view was loaded
    // last, since a panel that replaces another is made before the other goes.
    QPointer<QQuickWindow> panelWindow;
    // The services whose desktop side is not built yet take part through their product forms,
    // which answer "not available".
    ProgramIslandServices products;
    // The markup editors and pins of shelf screenshots, and the ask bar. Made once and never
    // destroyed: their windows must not outlive the application, which ends first.
    ProgramScreenshotWindows& screenshotWindows;
    AskBar& askBar;
    // The one full-size viewer of the pictures of assistant conversations, which decodes them on
    // a queue of its own; its window is made when it shows a picture.
    SerialQueue screenshotViewerDecoding{"app.korvane.screenshot-viewer"};
    ScreenshotViewerController screenshotViewer;
    // The assistant panel that the island and the global shortcuts show and hide.
    std::unique_ptr<AssistantPanelWindowController> assistantPanel;
    IslandServices services;
    IslandController controller;
    ProgramInstance<IslandController>::Registration accessor{controller,
                                                             "IslandController::shared()"};
};

// The global shortcuts of the features other than dictation, routed through dictation's hot-key
// manager, the one key tap, in the order key-downs are offered to them; and the readiness of the
// shortcuts the on-device engine serves. Built last: the routes reach the assistant panel, and the
// settings window while the windows exist. The key tap is installed when dictation starts.
struct ProgramRoot::Shortcuts {
    Shortcuts(std::weak_ptr<ProgramWindows> windows, ProgramRoot& root)
        : router(root.dictation().hotKeys(), root.settings(),
                 programShortcutRoutes(root.assistantPanel(),
                                       [windows = std::move(windows)] {
                                           if (auto shown = windows.lock())
                                               shown->settings().show(SettingsPane::calendar);
                                       })),
          polishModelChanges(
              root.polishModels().states.subscribe([&dictation = root.dictation()](const auto&) {
                  dictation.refreshEngineReadiness();
              })) {}

    ShortcutRouter router;
    // A polish model that arrives or goes changes which shortcuts its engine can serve.
    Subscription polishModelChanges;
};

ProgramRoot::ProgramRoot(const platform::PlatformPorts& ports, ProgramQmlEngines& engines,
                         std::weak_ptr<ProgramWindows> windows)
    : speech_(std::make_unique<speech::SpeechServices>(ports.paths, ports.hostInfo)),
      notifications_(std::make_unique<NotificationCenter>()),
      settings_(std::make_unique<Settings>(ports, *this)),
      polishModels_(std::make_unique<PolishModels>(ports, settings_->settings, *this)),
      textEngines_(std::make_unique<TextEngines>(ports, settings_->settings, polishModels_->manager,
                                                 *notifications_)),
      dictation_(std::make_unique<Dictation>(ports, settings_->settings, *this)),
      usage_(std::make_unique<Usage>(ports)),
      tools_(std::make_unique<Tools>(settings_->settings)),
      meetings_(std::make_unique<Meetings>(ports, settings_->settings)),
      media_(std::make_unique<Media>(ports, settings_->settings)),
      assistant_(std::make_unique<Assistant>(ports, settings_->settings, meetings_->calendar,
                                             *media_, textEngines_->factory, dictation_->recorder)),
      recording_(std::make_unique<Recording>(ports, engines, windows, settings_->settings,
                                             *dictation_, *usage_, *textEngines_, *notifications_,
                                             *this)),
      island_(std::make_unique<Island>(ports, engines, *this)),
      shortcuts_(std::make_unique<Shortcuts>(std::move(windows), *this)) {}

ProgramRoot::~ProgramRoot() = default;

void ProgramRoot::finishBackgroundWork() {
    if (dictation_) {
        // A download still running is stopped first, so quitting never waits for one to finish.
        dictation_->speechModels.stopDownloadsForShutdown();
        if (!dictation_->speechModelQueues.waitForQueuedTasks(std::chrono::seconds(5)))
            Logger("app.korvane", "ModelManager")
                .warning("Speech-model work still running at exit");
    }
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

}  // namespace korvane::app
