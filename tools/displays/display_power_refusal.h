#pragma once

// DisplayPowerRefusal: why a display may not be taken off the desktop: it is the only one left on,
// or this desktop cannot switch a single display at all. With its text for the user. Plain values,
// any thread.

#include <optional>
#include <string>
#include <vector>

#include "tools/displays/display_entry.h"

namespace korvane {

enum class DisplayPowerRefusal { lastDisplay, unavailable };

// `unavailable` when displays cannot be switched here; else `lastDisplay` when every other
// display of `all` is off or mirrors `display` (a mirror shows nothing of its own); else none.
std::optional<DisplayPowerRefusal> displayPowerRefusal(const DisplayEntry& display,
                                                       const std::vector<DisplayEntry>& all,
                                                       bool canSwitch);

// "The only display that's on can't be turned off." / "This desktop can't turn a display off."
std::string displayPowerRefusalMessage(DisplayPowerRefusal refusal);

}  // namespace korvane
