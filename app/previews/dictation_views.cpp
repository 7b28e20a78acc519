#include "app/previews/dictation_views.h"

#include <random>

#include "app/previews/idle_model_manager.h"
#include "app/view_registry/preview_links.h"
#include "core/logger.h"
#include "core/observable.h"
#include "core/scheduling/manual_scheduler.h"
#include "dictation/polish_models/polish_model_manager.h"
#include "dictation/speech_models/model_manager.h"
#include "dictation/views/hud/recording_hud_view_model.h"
#include "dictation/views/speech_models/model_settings_view_model.h"
#include "dictation/views/speech_models/polish_model_rows_view_model.h"
#include "dictation/views/translation/translation_result_view_model.h"
#include "dictation/views/vocabulary/vocabulary_settings_view_model.h"
#include "dictation/vocabulary/vocabulary_store.h"
#include "platform/files/defaults_store.h"
#include "platform/platform_ports.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "settings/app_settings.h"

namespace korvane::app {
namespace {

QUrl dictationView(const char* file) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Dictation/") + QLatin1String(file));
}

void addDictationView(ViewRegistry& registry, ViewEntry entry) {
    if (auto added = registry.add(std::move(entry)); !added)
        Logger("app", "views").error("{}", added.error().message);
}

// The services the dictation settings pages are built over, made over the program's ports and
// owned by the view model they serve: as its QObject child they are destroyed after it.
class DictationViewEnvironment : public QObject {
public:
    explicit DictationViewEnvironment(const platform::PlatformPorts& ports)
        : settings(ports.defaults.standard(),
                   AppSettingsPlatform{ports.defaults, ports.paths, ports.mainQueue}),
          vocabulary(ports.paths, ports.mainQueue) {}

    AppSettings settings;
    VocabularyStore vocabulary;
};

// Builds a view model over a new environment and hands the environment to it.
template <typename MakeViewModel>
std::unique_ptr<QObject> overOwnEnvironment(const platform::PlatformPorts& ports,
                                            MakeViewModel makeViewModel) {
    auto environment = std::make_unique<DictationViewEnvironment>(ports);
    std::unique_ptr<QObject> viewModel = makeViewModel(*environment);
    environment.release()->setParent(viewModel.get());
    return viewModel;
}

// The speech-model manager of the "Speech Model" page, over queues that never run: its states are
// the ones the view sets, not the disk's. Owned by the view model it serves.
class ModelViewEnvironment : public QObject {
public:
    explicit ModelViewEnvironment(const platform::PlatformPorts& ports)
        : settings(ports.defaults.standard(),
                   AppSettingsPlatform{ports.defaults, ports.paths, ports.mainQueue}),
          models(idleModelManagerEnvironment(ports.mainQueue, settings, idle,
                                             ports.paths.dataHome() / "Tamberlune" / "Models")) {}

    std::unique_ptr<QObject> page() {
        return std::make_unique<ModelSettingsViewModel>(
            settings, models, [](std::function<void(std::vector<std::string>)> reply) {
                reply({"en-US", "en-GB", "de-DE"});
            });
    }

    ManualExecutor idle;
    AppSettings settings;
    ModelManager models;
};

template <typename Arrange>
std::unique_ptr<QObject> modelSettingsPage(const platform::PlatformPorts& ports, Arrange arrange) {
    auto environment = std::make_unique<ModelViewEnvironment>(ports);
    arrange(*environment);
    std::unique_ptr<QObject> viewModel = environment->page();
    environment.release()->setParent(viewModel.get());
    return viewModel;
}

// The polish-model manager of one polish-model row, over a store of its own (the row's install
// record) and a catalogue of the one model shown. It reads no disk and downloads nothing: the
// states are the ones the view sets. Owned by the view model it serves.
class PolishRowEnvironment : public QObject {
public:
    PolishRowEnvironment(const platform::PlatformPorts& ports, const PolishModel& model)
        : settings(store.standard(), AppSettingsPlatform{store, ports.paths, ports.mainQueue}),
          manager(PolishModelManagerEnvironment{
              .mainQueue = ports.mainQueue,
              .defaults = store.standard(),
              .settings = settings,
              .applicationSupport = ports.paths.dataHome(),
              .catalogue = {model},
              // Never asked: nothing here starts a download.
              .hubBaseURL = "http://127.0.0.1:9/",
          }) {}

    void installed(const std::string& revision) {
        const PolishModel& model = manager.catalogue().front();
        manager.saveInstalledModelRecords(
            {{model.id, InstalledModelRecord{revision, model.sha256, model.fileName,
                                             model.sizeBytes, WallTime{}, true}}});
        manager.states.set({{model.id, ModelDownloadState::downloaded()}});
    }

    platform::DefaultsStoreSim store;
    AppSettings settings;
    PolishModelManager manager;
};

// The row of `model` in the state `arrange` gives it.
template <typename Arrange>
std::unique_ptr<QObject> polishModelRow(const platform::PlatformPorts& ports,
                                        const PolishModel& model, Arrange arrange) {
    auto environment = std::make_unique<PolishRowEnvironment>(ports, model);
    environment->settings.polishModelID.set(PolishModel::all().back().id);
    arrange(*environment);
    auto viewModel = std::make_unique<PolishModelRowsViewModel>(environment->manager,
                                                                environment->settings, true);
    environment.release()->setParent(viewModel.get());
    return viewModel;
}

template <typename Arrange>
void addPolishModelRow(ViewRegistry& registry, std::string name, Arrange arrange,
                       const PolishModel& model = PolishModel::defaultModel()) {
    addDictationView(registry, {std::move(name),
                                dictationView("PolishModelRowsView.qml"),
                                [arrange, model](const platform::PlatformPorts& ports) {
                                    return polishModelRow(ports, model, arrange);
                                },
                                {}});
}

// The default model as a newer revision of it would be offered, with its release note.
PolishModel withReleaseNote() {
    PolishModel model = PolishModel::defaultModel();
    model.releaseNote = "Cleaner punctuation in long dictations, and fewer words dropped.";
    return model;
}

// The polish-model row in each of its states.
void registerPolishModelRows(ViewRegistry& registry) {
    addPolishModelRow(registry, "PolishModelRowNotDownloaded", [](PolishRowEnvironment&) {});
    addPolishModelRow(registry, "PolishModelRowDownloading", [](PolishRowEnvironment& row) {
        row.manager.states.set(
            {{PolishModel::defaultModel().id, ModelDownloadState::downloading(0.427)}});
    });
    addPolishModelRow(registry, "PolishModelRowFailed", [](PolishRowEnvironment& row) {
        row.manager.states.set(
            {{PolishModel::defaultModel().id,
              ModelDownloadState::failed(
                  "Not enough disk space. Needs 2.9 GB free; 1.2 GB available.")}});
    });
    // Installed from a file found on disk, and in use.
    addPolishModelRow(registry, "PolishModelRowInUse", [](PolishRowEnvironment& row) {
        row.installed("adopted");
        row.settings.polishModelID.set(PolishModel::defaultModel().id);
    });
    // Installed at an older revision, not in use: Update, Use and delete.
    addPolishModelRow(registry, "PolishModelRowInstalled", [](PolishRowEnvironment& row) {
        row.installed("5f3c9a0d1e2b4c6d8e0f1a2b3c4d5e6f7a8b9c0d");
    });
    // The model in use with an update offered, on a metered connection.
    addPolishModelRow(
        registry, "PolishModelRowUpdateOffered",
        [](PolishRowEnvironment& row) {
            const std::string& id = PolishModel::defaultModel().id;
            row.installed("5f3c9a0d1e2b4c6d8e0f1a2b3c4d5e6f7a8b9c0d");
            row.settings.polishModelID.set(id);
            row.manager.updatesAvailable.set({id});
            row.manager.isNetworkExpensive.set(true);
        },
        withReleaseNote());
    addPolishModelRow(registry, "PolishModelRowUpdating", [](PolishRowEnvironment& row) {
        const std::string& id = PolishModel::defaultModel().id;
        row.installed("5f3c9a0d1e2b4c6d8e0f1a2b3c4d5e6f7a8b9c0d");
        row.settings.polishModelID.set(id);
        row.manager.updatesAvailable.set({id});
        row.manager.updatingIDs.set({id});
        row.manager.states.set({{id, ModelDownloadState::downloading(0.73)}});
    });
    addPolishModelRow(registry, "PolishModelRowUpdateFailed", [](PolishRowEnvironment& row) {
        const std::string& id = PolishModel::defaultModel().id;
        row.installed("5f3c9a0d1e2b4c6d8e0f1a2b3c4d5e6f7a8b9c0d");
        row.settings.polishModelID.set(id);
        row.manager.updatesAvailable.set({id});
        row.manager.updateErrors.set(
            {{id,
              "Couldn't update: The model server returned an error (503). Your current "
              "model is untouched."}});
    });
}

// The rules a user might keep, one of them still blank.
std::vector<VocabularyRule> sampleRules() {
    return {{Uuid::random(), "git hub", "GitHub"},
            {Uuid::random(), "i phone", "iPhone"},
            {Uuid::random(), "kuber netes", "Kubernetes"},
            {Uuid::random(), "", ""}};
}

// The values a recording HUD draws, owned by its view model (as its QObject child they go after
// it).
class RecordingHUDState : public QObject {
public:
    Observable<RecordingHUDMode> mode;
    Observable<HUDStyle> style;
    Observable<float> level;
};

// The HUD in one state, its bars and dots moved on by `ticks` ticks at `level` with a fixed
// sequence of draws, so that every rendering looks the same.
std::unique_ptr<QObject> recordingHUD(const platform::PlatformPorts& ports, RecordingHUDMode mode,
                                      HUDStyle style, float level, int ticks) {
    auto state = std::make_unique<RecordingHUDState>();
    state->mode.set(std::move(mode));
    state->style.set(std::move(style));
    state->level.set(level);
    auto generator = std::make_shared<std::mt19937_64>(42);
    auto viewModel = std::make_unique<RecordingHUDViewModel>(
        state->mode, state->style, state->level, ports.mainQueue,
        [generator] { return std::uniform_real_distribution<double>(0.0, 1.0)(*generator); });
    for (int tick = 0; tick < ticks; ++tick)
        viewModel->advance();
    state.release()->setParent(viewModel.get());
    return viewModel;
}

void addRecordingHUD(ViewRegistry& registry, std::string name, RecordingHUDMode mode,
                     HUDStyle style, float level = 0, int ticks = 0) {
    addDictationView(registry, {std::move(name), dictationView("RecordingHUDView.qml"),
                                [mode = std::move(mode), style = std::move(style), level,
                                 ticks](const platform::PlatformPorts& ports) {
                                    return recordingHUD(ports, mode, style, level, ticks);
                                },
                                QSize(500, 124)});
}

// The HUD in each of its states: a dictation, a translation and a reminder recording, a
// selection being corrected, a voice edit being made, and a short and a long message.
void registerRecordingHUDViews(ViewRegistry& registry) {
    addRecordingHUD(registry, "RecordingHUDView", RecordingHUDMode::recording(),
                    HUDStyle::language("de", true), 0.45f, 12);
    addRecordingHUD(registry, "RecordingHUDViewTranslation", RecordingHUDMode::recording(),
                    HUDStyle::translation(std::nullopt, "fr"), 0.2f, 12);
    addRecordingHUD(registry, "RecordingHUDViewReminder", RecordingHUDMode::recording(),
                    HUDStyle::remindingStyle(), 0.0f, 12);
    HUDStyle correcting;
    correcting.cleanup = true;
    addRecordingHUD(registry, "RecordingHUDViewProcessing", RecordingHUDMode::processing(),
                    correcting, 0.0f, 6);
    HUDStyle editing = HUDStyle::editingStyle();
    editing.label = "make this sound friendlier and shorter";
    addRecordingHUD(registry, "RecordingHUDViewEditing", RecordingHUDMode::processing(), editing,
                    0.0f, 3);
    addRecordingHUD(registry, "RecordingHUDViewMessage",
                    RecordingHUDMode::message("No speech detected."), HUDStyle{});
    addRecordingHUD(
        registry, "RecordingHUDViewLongMessage",
        RecordingHUDMode::message(
            "The text could not be typed; it is on the clipboard. Paste it with Ctrl+V where "
            "you wanted it, or open the history to find it again later when you need it."),
        HUDStyle{});
}

}  // namespace

void registerDictationViews(ViewRegistry& registry) {
    registerRecordingHUDViews(registry);
    registerPolishModelRows(registry);
    addDictationView(
        registry, {"TranslationResultView", dictationView("TranslationResultView.qml"),
                   [](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
                       auto links = std::make_unique<PreviewLinks>();
                       auto card = std::make_unique<TranslationResultViewModel>(
                           TranslationResult{
                               "Can we move the roadmap review to Thursday afternoon? Tuesday "
                               "is packed with customer calls.",
                               "K\u00F6nnen wir die Roadmap-Besprechung auf Donnerstagnachmittag "
                               "verschieben? Der Dienstag ist voller Kundengespr\u00E4che.",
                               "de"},
                           ports.pasteboard, ports.mainQueue, links->link());
                       links.release()->setParent(card.get());
                       return card;
                   },
                   QSize(420, 330)});
    addDictationView(registry, {"VocabularySettingsView",
                                dictationView("VocabularySettingsView.qml"),
                                [](const platform::PlatformPorts& ports) {
                                    return overOwnEnvironment(
                                        ports, [](DictationViewEnvironment& services) {
                                            services.vocabulary.rules.set(sampleRules());
                                            return std::make_unique<VocabularySettingsViewModel>(
                                                services.settings, services.vocabulary);
                                        });
                                },
                                {}});
    // One model active, one downloading, one failed with a refused reinstall, one to select,
    // and the files of a retired model.
    addDictationView(
        registry,
        {"ModelSettingsView", dictationView("ModelSettingsView.qml"),
         [](const platform::PlatformPorts& ports) {
             return modelSettingsPage(ports, [](ModelViewEnvironment& services) {
                 services.settings.selectedModelID.set("parakeet-ultra-0.6b-int8");
                 services.models.states.set({
                     {"apple-speech-analyzer", ModelDownloadState::downloaded()},
                     {"parakeet-ultra-0.6b-int8", ModelDownloadState::downloaded()},
                     {"nemotron-multilingual-0.6b-2240ms", ModelDownloadState::downloading(0.423)},
                     {"sensevoice-small-int8",
                      ModelDownloadState::failed(
                          "The model hub stopped sending data. Try again later.")},
                 });
                 services.models.reinstallErrors.set(
                     {{"sensevoice-small-int8",
                       "Not enough disk space. Needs 1.5 GB free; 812.4 MB "
                       "available."}});
                 services.models.retiredInstalls.set({{"parakeet-tdt-0.6b-v3-int8", 482'300'000}});
             });
         },
         QSize(560, 900)});
    // A first start: nothing downloaded, nothing retired.
    addDictationView(registry, {"ModelSettingsViewFresh", dictationView("ModelSettingsView.qml"),
                                [](const platform::PlatformPorts& ports) {
                                    return modelSettingsPage(ports, [](ModelViewEnvironment&) {});
                                },
                                QSize(560, 640)});
    addDictationView(registry, {"VocabularySettingsViewEmpty",
                                dictationView("VocabularySettingsView.qml"),
                                [](const platform::PlatformPorts& ports) {
                                    return overOwnEnvironment(
                                        ports, [](DictationViewEnvironment& services) {
                                            services.vocabulary.rules.set({});
                                            return std::make_unique<VocabularySettingsViewModel>(
                                                services.settings, services.vocabulary);
                                        });
                                },
                                {}});
}

}  // namespace korvane::app
