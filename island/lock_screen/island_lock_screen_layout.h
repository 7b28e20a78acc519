#pragma once

// The sizing of the widgets shown over the lock screen: how many rows of widgets a screen takes
// (1 to 3: columns of 118 points with 8 between across content at most 784 wide; rows 128 high
// with 8 between, as many as fit below the top 27 % of the screen), where their panel stands
// (centred, its content's top 27 % of the screen's height down, 24 points of margin on every
// side), and the cells of the panel's grid, each row centred on its own. Screen frames are in
// the screen's upward coordinates (origin at the bottom left), cell frames in the grid's (origin
// at the top left). Pure functions, any thread.

#include <span>
#include <vector>

#include "core/geometry.h"
#include "settings/island/island_home_widgets.h"

namespace korvane {

// The rows of widgets to show: the rows the sizes pack into (at least 1), at most the rows that
// fit on a screen of that height. A non-finite size reads as a screen of no room.
int lockScreenRowCount(std::span<const IslandWidgetSize> sizes, double screenWidth,
                       double screenHeight);

// The panel holding `rows` rows of widgets on `screen`.
Rect lockScreenPanelFrame(int rows, const Rect& screen);

// One frame per cell that fits in `rows` rows of a grid `width` wide, in order.
std::vector<Rect> lockScreenCellFrames(std::span<const IslandWidgetSize> sizes, int rows,
                                       double width);

}  // namespace korvane
