#pragma once

// The island's Weather page in the view registry: a fresh reading of the current location with
// an alert, the coming hour's rain and its minute chart, rain likely later and the plain title;
// a fixed town in another time zone; a stale reading whose refresh failed; the statuses that
// tell a problem; and the empty state for each status.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "IslandWeatherPage-<state>".
void registerIslandWeatherViews(ViewRegistry& registry);

}  // namespace korvane::app
