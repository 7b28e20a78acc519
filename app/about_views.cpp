#include "app/about_views.h"

#include "app/about_view_model.h"
#include "app/acknowledgements_view_model.h"
#include "core/logger.h"

namespace korvane::app {

namespace {

QUrl appView(const char* file) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Korvane/App/") + QLatin1String(file));
}

void add(ViewRegistry& registry, ViewEntry entry) {
    if (auto added = registry.add(std::move(entry)); !added) {
        Logger("app", "views").error("{}", added.error().message);
    }
}

}  // namespace

AboutEnvironment aboutEnvironment(const ViewServices& services) {
    return AboutEnvironment{services.mainQueue, services.pasteboard, services.workspace,
                            services.hostInfo};
}

void registerAboutViews(ViewRegistry& registry) {
    add(registry, {"AboutWindow", appView("AboutWindow.qml"),
                   [](const ViewServices& services) -> std::unique_ptr<QObject> {
                       return std::make_unique<AboutViewModel>(aboutEnvironment(services));
                   },
                   QSize(400, 688)});
    add(registry, {"AcknowledgementsSheet", appView("AcknowledgementsSheet.qml"),
                   [](const ViewServices& services) -> std::unique_ptr<QObject> {
                       return std::make_unique<AcknowledgementsViewModel>(
                           aboutEnvironment(services), [] {});
                   },
                   QSize(460, 540)});
    // The sheet's second page: the licence text of one component.
    add(registry, {"AcknowledgementsLicense", appView("AcknowledgementsSheet.qml"),
                   [](const ViewServices& services) -> std::unique_ptr<QObject> {
                       auto sheet = std::make_unique<AcknowledgementsViewModel>(
                           aboutEnvironment(services), [] {});
                       sheet->viewLicense(static_cast<int>(BundledLicense::qt));
                       return sheet;
                   },
                   QSize(460, 540)});
}

}  // namespace korvane::app
