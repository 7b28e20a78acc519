#include "app/previews/island/displays/island_displays_views.h"

#include <QObject>
#include <QUrl>
#include <chrono>
#include <memory>

#include "core/logger.h"
#include "core/scheduling/manual_scheduler.h"
#include "island/views/displays/island_displays_page_model.h"
#include "island/views/island_actions_object.h"
#include "platform/platform_ports.h"
#include "platform/sim/display/ddc_monitors_sim.h"
#include "platform/sim/display/display_outputs_sim.h"
#include "platform/sim/display/night_light_sim.h"
#include "platform/sim/display/screens_sim.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "tools/displays/controlling_displays_service.h"

namespace korvane::app {
namespace {

platform::DisplayOutput previewOutput(std::uint32_t id, std::string name, int x, int width,
                                      int height) {
    platform::DisplayOutput output;
    output.id = id;
    output.uuid = "edid-" + std::to_string(id);
    output.name = std::move(name);
    output.x = x;
    output.width = width;
    output.height = height;
    output.isInUse = true;
    output.isPrimary = x == 0;
    output.isBuiltIn = id == 1;
    return output;
}

// Which displays a preview shows.
enum class DisplaysPreviewKind { three, none, turnedOff, monitorOverDdc };

// What the page reads of the island content's view model: the page model over a display service
// of the preview's own displays.
class IslandDisplaysPreview : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* displays READ displays CONSTANT)

public:
    // The display service's clock starts at the wall clock's now, which the cards count a
    // question's seconds down on.
    explicit IslandDisplaysPreview(DisplaysPreviewKind kind)
        : queue_(
              std::chrono::time_point_cast<WallTime::duration>(std::chrono::system_clock::now())) {
        if (kind == DisplaysPreviewKind::three) {
            auto mirror = previewOutput(3, "HDMI-1", 0, 1920, 1200);
            mirror.mirrors = 1;
            mirror.isPrimary = false;
            outputs_.displays = {previewOutput(1, "Built-in Display", 0, 1920, 1200),
                                 previewOutput(2, "DELL U2720Q", 1920, 3840, 2160), mirror};
        } else if (kind == DisplaysPreviewKind::turnedOff) {
            outputs_.displays = {previewOutput(1, "Built-in Display", 0, 1920, 1200),
                                 previewOutput(2, "DELL U2720Q", 1920, 3840, 2160),
                                 previewOutput(4, "LG HDR 4K", 5760, 3840, 2160)};
        } else if (kind == DisplaysPreviewKind::monitorOverDdc) {
            // The DELL answers DDC/CI with its own level; the LG does not and is dimmed.
            auto dell = previewOutput(2, "DELL U2720Q", 1920, 3840, 2160);
            dell.connector = "DP-1";
            auto lg = previewOutput(4, "LG HDR 4K", 5760, 3840, 2160);
            lg.connector = "HDMI-1";
            outputs_.displays = {previewOutput(1, "Built-in Display", 0, 1920, 1200), dell, lg};
            ddc_.monitors["DP-1"].answers = platform::DdcReading{70, 100};
        }
        // The pointer on the built-in display, so that turning it off asks whether it stays off.
        screens_.setPointerLocation(platform::ScreenPoint{400, 300});
        service_.start();
        queue_.runPending();  // the monitors' DDC answers
        if (kind == DisplaysPreviewKind::monitorOverDdc)
            service_.setBrightness(0.4, 4);
        if (kind == DisplaysPreviewKind::three)
            service_.setBrightness(0.6, 2);
        if (kind == DisplaysPreviewKind::turnedOff) {
            service_.turnOff(4);
            service_.turnOff(1);
            service_.setBrightness(0.35, 2);
        }
        // The program's own night light, switched on this evening.
        if (kind == DisplaysPreviewKind::three)
            service_.setNightShift(true);
        page_ = std::make_unique<IslandDisplaysPageModel>(
            service_, actions_, [] { return std::string("en_US"); }, &queue_.clock());
    }

    QObject* displays() const { return page_.get(); }

private:
    platform::DisplayOutputsSim outputs_;
    ManualScheduler queue_;
    platform::DefaultsDomainSim defaults_{"displays-preview"};
    platform::ScreensSim screens_;
    platform::DdcMonitorsSim ddc_{queue_};
    platform::NightLightSim nightLight_;
    ControllingDisplaysService service_{
        outputs_, nullptr,
        DisplayPowerEnvironment{.mainQueue = &queue_, .defaults = &defaults_, .screens = &screens_},
        &ddc_, &nightLight_};
    IslandActionsObject actions_;
    std::unique_ptr<IslandDisplaysPageModel> page_;
};

}  // namespace

void registerIslandDisplaysViews(ViewRegistry& registry) {
    for (const auto& [name, kind] :
         {std::pair{"two-displays", DisplaysPreviewKind::three},
          std::pair{"none", DisplaysPreviewKind::none},
          std::pair{"turned-off", DisplaysPreviewKind::turnedOff},
          std::pair{"monitor-over-ddc", DisplaysPreviewKind::monitorOverDdc}}) {
        auto added = registry.add(
            {std::string("IslandDisplaysPage-") + name,
             QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandDisplaysPagePreview.qml")),
             [kind = kind](const platform::PlatformPorts&) -> std::unique_ptr<QObject> {
                 return std::make_unique<IslandDisplaysPreview>(kind);
             },
             QSize(804, 216)});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
}

}  // namespace korvane::app

#include "island_displays_views.moc"
