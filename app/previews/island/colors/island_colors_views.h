#pragma once

// The island's Colours page in the view registry, in each of its states.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "IslandColorsPage-" with "empty", "history" (a colour copied, one pinned), "wide" (a
// colour in hand outside sRGB, the copy format OKLCH) and "clearing" (the confirmation asked), and
// the result of a pick, "IslandColorResult-picked" and "-copied" (copied as HEX).
void registerIslandColorsViews(ViewRegistry& registry);

}  // namespace korvane::app
