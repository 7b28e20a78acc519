#include "island/layout/arrangement/island_home_layout.h"

#include <algorithm>

namespace korvane {

std::vector<IslandHomeLayout::Placement> IslandHomeLayout::placements(
    std::span<const IslandWidgetSize> sizes, int columns) {
    columns = std::max(columns, 1);
    std::vector<Placement> placed;
    placed.reserve(sizes.size());
    int row = 0;
    int column = 0;
    for (const IslandWidgetSize size : sizes) {
        const int span = std::min(size == IslandWidgetSize::medium ? 2 : 1, columns);
        if (column + span > columns) {
            ++row;
            column = 0;
        }
        placed.push_back({column, row, span});
        column += span;
        if (column == columns) {
            ++row;
            column = 0;
        }
    }
    return placed;
}

int IslandHomeLayout::rowCount(std::span<const Placement> placements) {
    int rows = 0;
    for (const Placement& placement : placements)
        rows = std::max(rows, placement.row + 1);
    return rows;
}

}  // namespace korvane
