#pragma once

// The island's Displays page in the view registry: two displays side by side with a mirror of
// the first, one of them dimmed, and a desktop without displays.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "IslandDisplaysPage-two-displays" and "IslandDisplaysPage-none".
void registerIslandDisplaysViews(ViewRegistry& registry);

}  // namespace korvane::app
