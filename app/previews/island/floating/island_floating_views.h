#pragma once

// The island's floating layer in the view registry: "IslandFloatingCutouts", a surface over the
// page with the segmented bar and a panel card showing through.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

void registerIslandFloatingViews(ViewRegistry& registry);

}  // namespace korvane::app
