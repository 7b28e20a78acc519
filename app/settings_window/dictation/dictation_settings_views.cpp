#include "app/settings_window/dictation/dictation_settings_views.h"

#include <nlohmann/json.hpp>

#include "app/previews/idle_model_manager.h"
#include "app/settings_window/dictation/dictation_settings_view_model.h"
#include "app/settings_window/engine_models/engine_models_view_model.h"
#include "app/settings_window/translation/translation_page_model.h"
#include "assistant/claude/claude_code_config.h"
#include "core/logger.h"
#include "core/notification_center.h"
#include "core/scheduling/manual_scheduler.h"
#include "dictation/capture/audio_recorder.h"
#include "dictation/history/history_store.h"
#include "dictation/polish/polish_engine_factory.h"
#include "dictation/polish_models/polish_model.h"
#include "dictation/polish_models/polish_model_manager.h"
#include "dictation/speech_models/asr_model.h"
#include "dictation/speech_models/model_manager.h"
#include "dictation/views/cleanup/cleanup_settings_view_model.h"
#include "dictation/views/recording/dictation_recording_page_model.h"
#include "dictation/vocabulary/vocabulary_store.h"
#include "platform/audio/audio_system.h"
#include "platform/platform_ports.h"
#include "platform/sim/audio/named_sounds_sim.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/input/event_monitors_sim.h"
#include "settings/app_settings.h"
#include "settings/settings_router.h"
#include "settings/statistics/stats_store.h"

namespace korvane::app {
namespace {

// The settings, stores and managers a previewed dictation page is drawn over, of its own, owned by
// the view model as its QObject child. Nothing downloads: the managers' queues never run.
class DictationPagePreview : public QObject {
public:
    explicit DictationPagePreview(const platform::PlatformPorts& ports)
        : ports(ports),
          settings(defaults.standard(),
                   AppSettingsPlatform{defaults, ports.paths, ports.mainQueue}),
          recorder(ports.audio, ports.mainQueue),
          models(idleModelManagerEnvironment(ports.mainQueue, settings, idle,
                                             ports.paths.dataHome() / "Tamberlune" / "Models")),
          polishModels(PolishModelManagerEnvironment{
              .mainQueue = ports.mainQueue,
              .defaults = defaults.standard(),
              .settings = settings,
              .applicationSupport = ports.paths.dataHome(),
              .hubBaseURL = "http://127.0.0.1:9/",
          }),
          vocabulary(ports.paths, ports.mainQueue),
          history(ports.paths, settings.historyRetention, ports.mainQueue.clock()),
          stats(ports.paths, ports.mainQueue.clock()),
          engines(settings, engineEnvironment()) {}

    const platform::PlatformPorts& ports;
    platform::DefaultsStoreSim defaults;
    AppSettings settings;
    AudioRecorder recorder;
    ManualExecutor idle;
    ModelManager models;
    PolishModelManager polishModels;
    VocabularyStore vocabulary;
    HistoryStore history;
    StatsStore stats;
    bool onDeviceInstalled = true;
    PolishEngineFactory engines;
    platform::NamedSoundsSim sounds;
    platform::EventMonitorsSim monitors;
    NotificationCenter notifications;
    SettingsRouter router;

private:
    PolishEngineEnvironment engineEnvironment() {
        PolishEngineEnvironment environment;
        environment.builtinModelInstalled = [this] { return onDeviceInstalled; };
        // Never asked to run: the pages only ask whether an engine could.
        environment.makeRemoteEngine = [](const RemoteModel&, Duration) {
            return std::shared_ptr<TextPolishEngine>();
        };
        return environment;
    }
};

void dictationViewAdded(const Result<void>& result) {
    if (!result)
        Logger("app", "views").error("{}", result.error().message);
}

// The view model `make` builds over a preview of its own, which it owns as its QObject child.
template <typename Make>
std::unique_ptr<QObject> pageOverPreview(const platform::PlatformPorts& ports, Make make) {
    auto preview = std::make_unique<DictationPagePreview>(ports);
    std::unique_ptr<QObject> page = make(*preview);
    preview.release()->setParent(page.get());
    return page;
}

template <typename Make>
void addDictationPageView(ViewRegistry& registry, std::string name, const char* source, QSize size,
                          Make make) {
    dictationViewAdded(registry.add(
        {std::move(name), QUrl(QString::fromLatin1(source)),
         [make](const platform::PlatformPorts& ports) { return pageOverPreview(ports, make); },
         size}));
}

void addDictationPanes(ViewRegistry& registry) {
    for (const ASRModel& model : ASRModel::all()) {
        addDictationPageView(
            registry, "DictationSettingsView-" + std::string(rawValue(model.engine)),
            "qrc:/qt/qml/Korvane/App/DictationSettingsView.qml", QSize(560, 760),
            [id = model.id](DictationPagePreview& preview) {
                preview.settings.selectedModelID.set(id);
                preview.settings.dictationLanguage.set("de");
                preview.models.states.set({{id, ModelDownloadState::downloaded()}});
                preview.vocabulary.rules.set({{Uuid::random(), "git hub", "GitHub"},
                                              {Uuid::random(), "kuber netes", "Kubernetes"}});
                preview.settings.cleanupEnabled.set(true);
                preview.onDeviceInstalled = false;
                preview.stats.days.set(
                    {{StatsStore::startOfDay(preview.ports.mainQueue.clock().now()), 1800, 12,
                      420.0}});
                return std::make_unique<DictationSettingsViewModel>(DictationPaneEnvironment{
                    .settings = preview.settings,
                    .recorder = preview.recorder,
                    .devices = preview.ports.audio.devices(),
                    .models = preview.models,
                    .polishModels = preview.polishModels,
                    .engines = preview.engines,
                    .vocabulary = preview.vocabulary,
                    .history = preview.history,
                    .stats = preview.stats,
                    .router = preview.router,
                    .capture = {preview.monitors, preview.notifications},
                });
            });
    }
}

void addRecordingPages(ViewRegistry& registry) {
    struct Meter {
        const char* name;
        bool testing;
        float level;
        bool mark;
    };
    const Meter meters[] = {
        {.name = "", .testing = false, .level = 0, .mark = false},
        {.name = "-silent", .testing = true, .level = 0, .mark = false},
        {.name = "-green", .testing = true, .level = 0.45f, .mark = false},
        {.name = "-yellow", .testing = true, .level = 0.78f, .mark = false},
        {.name = "-red", .testing = true, .level = 0.95f, .mark = false},
        {.name = "-mark", .testing = true, .level = 0.3f, .mark = true},
    };
    for (const Meter& meter : meters) {
        addDictationPageView(registry, std::string("DictationRecordingPage") + meter.name,
                             "qrc:/qt/qml/Korvane/Dictation/DictationRecordingPage.qml",
                             QSize(560, 820), [meter](DictationPagePreview& preview) {
                                 preview.settings.voiceThresholdEnabled.set(meter.mark);
                                 auto page = std::make_unique<DictationRecordingPageModel>(
                                     DictationRecordingPageModel::Environment{
                                         preview.settings, preview.recorder, preview.sounds,
                                         preview.ports.mainQueue});
                                 if (meter.testing)
                                     page->levelTest()->toggleTest();
                                 preview.recorder.level.set(meter.level);
                                 return page;
                             });
    }
}

// What a previewed Cleanup page shows: whether its engine is ready, and whether it is a remote one.
struct CleanupPageCase {
    const char* name;
    bool ready;
    bool remote;
};

std::unique_ptr<QObject> makeCleanupPage(DictationPagePreview& preview, CleanupPageCase shown) {
    preview.onDeviceInstalled = shown.ready;
    if (shown.remote) {
        RemoteModel model;
        model.id = Uuid::random();
        model.name = "llama3.1";
        model.host = "http://192.168.1.20";
        model.port = 11434;
        preview.settings.remoteModels.set({model});
        preview.settings.cleanupEngineID.set("remote:" + model.id.toString());
    }
    preview.settings.cleanupEnabled.set(shown.ready);
    return std::make_unique<CleanupSettingsViewModel>(preview.settings, preview.engines,
                                                      preview.router, &preview.polishModels.states);
}

void addCleanupPages(ViewRegistry& registry) {
    for (const CleanupPageCase shown :
         {CleanupPageCase{"ready", true, false}, CleanupPageCase{"notReady", false, false},
          CleanupPageCase{"remote", true, true}}) {
        addDictationPageView(
            registry, std::string("CleanupSettingsView-") + shown.name,
            "qrc:/qt/qml/Korvane/Dictation/CleanupSettingsView.qml", QSize(560, 760),
            [shown](DictationPagePreview& preview) { return makeCleanupPage(preview, shown); });
    }
}

// The Translation page at a first start: its shortcut on, the on-device engine not downloaded.
void addTranslationPage(ViewRegistry& registry) {
    addDictationPageView(registry, "TranslationSettingsView",
                         "qrc:/qt/qml/Korvane/App/TranslationSettingsView.qml", QSize(),
                         [](DictationPagePreview& preview) {
                             preview.onDeviceInstalled = false;
                             return std::make_unique<TranslationPageModel>(
                                 preview.settings, preview.engines, preview.router,
                                 ShortcutCaptureEnvironment{preview.monitors,
                                                            preview.notifications});
                         });
}

// The user's remote engines as the Engine Models pane lists them: a local server, a cloud
// provider and Claude Code in a project folder.
std::vector<RemoteModel> sampleRemoteModels(const platform::PlatformPorts& ports) {
    RemoteModel local;
    local.id = Uuid::random();
    local.name = "llama3.1";
    local.contextWindow = 32768;
    RemoteModel cloud;
    cloud.id = Uuid::random();
    cloud.name = "gpt-4o-mini";
    cloud.host = "https://api.openai.com/v1";
    cloud.port = 443;
    cloud.contextWindow = 128000;
    RemoteModel claude;
    claude.id = Uuid::random();
    claude.name = "Claude Code CLI";
    claude.kind = RemoteModelKind::claudeCode;
    ClaudeCodeConfig config;
    config.folder = (ports.paths.home() / "projects/roadmap").string();
    claude.claude = config.toJson();
    return {local, cloud, claude};
}

void addEngineModelsPages(ViewRegistry& registry) {
    struct Shown {
        const char* name;
        ModelDownloadState state;
        bool update;
        bool strays;
        bool remote;
    };
    const Shown pages[] = {
        {"", ModelDownloadState::notDownloaded(), false, false, false},
        {"-downloading", ModelDownloadState::downloading(0.42), false, false, true},
        {"-failed",
         ModelDownloadState::failed("Not enough disk space. Needs 2.9 GB free; 1.2 GB available."),
         false, false, true},
        {"-update", ModelDownloadState::downloaded(), true, true, true},
    };
    for (const Shown& shown : pages) {
        addDictationPageView(
            registry, std::string("EngineModelsView") + shown.name,
            "qrc:/qt/qml/Korvane/App/EngineModelsView.qml", QSize(560, 980),
            [shown](DictationPagePreview& preview) {
                const std::string& id = PolishModel::defaultModel().id;
                preview.polishModels.states.set({{id, shown.state}});
                if (shown.update) {
                    // Installed at an earlier revision than the catalogue's, which is what
                    // makes an update known.
                    preview.polishModels.saveInstalledModelRecords(
                        {{id, InstalledModelRecord{.revision = "3f9c1e27b05d44a8a1f0c6d2e9b8a7f41c2d3e4f",
                                                   .fileName = PolishModel::defaultModel().fileName,
                                                   .verified = true}}});
                    preview.settings.polishModelID.set(id);
                    preview.polishModels.updatesAvailable.set({id});
                }
                if (shown.strays)
                    preview.polishModels.strayInstalls.set(
                        {{"gemma-3-4b-it-q4", 3'160'000'000}, {"gemma-3-1b-it", 806'000'000}});
                if (shown.remote)
                    preview.settings.remoteModels.set(sampleRemoteModels(preview.ports));
                return std::make_unique<EngineModelsViewModel>(
                    preview.settings, preview.polishModels, [](const RemoteModel&, bool) {});
            });
    }
}

}  // namespace

std::unique_ptr<QObject> makePreviewCleanupSettingsPage(const platform::PlatformPorts& ports) {
    return pageOverPreview(ports, [](DictationPagePreview& preview) {
        return makeCleanupPage(preview, {.name = "ready", .ready = true, .remote = false});
    });
}

void registerDictationSettingsViews(ViewRegistry& registry) {
    addDictationPanes(registry);
    addRecordingPages(registry);
    addCleanupPages(registry);
    addTranslationPage(registry);
    addEngineModelsPages(registry);
}

}  // namespace korvane::app
