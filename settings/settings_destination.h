#pragma once

// SettingsDestination: a place in the settings window: a pane and, inside it, at most one page
// to push (none: the pane's root). Plain value, any thread.

#include <optional>

#include "settings/window/settings_page.h"
#include "settings/window/settings_pane.h"

namespace korvane {

struct SettingsDestination {
    SettingsPane pane = SettingsPane::general;
    std::optional<SettingsPage> page;

    bool operator==(const SettingsDestination&) const = default;
};

}  // namespace korvane
