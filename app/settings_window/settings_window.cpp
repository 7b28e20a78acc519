#include "app/settings_window/settings_window.h"

#include <QQuickView>
#include <QTimer>
#include <set>

#include "app/settings_window/assistant/assistant_settings_view_model.h"
#include "app/settings_window/calendar/calendar_settings_view_model.h"
#include "app/settings_window/settings_window_view_model.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/sessions/assistant_session_store.h"
#include "assistant/views/history/history_settings_view_model.h"
#include "core/localized.h"
#include "core/logger.h"
#include "dictation/capture/audio_recorder.h"
#include "dictation/polish_models/polish_model_manager.h"
#include "meetings/calendar/calendar_store.h"
#include "platform/audio/audio_system.h"
#include "settings/app_settings.h"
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
    const std::function<std::unique_ptr<QObject>()>& downloadsPage,
    const std::function<std::unique_ptr<QObject>()>& generalPage) {
    std::vector<SettingsWindowViewModel::Pane> panes;
    if (generalPage)
        panes.push_back({SettingsPane::general, localizable("SettingsWindow", "General"), "gearshape",
                         QStringLiteral("qrc:/qt/qml/Korvane/App/GeneralSettingsView.qml"),
                         generalPage});
    panes.push_back(
        {SettingsPane::assistant, localizable("SettingsWindow", "Assistant"), "wand.and.stars",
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
             });
         }});
    panes.push_back({SettingsPane::calendar, localizable("SettingsWindow", "Calendar"), "calendar",
                     QStringLiteral("qrc:/qt/qml/Korvane/App/CalendarSettingsView.qml"),
                     []() -> std::unique_ptr<QObject> {
                         return std::make_unique<CalendarSettingsViewModel>(
                             AppSettings::shared(), sharedCalendarStore(),
                             AssistantSessionStore::shared().sessions);
                     }});
    panes.push_back(
        {SettingsPane::history, localizable("SettingsWindow", "History"), "clock",
         QStringLiteral("qrc:/qt/qml/Korvane/App/HistorySettingsView.qml"),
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
    if (downloadsPage)
        panes.push_back({SettingsPane::island, localizable("SettingsWindow", "Downloads"),
                         "arrow.down.circle",
                         QStringLiteral("qrc:/qt/qml/Korvane/App/DownloadsSettingsView.qml"),
                         downloadsPage, "downloads"});
    return panes;
}

}  // namespace

SettingsWindow::SettingsWindow(QQmlEngine& engine, platform::FileChooser& fileChooser,
                               platform::AudioDevices& devices, LoadSpeechLanguages speechLanguages,
                               AssistantPaneLinks assistantLinks,
                               std::function<std::unique_ptr<QObject>()> downloadsPage,
                               std::function<std::unique_ptr<QObject>()> generalPage)
    : engine_(engine) {
    // A page that leads to another pane is replaced by it, so the switch waits until the page's
    // own call has returned.
    const auto openPane = [this](SettingsPane pane) {
        QTimer::singleShot(0, viewModel_.get(), [this, pane] { viewModel_->open(pane); });
    };
    viewModel_ = std::make_unique<SettingsWindowViewModel>(programPanes(
        fileChooser, devices, speechLanguages, assistantLinks, openPane, downloadsPage,
        generalPage));
}

SettingsWindow::~SettingsWindow() {
    // The view goes before the view model it is bound to.
    window_.reset();
}

bool SettingsWindow::lists(SettingsPane pane) const {
    return viewModel_->lists(pane);
}

bool SettingsWindow::has(SettingsPane pane, const std::optional<std::string>& page) const {
    return viewModel_->has(pane, page);
}

void SettingsWindow::show(SettingsPane pane, const std::optional<std::string>& page) {
    if (!window_) {
        window_ = std::make_unique<QQuickView>(&engine_, nullptr);
        window_->setTitle(ui::qtString(localized("SettingsWindow", "Settings")));
        window_->setResizeMode(QQuickView::SizeRootObjectToView);
        window_->setInitialProperties(
            {{QStringLiteral("viewModel"), QVariant::fromValue<QObject*>(viewModel_.get())}});
        window_->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Korvane/App/SettingsWindowView.qml")));
        if (window_->status() == QQuickView::Error)
            Logger("app", "SettingsWindow").error("The settings window did not load");
    }
    viewModel_->open(pane, page);
    window_->show();
    window_->raise();
    window_->requestActivate();
}

}  // namespace korvane::app
