#pragma once

// The sizes and places of the Wallpaper page's parts that follow from what they are given: the
// grid's columns for its width, where the placement menu opens below its button, the height of a
// display card in the list, and the thumbnail sizes of the compact and large display cards, which
// keep the display's proportions inside their budget. Pure functions; lengths in points.

#include <string>
#include <vector>

#include "tools/wallpaper/desktop/wallpaper_display.h"
#include "tools/wallpaper/desktop/wallpaper_target.h"

namespace korvane {

struct IslandWallpaperColumns {
    int count = 1;
    double width = 0;

    bool operator==(const IslandWallpaperColumns&) const = default;
};

struct IslandWallpaperSize {
    double width = 0;
    double height = 0;

    bool operator==(const IslandWallpaperSize&) const = default;
};

struct IslandWallpaperPoint {
    double x = 0;
    double y = 0;

    bool operator==(const IslandWallpaperPoint&) const = default;
};

inline constexpr double kIslandWallpaperGridGap = 8;
inline constexpr double kIslandWallpaperMenuWidth = 280;
inline constexpr double kIslandWallpaperMenuHeight = 128;

// As many columns of at least 104 points, 8 apart, as fill `width`; at least one.
IslandWallpaperColumns islandWallpaperColumns(double width);
// The menu's top-left corner in an area `areaWidth` wide, for a button whose right edge is at
// `buttonMaxX` and bottom at `buttonMaxY`: right edges lined up, kept inside the area (the right
// edge winning where the area is narrower than the menu), 4 points below the button.
IslandWallpaperPoint islandWallpaperMenuOrigin(double buttonMaxX, double buttonMaxY,
                                               double areaWidth);
// A list card's height for `count` displays: three fill the column's 118 points, more scroll.
double islandWallpaperCardHeight(int count);
// A compact card's thumbnail in a card `cardHeight` high; its column is `budgetWidth` wide.
IslandWallpaperSize islandWallpaperCompactThumbnail(const WallpaperDisplay& display,
                                                    double cardHeight);
double islandWallpaperCompactBudgetWidth(double cardHeight);
// The only display's thumbnail, inside 176 by 108.
IslandWallpaperSize islandWallpaperLargeThumbnail(const WallpaperDisplay& display);

// The footer's hint for a click on a picture, aimed at `resolved` among `displays`.
std::string islandWallpaperFooterHint(const WallpaperTarget& resolved,
                                      const std::vector<WallpaperDisplay>& displays);

}  // namespace korvane
