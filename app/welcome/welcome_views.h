#pragma once

// The welcome window of the first start in the view registry.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "WelcomeWindow", over settings of its own with the default dictation shortcut.
void registerWelcomeViews(ViewRegistry& registry);

}  // namespace korvane::app
