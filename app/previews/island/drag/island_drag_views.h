#pragma once

// The island's drag source in the view registry: "IslandDragSource", a card to drag from and the
// pictures a drag of one item and of three shows.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

void registerIslandDragViews(ViewRegistry& registry);

}  // namespace korvane::app
