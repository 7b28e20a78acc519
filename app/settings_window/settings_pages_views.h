#pragma once

// The statistics page and the shortcut settings in the view registry.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "SelectedTextSettingsView", "StatsSettingsView-<empty|active>", "ShortcutSettingsView" (with its panel group open as
// "-panelGroup") and "ShortcutEditor-<state>": the editor of a well for a free key combination, a
// reserved one, one without a modifier, a double tap, a hold on either side, a capture under way
// and an assistant panel shortcut.
void registerSettingsPagesViews(ViewRegistry& registry);

}  // namespace korvane::app
