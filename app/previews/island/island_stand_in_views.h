#pragma once

// The drawn ridud's pictures with the strips it carries itself:
// "IslandStandInRidudView-ridud-<strip>" for a running timer and stopwatch, a screenshot's
// countdown, a file arriving, a screen recording, a meeting soon and the listening assistant.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

void registerIslandStandInViews(ViewRegistry& registry);

}  // namespace korvane::app
