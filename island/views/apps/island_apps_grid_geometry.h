#pragma once

// IslandAppsGridGeometry: where the Apps page's tiles stand. Tiles are at least 72 points wide
// with 4 between them and 84 tall, rows 88 apart; slot s (the pinned apps in order, then the Add
// Apps tile) is the s-th in reading order. A point in a gutter or a row gap hits no slot. While a
// tile is dragged, its centre decides the slot the app moves to, never past the last app. Pure;
// any thread.

#include <optional>

namespace korvane {

struct IslandAppsGridGeometry {
    static constexpr double kTileHeight = 84;
    static constexpr double kGap = 4;
    static constexpr double kRowPitch = kTileHeight + kGap;

    int columns = 1;
    double tileWidth = 0;

    // For a grid `width` wide.
    static IslandAppsGridGeometry forWidth(double width);

    double slotX(int slot) const;
    double slotY(int slot) const;
    // The height of `count` tiles.
    double contentHeight(int count) const;
    // The slot at (x, y) with `apps` pinned apps (slot `apps` is the Add Apps tile).
    std::optional<int> slot(double x, double y, int apps) const;
    // The index a dragged app moves to when the tile's top-left corner stands at (x, y).
    int dropIndex(double x, double y, int apps) const;
};

}  // namespace korvane
