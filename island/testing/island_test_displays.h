#pragma once

// Island displays the island's tests place a free island on, in the island's coordinates
// (points, origin bottom left, y up). Test code only.

#include "island/presentation/island_display.h"

namespace korvane::testing {

// 1512 x 982 with a 185-wide camera housing at x 663, a 37-point menu bar and a 70-point dock:
// free anchors run from x 434 to 1078 (the open island is 820 wide) and from y 76 to 939.
inline IslandDisplay builtInIslandDisplay() {
    IslandDisplay display;
    display.frame = {0, 0, 1512, 982};
    display.ridud = Rect{663, 950, 185, 32};
    display.menuBarHeight = 37;
    display.dockHeight = 70;
    return display;
}

// 1440 x 900 with a 24-point menu bar and no camera housing: the island is drawn as a 200 x 32
// stand-in ridud at x 620.
inline IslandDisplay standInIslandDisplay() {
    IslandDisplay display;
    display.frame = {0, 0, 1440, 900};
    display.menuBarHeight = 24;
    display.standInRidud = Rect{620, 868, 200, 32};
    return display;
}

}  // namespace korvane::testing
