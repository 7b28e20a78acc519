#include "app/previews/island/system_monitor/island_system_monitor_views.h"

#include <QObject>
#include <QUrl>
#include <memory>

#include "app/previews/island/system_monitor/sample_system_readings.h"
#include "app/previews/preview_app_icon.h"
#include "app/view_registry/preview_links.h"
#include "core/logger.h"
#include "island/views/system_monitor/island_system_monitor_page_model.h"
#include "platform/platform_ports.h"
#include "tools/apps/app_launcher_environment.h"
#include "tools/system_monitor/system_monitor_service.h"

namespace korvane::app {
namespace {

// A monitor that shows the snapshot and history it was given and reads nothing.
class PreviewSystemMonitor final : public SystemMonitorService {
public:
    Subscription monitor() override { return {}; }
    // The sample machine's applications, with the icons this computer has for them.
    std::string icon(const std::string& bundleURL) override {
        return previewMonitorAppIcon(bundleURL);
    }
};

// What the page reads of the island content's view model: the page model over the preview.
class IslandSystemMonitorPreview : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* systemMonitor READ systemMonitor CONSTANT)

public:
    IslandSystemMonitorPreview(const platform::PlatformPorts& ports, SampleMachine machine) {
        if (machine != SampleMachine::measuring) {
            service_.snapshot.set(sampleSystemSnapshot(machine, ports.mainQueue.clock().now()));
            service_.history.set(sampleSystemHistory(machine));
        }
        page_ = std::make_unique<IslandSystemMonitorPageModel>(service_, ports.mainQueue.clock());
        if (machine != SampleMachine::measuring) {
            // A desktop with GNOME's process monitor, whose opening leaves the view.
            auto* links = new PreviewLinks(this);
            launcher_.locate = [](const LauncherApp& app) -> std::optional<std::string> {
                if (app.bundleID == "org.gnome.SystemMonitor")
                    return "/usr/share/applications/org.gnome.SystemMonitor.desktop";
                return std::nullopt;
            };
            launcher_.describe = [](const std::string& file) -> std::optional<InstalledApp> {
                return InstalledApp{file, "org.gnome.SystemMonitor", "System Monitor"};
            };
            launcher_.open = links->link<const std::string&, std::function<void(bool)>>();
            page_->findProcessMonitorThrough(launcher_);
        }
    }

    QObject* systemMonitor() const { return page_.get(); }

private:
    PreviewSystemMonitor service_;
    AppLauncherEnvironment launcher_;
    std::unique_ptr<IslandSystemMonitorPageModel> page_;
};

}  // namespace

void registerIslandSystemMonitorViews(ViewRegistry& registry) {
    const std::pair<const char*, SampleMachine> machines[] = {
        {"measuring", SampleMachine::measuring},
        {"few-cores", SampleMachine::fewCores},
        {"many-cores", SampleMachine::manyCores},
    };
    for (const auto& [name, machine] : machines) {
        auto added = registry.add(
            {std::string("IslandSystemMonitorPage-") + name,
             QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandSystemMonitorPagePreview.qml")),
             [machine = machine](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
                 return std::make_unique<IslandSystemMonitorPreview>(ports, machine);
             },
             QSize(804, 216)});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
}

}  // namespace korvane::app

#include "island_system_monitor_views.moc"
