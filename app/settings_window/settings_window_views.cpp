#include "app/settings_window/settings_window_views.h"

#include <QObject>
#include <utility>
#include <vector>

#include "app/settings_window/calendar_settings_views.h"
#include "app/settings_window/dictation/dictation_settings_views.h"
#include "app/settings_window/general/general_settings_views.h"
#include "app/settings_window/settings_window_view_model.h"
#include "core/localized.h"
#include "core/logger.h"
#include "settings/settings_router.h"

namespace korvane::app {
namespace {

// What a previewed settings window shows: the search text typed.
struct SettingsWindowPreviewCase {
    const char* query = "";
};

// The router of a previewed window, owned by its view model as its QObject child.
class SettingsWindowPreview : public QObject {
public:
    SettingsRouter router;
};

// The panes and pages the previews show, each over a preview of its own: the General and
// Calendar panes and the Dictation pane's Cleanup page. The pictures open and find no other.
std::vector<SettingsWindowViewModel::Pane> previewPanes(const platform::PlatformPorts& ports) {
    std::vector<SettingsWindowViewModel::Pane> panes;
    panes.push_back({SettingsPane::general,
                     QStringLiteral("qrc:/qt/qml/Korvane/App/GeneralSettingsView.qml"),
                     [&ports] { return makePreviewGeneralSettingsPage(ports, true); }});
    panes.push_back({SettingsPane::calendar,
                     QStringLiteral("qrc:/qt/qml/Korvane/App/CalendarSettingsView.qml"),
                     [&ports] { return makePreviewConnectedCalendarSettingsPage(ports); }});
    return panes;
}

std::vector<SettingsWindowViewModel::Page> previewPages(const platform::PlatformPorts& ports) {
    std::vector<SettingsWindowViewModel::Page> pages;
    pages.push_back({DictationSettingsPage::cleanup,
                     QStringLiteral("qrc:/qt/qml/Korvane/Dictation/CleanupSettingsView.qml"),
                     [&ports] { return makePreviewCleanupSettingsPage(ports); }});
    return pages;
}

void addSettingsWindowView(ViewRegistry& registry, const char* name,
                           SettingsWindowPreviewCase shown) {
    auto added = registry.add(
        {name, QUrl(QStringLiteral("qrc:/qt/qml/Korvane/App/SettingsWindowView.qml")),
         [shown](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
             auto preview = std::make_unique<SettingsWindowPreview>();
             SettingsRouter& router = preview->router;
             router.open(SettingsPane::calendar);
             auto viewModel = std::make_unique<SettingsWindowViewModel>(
                 router, previewPanes(ports), previewPages(ports),
                 SettingsPageCatalogue{.speechModels = {{"Parakeet Ultra", "NVIDIA"}}},
                 [](const std::string& key) { return localized("SettingsWindow", key.c_str()); });
             preview.release()->setParent(viewModel.get());
             viewModel->setQuery(QString::fromUtf8(shown.query));
             return viewModel;
         },
         QSize(755, 620)});
    if (!added)
        Logger("app", "views").error("{}", added.error().message);
}

}  // namespace

void registerSettingsWindowViews(ViewRegistry& registry) {
    addSettingsWindowView(registry, "SettingsWindowView", {});
    addSettingsWindowView(registry, "SettingsWindowView-searchRecording", {.query = "recording"});
    addSettingsWindowView(registry, "SettingsWindowView-searchPageTerm", {.query = "fillers"});
    addSettingsWindowView(registry, "SettingsWindowView-noResults", {.query = "xyzzy"});
}

}  // namespace korvane::app
