#pragma once

// The settings window in the view registry.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "SettingsWindowView", the settings window on its Calendar pane; "-searchRecording" and
// "-searchPageTerm", a search whose first result (the General pane, the Dictation pane's Cleanup
// page) is shown; and "-noResults", a search that finds nothing.
void registerSettingsWindowViews(ViewRegistry& registry);

}  // namespace korvane::app
