#include "island/home/island_home_reorder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "island/home/island_home_editor_layout.h"

namespace korvane {

int islandHomeNearestPosition(std::span<const IslandWidgetSize> sizes, int from, Point centre,
                              int columns, double cellWidth) {
    if (from < 0 || from >= static_cast<int>(sizes.size()))
        return from;
    const int k = std::max(columns, 1);
    const IslandWidgetSize dragged = sizes[static_cast<std::size_t>(from)];
    const int span = std::min(dragged == IslandWidgetSize::medium ? 2 : 1, k);
    const double width = cellWidth * span + IslandHomeGridMeasures::kGap * (span - 1);
    const int n = static_cast<int>(sizes.size()) - 1;
    // One walk over the other tiles packs every candidate at once: the dragged tile's place when
    // inserted at t is where the packing stands after the first t others.
    int best = from;
    double bestDistance = std::numeric_limits<double>::infinity();
    int row = 0;
    int column = 0;
    int other = 0;
    for (int t = 0; t <= n; ++t) {
        // The dragged tile at t, after the first t other tiles.
        int candidateRow = row;
        int candidateColumn = column;
        if (candidateColumn + span > k) {
            ++candidateRow;
            candidateColumn = 0;
        }
        const double x = (cellWidth + IslandHomeGridMeasures::kGap) * candidateColumn + width / 2;
        const double y = IslandHomeGridMeasures::kRowPitch * candidateRow +
                         IslandHomeGridMeasures::kTileHeight / 2;
        const double d = (x - centre.x) * (x - centre.x) + (y - centre.y) * (y - centre.y);
        if (std::abs(d - bestDistance) <= 0.5) {
            if (t == from) {
                best = t;
                bestDistance = d;
            }
        } else if (d < bestDistance) {
            best = t;
            bestDistance = d;
        }
        if (t == n)
            break;
        // Pack the next other tile.
        if (other == from)
            ++other;
        const IslandWidgetSize size = sizes[static_cast<std::size_t>(other++)];
        const int otherSpan = std::min(size == IslandWidgetSize::medium ? 2 : 1, k);
        if (column + otherSpan > k) {
            ++row;
            column = 0;
        }
        column += otherSpan;
        if (column == k) {
            ++row;
            column = 0;
        }
    }
    return best;
}

}  // namespace korvane
