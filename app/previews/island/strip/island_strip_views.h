#pragma once

// The island's strip and peeks in the view registry: "IslandPeekStack-<peek>" (each peek kind's
// strip and card) and "IslandMarks".

#include "app/view_registry/view_registry.h"

namespace korvane::app {

void registerIslandStripViews(ViewRegistry& registry);

}  // namespace korvane::app
