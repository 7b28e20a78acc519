#include "island/views/floating/island_floating_layer_object.h"

#include "island/presentation/outline/island_floating_layer.h"

namespace korvane {

IslandFloatingLayerObject::IslandFloatingLayerObject(IslandFloatingLayer& layer, QObject* parent)
    : QObject(parent),
      layer_(layer),
      watch_(layer.cutouts.subscribe([this](const IslandCutoutPath&) { emit cutoutsChanged(); })) {}

IslandFloatingLayerObject::IslandFloatingLayerObject(std::unique_ptr<IslandFloatingLayer> layer)
    : IslandFloatingLayerObject(*layer) {
    ownLayer_ = std::move(layer);
}

std::unique_ptr<IslandFloatingLayerObject> IslandFloatingLayerObject::owning(Executor& mainQueue) {
    return std::unique_ptr<IslandFloatingLayerObject>(
        new IslandFloatingLayerObject(std::make_unique<IslandFloatingLayer>(mainQueue)));
}

IslandFloatingLayerObject::~IslandFloatingLayerObject() = default;

const IslandCutoutPath& IslandFloatingLayerObject::cutouts() const {
    return layer_.cutouts.get();
}

void IslandFloatingLayerObject::update(const IslandFloatingMeasure& measure) {
    layer_.update(measure);
}

}  // namespace korvane

#include "moc_island_floating_layer_object.cpp"
