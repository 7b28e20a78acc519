#include "app/previews/island/system_monitor/island_system_monitor_views.h"

#include <QObject>
#include <QUrl>
#include <cmath>
#include <memory>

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
};

enum class Machine { measuring, fewCores, manyCores };

SystemSnapshot previewSnapshot(Machine machine, WallTime now) {
    SystemSnapshot snapshot;
    const std::size_t cores = machine == Machine::manyCores ? 64 : 8;
    CPULoad load;
    for (std::size_t i = 0; i < cores; ++i) {
        load.cores.push_back(0.08 + 0.8 * std::fabs(std::sin(static_cast<double>(i) * 1.7)));
        load.kinds.push_back(machine == Machine::manyCores && i < 16 ? CPUCoreKind::efficiency
                             : machine == Machine::manyCores         ? CPUCoreKind::performance
                                                                     : CPUCoreKind::unknown);
    }
    load.total = 0.34;
    load.user = 0.24;
    load.system = 0.10;
    snapshot.cpu = load;
    snapshot.thermal = machine == Machine::manyCores ? ThermalLevel::fair : ThermalLevel::nominal;
    snapshot.memory = MemoryUsage{.physical = 16ull << 30,
                                  .app = 6ull << 30,
                                  .wired = 2ull << 30,
                                  .compressed = 1ull << 29,
                                  .cached = 5ull << 30,
                                  .swapUsed = 300ull << 20,
                                  .pressure = platform::MemoryPressure::normal};
    snapshot.network = TransferRate{1'234'567, 84'000};
    snapshot.disk = TransferRate{2'400'000, 640'000};
    snapshot.storage = StorageSpace{
        512'000'000'000, machine == Machine::manyCores ? 18'000'000'000 : 201'000'000'000};
    if (machine == Machine::manyCores) {
        snapshot.gpu = 0.42;
        snapshot.power = 48.5;
        snapshot.fans = {FanReading{1850, 1200, 5200}, FanReading{.rpm = 60}};
    }
    snapshot.apps = {
        AppUsage{.id = "2210-88",
                 .name = "Firefox",
                 .bundleURL = std::string("firefox.desktop"),
                 .kind = AppUsage::Kind::app,
                 .cpu = 48.2,
                 .memory = 1900ull << 20,
                 .processCount = 9},
        AppUsage{.id = "3100-90",
                 .name = "Mousepad",
                 .bundleURL = std::string("mousepad.desktop"),
                 .kind = AppUsage::Kind::app,
                 .cpu = 3.1,
                 .memory = 80ull << 20,
                 .processCount = 1},
        AppUsage{.id = "process:python3",
                 .name = "python3",
                 .cpu = 22.6,
                 .memory = 640ull << 20,
                 .processCount = 3,
                 .instances = 3},
        AppUsage{.id = "process:xterm",
                 .name = "xterm",
                 .cpu = 0.4,
                 .memory = 12ull << 20,
                 .processCount = 2},
    };
    snapshot.systemProcessesCPU = 12.5;
    snapshot.bootTime = now - std::chrono::hours(27) - std::chrono::minutes(14);
    return snapshot;
}

SystemHistory previewHistory(Machine machine) {
    SystemHistory history;
    for (int i = 0; i <= 45; ++i) {
        const double t = 1000 + i * 2;
        SystemHistory::Point point{.time = t};
        point.cpu = 0.25 + 0.15 * std::sin(i / 4.0);
        point.received = 600'000 + 500'000 * std::sin(i / 3.0);
        point.sent = 70'000 + 30'000 * std::cos(i / 5.0);
        if (machine == Machine::manyCores)
            point.power = 40 + 10 * std::sin(i / 6.0);
        history.append(point);
    }
    return history;
}

// What the page reads of the island content's view model: the page model over the preview.
class IslandSystemMonitorPreview : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* systemMonitor READ systemMonitor CONSTANT)

public:
    IslandSystemMonitorPreview(const platform::PlatformPorts& ports, Machine machine) {
        if (machine != Machine::measuring) {
            service_.snapshot.set(previewSnapshot(machine, ports.mainQueue.clock().now()));
            service_.history.set(previewHistory(machine));
        }
        page_ = std::make_unique<IslandSystemMonitorPageModel>(service_, ports.mainQueue.clock());
        if (machine != Machine::measuring) {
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
    const std::pair<const char*, Machine> machines[] = {
        {"measuring", Machine::measuring},
        {"few-cores", Machine::fewCores},
        {"many-cores", Machine::manyCores},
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
