#include "island/views/apps/island_apps_grid_geometry.h"

#include <algorithm>
#include <cmath>

namespace korvane {

IslandAppsGridGeometry IslandAppsGridGeometry::forWidth(double width) {
    IslandAppsGridGeometry geometry;
    geometry.columns = std::max(1, static_cast<int>(std::floor((width + kGap) / 76)));
    geometry.tileWidth = std::max(0.0, (width - kGap * (geometry.columns - 1)) / geometry.columns);
    return geometry;
}

double IslandAppsGridGeometry::slotX(int slot) const {
    return (tileWidth + kGap) * (slot % std::max(columns, 1));
}

double IslandAppsGridGeometry::slotY(int slot) const {
    return kRowPitch * (slot / std::max(columns, 1));
}

double IslandAppsGridGeometry::contentHeight(int count) const {
    const int perRow = std::max(columns, 1);
    const int rows = (count + perRow - 1) / perRow;
    return rows == 0 ? 0 : rows * kTileHeight + (rows - 1) * kGap;
}

std::optional<int> IslandAppsGridGeometry::slot(double x, double y, int apps) const {
    if (x < 0 || y < 0)
        return std::nullopt;
    const int perRow = std::max(columns, 1);
    const int column = static_cast<int>(std::floor(x / (tileWidth + kGap)));
    const int row = static_cast<int>(std::floor(y / kRowPitch));
    if (column >= perRow || x - column * (tileWidth + kGap) > tileWidth)
        return std::nullopt;
    if (y - row * kRowPitch > kTileHeight)
        return std::nullopt;
    const int slot = row * perRow + column;
    return slot <= apps ? std::optional(slot) : std::nullopt;
}

int IslandAppsGridGeometry::dropIndex(double x, double y, int apps) const {
    const int perRow = std::max(columns, 1);
    const double centreX = x + tileWidth / 2;
    const double centreY = y + kTileHeight / 2;
    const int column =
        std::clamp(static_cast<int>(std::floor(centreX / (tileWidth + kGap))), 0, perRow - 1);
    const int row = std::max(0, static_cast<int>(std::floor(centreY / kRowPitch)));
    return std::min(row * perRow + column, std::max(apps - 1, 0));
}

}  // namespace korvane
