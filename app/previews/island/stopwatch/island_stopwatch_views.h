#pragma once

// The island's stopwatch button and strip badge in the view registry.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "IslandStopwatchButton-<standing>" (the open island's tools with the stopwatch off, running
// for 65 seconds and paused after 3725.4 seconds) and "IslandStopwatchStrip-<standing>" (the
// compact strip with the stopwatch running and paused).
void registerIslandStopwatchViews(ViewRegistry& registry);

}  // namespace korvane::app
