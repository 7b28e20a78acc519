#include "app/settings_window/settings_window.h"

#include <QGuiApplication>
#include <QQuickView>
#include <QScreen>
#include <QTimer>
#include <set>

#include "app/settings_window/assistant/assistant_settings_view_model.h"
#include "app/settings_window/calendar/calendar_settings_view_model.h"
#include "app/settings_window/dictation/dictation_settings_view_model.h"
#include "app/settings_window/engine_models/engine_models_view_model.h"
#include "app/settings_window/island/island_settings_services.h"
#include "app/settings_window/island/island_settings_views.h"
#include "app/settings_window/selected_text/selected_text_settings_view_model.h"
#include "app/settings_window/settings_window_frame.h"
#include "app/settings_window/settings_window_view_model.h"
#include "app/settings_window/shortcuts/shortcut_settings_view_model.h"
#include "app/settings_window/statistics/stats_settings_view_model.h"
#include "app/settings_window/translation/translation_page_model.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/sessions/assistant_session_store.h"
#include "assistant/views/history/history_settings_view_model.h"
#include "core/localized.h"
#include "core/logger.h"
#include "dictation/capture/audio_recorder.h"
#include "dictation/history/history_store.h"
#include "dictation/polish_models/polish_model_manager.h"
#include "dictation/speech_models/asr_model.h"
#include "dictation/speech_models/model_manager.h"
#include "dictation/views/cleanup/cleanup_settings_view_model.h"
#include "dictation/views/recording/dictation_recording_page_model.h"
#include "dictation/views/speech_models/model_settings_view_model.h"
#include "dictation/views/vocabulary/vocabulary_settings_view_model.h"
#include "dictation/vocabulary/vocabulary_store.h"
#include "island/island_features.h"
#include "meetings/calendar/calendar_store.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/speech_analyzer.h"
#include "platform/platform_ports.h"
#include "settings/app_settings.h"
#include "settings/statistics/stats_store.h"
#include "ui/text/qt_string.h"

namespace korvane::app {
namespace {

// The saved sessions that the panel, the chat and the meetings coordinators are recording.
std::set<Uuid> recordingSessionIDs() {
    std::set<Uuid> recording;
    for (AssistantCoordinator* coordinator :
         {&AssistantCoordinator::panel(), &AssistantCoordinator::chat(),
          &AssistantCoordinator::meetings()})
        recording.merge(std::set<Uuid>(coordinator->capturingSessionIDs.get()));
    return recording;
}

// `openPane` switches the window to another pane once the page that asks has returned.
std::vector<SettingsWindowViewModel::Pane> programPanes(
    platform::FileChooser& fileChooser, platform::AudioDevices& devices,
    const LoadSpeechLanguages& speechLanguages, const AssistantPaneLinks& assistantLinks,
    const std::function<void(SettingsPane)>& openPane,
    const std::function<std::unique_ptr<QObject>()>& generalPage,
    const std::optional<ShortcutCaptureEnvironment>& shortcutCapture,
    const std::optional<DictationSettingsServices>& dictation, SettingsRouter& router,
    const std::string& home) {
    std::vector<SettingsWindowViewModel::Pane> panes;
    if (generalPage)
        panes.push_back({SettingsPane::general,
                         QStringLiteral("qrc:/qt/qml/Korvane/App/GeneralSettingsView.qml"),
                         generalPage});
    panes.push_back(
        {SettingsPane::assistant,
         QStringLiteral("qrc:/qt/qml/Korvane/App/AssistantSettingsView.qml"),
         [&devices, speechLanguages, assistantLinks, openPane]() -> std::unique_ptr<QObject> {
             AudioRecorder& recorder = AudioRecorder::shared();
             return std::make_unique<AssistantSettingsViewModel>(AssistantSettingsEnvironment{
                 .settings = AppSettings::shared(),
                 .recorder = recorder,
                 .devices = devices,
                 .loadLanguages = speechLanguages,
                 .onDeviceModelInstalled =
                     [](const PolishModel& model) {
                         return PolishModelManager::shared().installedFileURL(model).has_value();
                     },
                 .openEngineModels = assistantLinks.openEngineModels,
                 .openHistory = [openPane] { openPane(SettingsPane::history); },
                 .editTemplate = assistantLinks.editTemplate,
                 .sessions = &AssistantSessionStore::shared(),
                 .sessionIDsInUse = [] { return AssistantCoordinator::sessionIDsInUse(); },
                 .clock = &systemClock(),
             });
         }});
    panes.push_back({SettingsPane::calendar,
                     QStringLiteral("qrc:/qt/qml/Korvane/App/CalendarSettingsView.qml"),
                     [home]() -> std::unique_ptr<QObject> {
                         return std::make_unique<CalendarSettingsViewModel>(
                             AppSettings::shared(), sharedCalendarStore(),
                             AssistantSessionStore::shared().sessions, home);
                     }});
    panes.push_back(
        {SettingsPane::history, QStringLiteral("qrc:/qt/qml/Korvane/App/HistorySettingsView.qml"),
         [&fileChooser]() -> std::unique_ptr<QObject> {
             return std::make_unique<HistorySettingsViewModel>(HistorySettingsEnvironment{
                 .settings = AppSettings::shared(),
                 .store = AssistantSessionStore::shared(),
                 .fileChooser = fileChooser,
                 .sessionIDsInUse = [] { return AssistantCoordinator::sessionIDsInUse(); },
                 .deletion = {.recordingSessionIDs = recordingSessionIDs,
                              .sessionDeleted =
                                  [](Uuid id) { AssistantCoordinator::sessionDeleted(id); }},
                 .clock = systemClock(),
                 .place = {},
             });
         }});
    if (shortcutCapture) {
        const ShortcutCaptureEnvironment capture = *shortcutCapture;
        panes.push_back({SettingsPane::selectedText,
                         QStringLiteral("qrc:/qt/qml/Korvane/App/SelectedTextSettingsView.qml"),
                         [capture, &router]() -> std::unique_ptr<QObject> {
                             return std::make_unique<SelectedTextSettingsViewModel>(
                                 AppSettings::shared(), router, capture);
                         }});
        panes.push_back({SettingsPane::shortcut,
                         QStringLiteral("qrc:/qt/qml/Korvane/App/ShortcutSettingsView.qml"),
                         [capture]() -> std::unique_ptr<QObject> {
                             return std::make_unique<ShortcutSettingsViewModel>(
                                 AppSettings::shared(), capture);
                         }});
        if (dictation) {
            const DictationSettingsServices services = *dictation;
            panes.push_back({SettingsPane::dictation,
                             QStringLiteral("qrc:/qt/qml/Korvane/App/DictationSettingsView.qml"),
                             [capture, services, &router]() -> std::unique_ptr<QObject> {
                                 return std::make_unique<DictationSettingsViewModel>(
                                     DictationPaneEnvironment{
                                         .settings = AppSettings::shared(),
                                         .recorder = AudioRecorder::shared(),
                                         .devices = services.ports.audio.devices(),
                                         .models = ModelManager::shared(),
                                         .polishModels = PolishModelManager::shared(),
                                         .engines = services.engines,
                                         .vocabulary = VocabularyStore::shared(),
                                         .history = HistoryStore::shared(),
                                         .stats = StatsStore::shared(),
                                         .router = router,
                                         .capture = capture,
                                     });
                             }});
            panes.push_back({SettingsPane::engineModels,
                             QStringLiteral("qrc:/qt/qml/Korvane/App/EngineModelsView.qml"),
                             [services]() -> std::unique_ptr<QObject> {
                                 return std::make_unique<EngineModelsViewModel>(
                                     AppSettings::shared(), PolishModelManager::shared(),
                                     services.editRemoteModel);
                             }});
        }
    }
    return panes;
}

QString dictationPageSource(const char* file) {
    return QStringLiteral("qrc:/qt/qml/Korvane/Dictation/") + QLatin1String(file);
}

// The pages the Dictation pane pushes (its History page comes with the window's maker).
void addDictationPages(std::vector<SettingsWindowViewModel::Page>& pages,
                       const DictationSettingsServices& services,
                       const ShortcutCaptureEnvironment& capture, SettingsRouter& router) {
    pages.push_back({DictationSettingsPage::speechModel,
                     dictationPageSource("ModelSettingsView.qml"),
                     [services]() -> std::unique_ptr<QObject> {
                         platform::SpeechAnalyzer& analyzer = services.ports.speechAnalyzer;
                         return std::make_unique<ModelSettingsViewModel>(
                             AppSettings::shared(), ModelManager::shared(),
                             [&analyzer](std::function<void(std::vector<std::string>)> reply) {
                                 reply(analyzer.supportedLocales());
                             });
                     }});
    pages.push_back(
        {DictationSettingsPage::recording, dictationPageSource("DictationRecordingPage.qml"),
         [services]() -> std::unique_ptr<QObject> {
             return std::make_unique<DictationRecordingPageModel>(
                 DictationRecordingPageModel::Environment{AppSettings::shared(),
                                                          AudioRecorder::shared(), services.sounds,
                                                          services.ports.mainQueue});
         }});
    pages.push_back({DictationSettingsPage::vocabulary,
                     dictationPageSource("VocabularySettingsView.qml"),
                     []() -> std::unique_ptr<QObject> {
                         return std::make_unique<VocabularySettingsViewModel>(
                             AppSettings::shared(), VocabularyStore::shared());
                     }});
    pages.push_back({DictationSettingsPage::cleanup, dictationPageSource("CleanupSettingsView.qml"),
                     [services, &router]() -> std::unique_ptr<QObject> {
                         return std::make_unique<CleanupSettingsViewModel>(
                             AppSettings::shared(), services.engines, router,
                             &PolishModelManager::shared().states);
                     }});
    pages.push_back({DictationSettingsPage::translation,
                     QStringLiteral("qrc:/qt/qml/Korvane/App/TranslationSettingsView.qml"),
                     [services, capture, &router]() -> std::unique_ptr<QObject> {
                         return std::make_unique<TranslationPageModel>(
                             AppSettings::shared(), services.engines, router, capture);
                     }});
}

std::vector<SettingsWindowViewModel::Page> programSettingsPages(
    const std::function<std::unique_ptr<QObject>()>& downloadsPage,
    const std::optional<DictationSettingsServices>& dictation,
    const std::optional<ShortcutCaptureEnvironment>& shortcutCapture, SettingsRouter& router,
    const IslandSettingsServices* island,
    const std::function<std::unique_ptr<QObject>()>& dictationHistoryPage) {
    std::vector<SettingsWindowViewModel::Page> pages;
    if (dictation && shortcutCapture)
        addDictationPages(pages, *dictation, *shortcutCapture, router);
    if (dictationHistoryPage)
        pages.push_back({DictationSettingsPage::history,
                         QStringLiteral("qrc:/qt/qml/Korvane/App/DictationHistoryView.qml"),
                         dictationHistoryPage});
    pages.push_back({DictationSettingsPage::statistics,
                     QStringLiteral("qrc:/qt/qml/Korvane/App/StatsSettingsView.qml"),
                     []() -> std::unique_ptr<QObject> {
                         return std::make_unique<StatsSettingsViewModel>(
                             StatsStore::shared(), AppSettings::shared().weeklyReportEnabled);
                     }});
    if (downloadsPage)
        pages.push_back({IslandSettingsPage::downloads,
                         QStringLiteral("qrc:/qt/qml/Korvane/App/DownloadsSettingsView.qml"),
                         downloadsPage});
    if (island)
        for (IslandSettingsPage page : allIslandSettingsPages) {
            // The Downloads page has a view of its own.
            if (page == IslandSettingsPage::downloads)
                continue;
            pages.push_back(
                {page, islandSettingsFormSource(), [island, page]() -> std::unique_ptr<QObject> {
                     return makeIslandSettingsPage(page, *island);
                 }});
        }
    return pages;
}

SettingsPageCatalogue programSettingsCatalogue() {
    SettingsPageCatalogue catalogue{.weatherAvailable = IslandFeatures::weatherEntitled()};
    for (const ASRModel& model : ASRModel::all())
        catalogue.speechModels.push_back({model.name, model.vendor});
    return catalogue;
}

std::string localizedSettingsString(const std::string& key) {
    return localized("SettingsWindow", key.c_str());
}

std::vector<SettingsWindowFrame> settingsScreenAreas() {
    std::vector<SettingsWindowFrame> areas;
    QScreen* primary = QGuiApplication::primaryScreen();
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        const SettingsWindowFrame frame{area.x(), area.y(), area.width(), area.height()};
        if (screen == primary)
            areas.insert(areas.begin(), frame);
        else
            areas.push_back(frame);
    }
    return areas;
}

}  // namespace

SettingsWindow::SettingsWindow(QQmlEngine& engine, platform::FileChooser& fileChooser,
                               platform::AudioDevices& devices, LoadSpeechLanguages speechLanguages,
                               AssistantPaneLinks assistantLinks,
                               std::function<std::unique_ptr<QObject>()> downloadsPage,
                               std::function<std::unique_ptr<QObject>()> generalPage,
                               std::optional<ShortcutCaptureEnvironment> shortcutCapture,
                               const IslandSettingsServices* island,
                               std::optional<DictationSettingsServices> dictation,
                               std::function<std::unique_ptr<QObject>()> dictationHistoryPage,
                               std::string home)
    : engine_(engine) {
    // A page that leads to another pane is replaced by it, so the switch waits until the page's
    // own call has returned.
    const auto openPane = [this](SettingsPane pane) {
        QTimer::singleShot(0, viewModel_.get(), [this, pane] { router_.open(pane); });
    };
    std::vector<SettingsWindowViewModel::Pane> panes =
        programPanes(fileChooser, devices, speechLanguages, assistantLinks, openPane, generalPage,
                     shortcutCapture, shortcutCapture ? dictation : std::nullopt, router_, home);
    if (island) {
        island_ = std::make_unique<IslandSettingsServices>(*island);
        island_->openPane = openPane;
        // A row pushes its page once the root's own call has returned.
        island_->openPage = [this](IslandSettingsPage page) {
            QTimer::singleShot(0, viewModel_.get(), [this, page] {
                router_.open(SettingsDestination{SettingsPane::island, SettingsPage(page)});
            });
        };
        panes.push_back({SettingsPane::island, islandSettingsFormSource(),
                         [services = island_.get()]() -> std::unique_ptr<QObject> {
                             return makeIslandSettingsRoot(*services);
                         }});
    }
    viewModel_ = std::make_unique<SettingsWindowViewModel>(
        router_, std::move(panes),
        programSettingsPages(downloadsPage, dictation, shortcutCapture, router_, island_.get(),
                             dictationHistoryPage),
        programSettingsCatalogue(), localizedSettingsString);
}

SettingsWindow::~SettingsWindow() {
    // The view goes before the view model it is bound to.
    window_.reset();
}

bool SettingsWindow::has(const SettingsDestination& destination) const {
    return viewModel_->has(destination);
}

void SettingsWindow::makeWindow() {
    window_ = std::make_unique<QQuickView>(&engine_, nullptr);
    window_->setTitle(ui::qtString(localized("SettingsWindow", "Korvane Settings")));
    window_->setResizeMode(QQuickView::SizeRootObjectToView);
    // Only the height is the user's.
    window_->setMinimumSize(QSize(kSettingsWindowWidth, kSettingsWindowMinHeight));
    // Qt's largest window size: no limit on the height.
    constexpr int kAnyHeight = (1 << 24) - 1;
    window_->setMaximumSize(QSize(kSettingsWindowWidth, kAnyHeight));
    window_->setInitialProperties(
        {{QStringLiteral("viewModel"), QVariant::fromValue<QObject*>(viewModel_.get())}});
    window_->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Korvane/App/SettingsWindowView.qml")));
    if (window_->status() == QQuickView::Error)
        Logger("app", "SettingsWindow").error("The settings window did not load");

    platform::DefaultsDomain& defaults = AppSettings::shared().defaults();
    const SettingsWindowFrame frame = settingsWindowOpeningFrame(
        settingsWindowFrameFromStored(defaults.get(kSettingsWindowFrameKey)),
        settingsScreenAreas());
    window_->setGeometry(frame.x, frame.y, frame.width, frame.height);

    const auto save = [this, &defaults] {
        if (!window_->isVisible())
            return;
        const QRect at = window_->geometry();
        defaults.set(kSettingsWindowFrameKey,
                     storedSettingsWindowFrame({at.x(), at.y(), at.width(), at.height()}));
    };
    for (const auto changed : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::heightChanged})
        QObject::connect(window_.get(), changed, window_.get(), save);
}

void SettingsWindow::show(const std::optional<SettingsDestination>& destination) {
    if (!window_)
        makeWindow();
    if (destination)
        router_.open(*destination);
    window_->show();
    window_->raise();
    window_->requestActivate();
}

}  // namespace korvane::app
