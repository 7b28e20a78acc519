#pragma once

// The screen-cleaning panel in the view registry.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "ScreenCleaningView" (the guide at the start of a run), "ScreenCleaningViewHoldingEscape"
// and "ScreenCleaningViewLetGoEarly".
void registerScreenCleaningViews(ViewRegistry& registry);

}  // namespace korvane::app
