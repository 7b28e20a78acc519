#include "app/previews/island/island_displays_views.h"

#include <QObject>
#include <QUrl>
#include <memory>

#include "core/logger.h"
#include "island/views/displays/island_displays_page_model.h"
#include "island/views/island_actions_object.h"
#include "platform/platform_ports.h"
#include "platform/sim/display/display_outputs_sim.h"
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

// What the page reads of the island content's view model: the page model over a display service
// of the preview's own displays.
class IslandDisplaysPreview : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* displays READ displays CONSTANT)

public:
    explicit IslandDisplaysPreview(bool withDisplays) {
        if (withDisplays) {
            auto mirror = previewOutput(3, "HDMI-1", 0, 1920, 1200);
            mirror.mirrors = 1;
            mirror.isPrimary = false;
            outputs_.displays = {previewOutput(1, "Built-in Display", 0, 1920, 1200),
                                 previewOutput(2, "DELL U2720Q", 1920, 3840, 2160), mirror};
        }
        service_.start();
        if (withDisplays)
            service_.setBrightness(0.6, 2);
        page_ = std::make_unique<IslandDisplaysPageModel>(service_, actions_,
                                                          [] { return std::string("en_US"); });
    }

    QObject* displays() const { return page_.get(); }

private:
    platform::DisplayOutputsSim outputs_;
    ControllingDisplaysService service_{outputs_};
    IslandActionsObject actions_;
    std::unique_ptr<IslandDisplaysPageModel> page_;
};

}  // namespace

void registerIslandDisplaysViews(ViewRegistry& registry) {
    for (const auto& [name, withDisplays] :
         {std::pair{"two-displays", true}, std::pair{"none", false}}) {
        auto added = registry.add(
            {std::string("IslandDisplaysPage-") + name,
             QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandDisplaysPagePreview.qml")),
             [withDisplays =
                  withDisplays](const platform::PlatformPorts&) -> std::unique_ptr<QObject> {
                 return std::make_unique<IslandDisplaysPreview>(withDisplays);
             },
             QSize(804, 216)});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
}

}  // namespace korvane::app

#include "island_displays_views.moc"
