#pragma once

// The island's strip marks in the view registry: "IslandMarks". Each peek is pictured with its
// own content, where its tool's pictures are made.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

void registerIslandStripViews(ViewRegistry& registry);

}  // namespace korvane::app
