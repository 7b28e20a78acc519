#pragma once

// The island's shared controls in the view registry: "IslandButtonStyle" (every kind in every
// state, and surfaces), "IslandSmallControls" (the small controls, the copy button idle and just
// after a copy) and "IslandCard".

#include "app/view_registry/view_registry.h"

namespace korvane::app {

void registerIslandControlsViews(ViewRegistry& registry);

}  // namespace korvane::app
