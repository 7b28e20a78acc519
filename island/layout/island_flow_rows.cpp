#include "island/layout/island_flow_rows.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvane {

std::vector<IslandFlowRow> islandFlowRows(std::span<const IslandFlowSize> children, double spacing,
                                          double maxWidth) {
    std::vector<IslandFlowRow> rows;
    IslandFlowRow current;
    for (std::size_t index = 0; index < children.size(); ++index) {
        const IslandFlowSize& child = children[index];
        if (!current.items.empty() && current.width + spacing + child.width > maxWidth) {
            const double nextY = current.y + current.height + spacing;
            rows.push_back(std::move(current));
            current = IslandFlowRow{};
            current.y = nextY;
        }
        current.width = current.items.empty() ? child.width : current.width + spacing + child.width;
        current.height = std::max(current.height, child.height);
        current.items.push_back(static_cast<int>(index));
    }
    if (!current.items.empty())
        rows.push_back(std::move(current));
    return rows;
}

IslandFlowSize islandFlowSizeThatFits(std::span<const IslandFlowSize> children, double spacing,
                                      std::optional<double> proposedWidth) {
    if (proposedWidth && (!std::isfinite(*proposedWidth) || *proposedWidth < 0))
        proposedWidth.reset();
    const auto rows = islandFlowRows(
        children, spacing, proposedWidth.value_or(std::numeric_limits<double>::infinity()));
    IslandFlowSize size;
    if (!rows.empty())
        size.height = rows.back().y + rows.back().height;
    if (proposedWidth) {
        size.width = *proposedWidth;
    } else {
        for (const IslandFlowRow& row : rows)
            size.width = std::max(size.width, row.width);
    }
    return size;
}

std::vector<IslandFlowPlacement> islandFlowPlacements(std::span<const IslandFlowSize> children,
                                                      double spacing, double boundsWidth) {
    std::vector<IslandFlowPlacement> placements(children.size());
    for (const IslandFlowRow& row : islandFlowRows(children, spacing, boundsWidth)) {
        double x = 0;
        for (const int index : row.items) {
            const IslandFlowSize& child = children[static_cast<std::size_t>(index)];
            placements[static_cast<std::size_t>(index)] = {x, row.y, child.width, child.height};
            x += child.width + spacing;
        }
    }
    return placements;
}

}  // namespace korvane
