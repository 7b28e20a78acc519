#pragma once

// Where a freely placed island stands on a display: the stored anchor (the island's top centre)
// when it lies on the display, else a default one under the housing, held inside the display's
// limits so that the open island keeps 24 points to the side edges and 6 points to the menu bar
// and the dock. Pure; any thread.

#include <optional>

#include "core/geometry.h"

namespace korvane {

struct IslandDisplay;

// The anchor in effect on `display` for the `stored` free anchor. `islandHeight` is the height of
// the island below its top edge that must stay above the dock: 0 when the metrics are made, the
// island's current height when the island on show is kept on screen.
Point islandFreeAnchor(const IslandDisplay& display, std::optional<Point> stored,
                       double islandHeight = 0);

}  // namespace korvane
