#include "island/views/colors/island_color_card_placement.h"

#include <algorithm>

namespace korvane {

IslandColorCardPlacement IslandColorCardPlacement::place(double width, double height,
                                                         const Rect& button, bool islandAtTop) {
    IslandColorCardPlacement card;
    card.x = std::min(std::max(button.midX() - kWidth / 2, 0.0), std::max(width - kWidth, 0.0));
    card.pointsUp = islandAtTop;
    double natural = 0;
    if (islandAtTop) {
        natural = button.maxY() + kGap;
        card.y = std::min(std::max(height + kOverhang - kHeight, 0.0), std::max(natural, 0.0));
    } else {
        // Written as a minimum and a maximum rather than a clamp: on a content lower than the
        // card the two limits cross, and the lower one wins.
        natural = button.minY() - kGap - kHeight;
        card.y =
            std::max(std::min(natural, height - kHeight), std::min(height - kHeight, -kOverhang));
    }
    card.pointerX = button.midX() - card.x;
    card.showsPointer = card.y == natural;
    return card;
}

}  // namespace korvane
