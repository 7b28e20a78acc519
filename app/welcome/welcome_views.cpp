#include "app/welcome/welcome_views.h"

#include <QObject>
#include <memory>

#include "app/view_registry/preview_links.h"
#include "app/welcome/welcome_view_model.h"
#include "core/logger.h"
#include "platform/platform_ports.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "settings/app_settings.h"

namespace korvane::app {
namespace {

// The settings a previewed window reads, owned by the view model as its QObject child.
class WelcomePreview : public QObject {
public:
    explicit WelcomePreview(const platform::PlatformPorts& ports)
        : settings(defaults.standard(),
                   AppSettingsPlatform{defaults, ports.paths, ports.mainQueue}) {}

    platform::DefaultsStoreSim defaults;
    AppSettings settings;
};

}  // namespace

void registerWelcomeViews(ViewRegistry& registry) {
    auto added = registry.add(
        {"WelcomeWindow", QUrl(QStringLiteral("qrc:/qt/qml/Korvane/App/WelcomeWindow.qml")),
         [](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
             auto preview = std::make_unique<WelcomePreview>(ports);
             auto* links = new PreviewLinks(preview.get());
             auto viewModel = std::make_unique<WelcomeViewModel>(preview->settings, links->link());
             preview.release()->setParent(viewModel.get());
             return viewModel;
         },
         {}});
    if (!added)
        Logger("app", "views").error("{}", added.error().message);
}

}  // namespace korvane::app
