#pragma once

// The island's Home page and its editor in the view registry.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "IslandHomePage-<state>": the grid of the first-run widgets (full, and narrow), with a
// running stopwatch and every other tool as it starts, Home with no widget, the editor (as it
// opens, with the reset asking, while a tile is dragged, and dragged over the shelf), the editor
// with every widget on Home, and the live widgets in their other states (a paused stopwatch, a
// running countdown, keep-awake until stopped, the keyboard locked for 45 s more).
void registerIslandHomeViews(ViewRegistry& registry);

}  // namespace korvane::app
