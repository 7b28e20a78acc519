#pragma once

// SettingsDestination: a place in the settings window: a pane and, inside it, at most one page
// to push (none: the pane's root), and the field of that page the window was opened to fill,
// which takes the keyboard as the window opens there. Plain value, any thread.

#include <optional>
#include <string>

#include "settings/window/settings_page.h"
#include "settings/window/settings_pane.h"

namespace korvane {

struct SettingsDestination {
    SettingsPane pane = SettingsPane::general;
    std::optional<SettingsPage> page;
    // The field by the id of its row; empty: the keyboard goes where the window puts it.
    std::string field{};

    bool operator==(const SettingsDestination&) const = default;
};

}  // namespace korvane
