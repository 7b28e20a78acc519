#include "island/views/apps/island_app_menu_placement.h"

#include <algorithm>

namespace korvane {

IslandAppMenuPlacement IslandAppMenuPlacement::place(double width, double height, const Rect& tile,
                                                     double cardHeight) {
    IslandAppMenuPlacement card;
    const double right = tile.maxX() + kGap;
    card.x = right + kWidth <= width ? right : std::max(tile.minX() - kGap - kWidth, 0.0);
    card.y = std::min(std::max(height + kOverhang - cardHeight, 0.0), std::max(tile.minY(), 0.0));
    return card;
}

}  // namespace korvane
