#pragma once

// Where a dragged Home tile belongs while the editor follows the pointer: every page position the
// tile could take is packed as the Home grid packs it, and the one whose tile centre lies nearest
// the dragged tile's centre wins; a candidate within 0.5 (squared points) of the best keeps the
// tile where it is, so that the order does not flicker between two equal places. Pure; any thread.

#include <span>

#include "core/geometry.h"
#include "settings/island/island_home_widgets.h"

namespace korvane {

// The page position for the tile now at `from` among `sizes` (the page's sizes in order), its
// centre at `centre`, in a grid of `columns` columns `cellWidth` wide. `from` itself when no other
// place is nearer, or when `from` is not a position of `sizes`.
int islandHomeNearestPosition(std::span<const IslandWidgetSize> sizes, int from, Point centre,
                              int columns, double cellWidth);

}  // namespace korvane
