#pragma once

// SettingsDestination: a place in the settings window: a pane and, inside it, a page by name
// (none: the pane's root). Plain value, any thread.

#include <optional>
#include <string>

#include "settings/settings_router.h"

namespace korvane {

struct SettingsDestination {
    SettingsPane pane = SettingsPane::general;
    std::optional<std::string> page;

    bool operator==(const SettingsDestination&) const = default;
};

}  // namespace korvane
