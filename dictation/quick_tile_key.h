#pragma once

// QuickTileKey: a stored shortcut as the key caps of a quick control show it, in the look of
// every window's key caps (KeycapView): the shortcut's caps ("Right Ctrl", "Hold"; "Ctrl", "Alt",
// "D"), and the running text assistive tools read ("Right Ctrl Hold", "Ctrl+Alt+D"); without a
// shortcut no caps, read as "None". Plain value, any thread.

#include <optional>
#include <string>
#include <vector>

#include "settings/shortcuts/shortcut.h"

namespace korvane {

struct QuickTileKey {
    std::vector<std::string> caps;
    std::string spoken;

    bool operator==(const QuickTileKey&) const = default;

    // The key caps of `shortcut`; none (read as "None" in the interface language) without one.
    // Never fails.
    static QuickTileKey of(const std::optional<Shortcut>& shortcut);
};

}  // namespace korvane
