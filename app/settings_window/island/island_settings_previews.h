#pragma once

// The island pane's root and pages in the view registry: "IslandSettingsView-<top|bottom|free>"
// and "IslandSettingsPage-<page>-<state>", each over settings and services of its own.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

void registerIslandSettingsViews(ViewRegistry& registry);

}  // namespace korvane::app
