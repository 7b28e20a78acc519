#pragma once

// The Assistant settings pane in the view registry.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "AssistantSettingsView-ready" (every mode's engine usable, with templates, guests, devices
// and languages), "AssistantSettingsView-needsSetup" (a mode on a remote engine that is gone,
// the on-device model not downloaded, no templates) and "AssistantSettingsView-refused" (ready,
// after a background the settings could not hold, the reason under the meeting setup).
void registerAssistantSettingsViews(ViewRegistry& registry);

}  // namespace korvane::app
