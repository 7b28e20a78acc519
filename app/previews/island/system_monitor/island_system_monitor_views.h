#pragma once

// The island's System page in the view registry: while it measures, and with a snapshot of a
// machine of few cores without fans and of one with many cores and fans.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "IslandSystemMonitorPage-measuring", "-few-cores" and "-many-cores".
void registerIslandSystemMonitorViews(ViewRegistry& registry);

}  // namespace korvane::app
