#pragma once

// The desktop windows' shared controls in the view registry.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "DesktopControls": the scroll area with its bars, a list's scroll indicator, progress bars
// and the symbol button, each in its looks.
void registerDesktopControlsViews(ViewRegistry& registry);

}  // namespace korvane::app
