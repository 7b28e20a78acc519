#pragma once

// Where the Apps page's tile menu stands: a card 230 points wide, 6 points right of its tile, or
// 6 points left of it where the page has no room on the right (never past the page's left edge);
// its top level with the tile's, but lifted so that it ends at most 14 points below the page's
// bottom, and never above the page's top. Pure; any thread.

#include "core/geometry.h"

namespace korvane {

struct IslandAppMenuPlacement {
    static constexpr double kWidth = 230;
    static constexpr double kGap = 6;
    static constexpr double kOverhang = 14;

    double x = 0;
    double y = 0;

    // `tile` in the page's coordinates (y down); the page is `width` x `height`; the card is
    // `cardHeight` high.
    static IslandAppMenuPlacement place(double width, double height, const Rect& tile,
                                        double cardHeight);

    bool operator==(const IslandAppMenuPlacement&) const = default;
};

}  // namespace korvane
