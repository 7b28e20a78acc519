#include "island/layout/buttons/island_pop_out.h"

#include <algorithm>

namespace korvane {
namespace {

// The gap between the button and the card.
constexpr double kPopOutGap = 8;
// How far the card may reach beyond the area on the side away from the edge.
constexpr double kPopOutOverhang = 14;

}  // namespace

IslandPopOutPlacement placeIslandPopOut(Rect anchor, Size area, Size popOut, IslandEdge edge,
                                        std::optional<Rect> clearOf) {
    IslandPopOutPlacement placement;
    placement.x = std::min(std::max(area.width - popOut.width, 0.0),
                           std::max(anchor.midX() - popOut.width / 2, 0.0));
    // Whether a card whose top is at `y` covers some of the band to keep clear.
    const auto covers = [&](double y) {
        return clearOf && y < clearOf->maxY() && y + popOut.height > clearOf->minY();
    };
    double natural = 0;
    if (edge != IslandEdge::bottom) {
        natural = anchor.maxY() + kPopOutGap;
        const double wanted = covers(natural) ? clearOf->maxY() + kPopOutGap : natural;
        placement.y = std::min(std::max(wanted, 0.0),
                               std::max(area.height + kPopOutOverhang - popOut.height, 0.0));
        placement.pointsUp = true;
    } else {
        natural = anchor.minY() - kPopOutGap - popOut.height;
        const double wanted =
            covers(natural) ? clearOf->minY() - kPopOutGap - popOut.height : natural;
        const double highest = area.height - popOut.height;
        placement.y = std::max(std::min(wanted, highest), std::min(highest, -kPopOutOverhang));
        placement.pointsUp = false;
    }
    placement.pointerX = anchor.midX() - placement.x;
    placement.showsPointer = placement.y == natural;
    return placement;
}

}  // namespace korvane
