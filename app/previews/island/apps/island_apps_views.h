#pragma once

// The island's Apps page in the view registry: the grid (with a running and a missing app), a
// tile's menu, a tile dragged, the empty card with and without the dock's apps, and the picker
// while it looks, with its sections, while searching, with nothing found and with the keyboard
// held by another program.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "IslandAppsPage-" with "grid", "menu", "drag", "empty", "empty-dock", "picker-looking",
// "picker", "picker-search", "picker-none" and "picker-refused".
void registerIslandAppsViews(ViewRegistry& registry);

}  // namespace korvane::app
