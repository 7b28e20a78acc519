#pragma once

// The General settings page in the view registry.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "GeneralSettingsView-<state>": a first start (nothing read or granted, not starting at
// login) and a set-up desktop (starting at login, the microphone and shortcuts granted, the
// calendar refused).
void registerGeneralSettingsViews(ViewRegistry& registry);

}  // namespace korvane::app
