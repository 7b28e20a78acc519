#pragma once

// allViews(): the registry of every view of the program. Each folder with views has one
// registration function, called from here, so the smoke test and the screenshot tool see them all.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

ViewRegistry allViews();

}  // namespace korvane::app
