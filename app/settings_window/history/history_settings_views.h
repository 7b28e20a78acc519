#pragma once

// The History settings pane in the view registry.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "HistorySettingsView-<state>": the pane asking "Delete older sessions now?", and the pane
// over a few saved sessions.
void registerHistorySettingsViews(ViewRegistry& registry);

}  // namespace korvane::app
