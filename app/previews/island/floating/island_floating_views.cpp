#include "app/previews/island/floating/island_floating_views.h"

#include <QUrl>
#include <memory>

#include "app/previews/island/immediate_executor.h"
#include "app/previews/island/island_view_pictures.h"
#include "island/views/floating/island_floating_layer_object.h"

namespace korvane::app {
namespace {

// The layer publishes its cut-outs at once, while the view is first laid out.
std::unique_ptr<QObject> floatingLayerOfItsOwn(const platform::PlatformPorts&) {
    static ImmediateExecutor immediate;
    return IslandFloatingLayerObject::owning(immediate);
}

}  // namespace

void registerIslandFloatingViews(ViewRegistry& registry) {
    addIslandView(registry, {"IslandFloatingCutouts",
                             islandViewSource("IslandFloatingCutoutsPreview.qml"),
                             floatingLayerOfItsOwn,
                             {}});
}

}  // namespace korvane::app
