#include "app/about_views.h"

#include "app/about_view_model.h"
#include "app/acknowledgements_view_model.h"
#include "core/logger.h"
#include "platform/platform_ports.h"

namespace korvane::app {

namespace {

QUrl appView(const char* file) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Korvane/App/") + QLatin1String(file));
}

void addAboutView(ViewRegistry& registry, ViewEntry entry) {
    if (auto added = registry.add(std::move(entry)); !added) {
        Logger("app", "views").error("{}", added.error().message);
    }
}

}  // namespace

AboutEnvironment aboutEnvironment(const platform::PlatformPorts& ports) {
    return AboutEnvironment{ports.mainQueue, ports.pasteboard, ports.workspace, ports.hostInfo};
}

void registerAboutViews(ViewRegistry& registry) {
    addAboutView(registry, {"AboutWindow", appView("AboutWindow.qml"),
                            [](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
                                return std::make_unique<AboutViewModel>(aboutEnvironment(ports));
                            },
                            {}});
    addAboutView(registry, {"AcknowledgementsSheet", appView("AcknowledgementsSheet.qml"),
                            [](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
                                return std::make_unique<AcknowledgementsViewModel>(
                                    aboutEnvironment(ports), [] {});
                            },
                            QSize(460, 540)});
    // The sheet's second page: the licence text of one component.
    addAboutView(registry, {"AcknowledgementsLicense", appView("AcknowledgementsSheet.qml"),
                            [](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
                                auto sheet = std::make_unique<AcknowledgementsViewModel>(
                                    aboutEnvironment(ports), [] {});
                                sheet->viewLicense(static_cast<int>(BundledLicense::qt));
                                return sheet;
                            },
                            QSize(460, 540)});
}

}  // namespace korvane::app
