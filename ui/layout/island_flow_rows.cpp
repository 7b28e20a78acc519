#include "ui/layout/island_flow_rows.h"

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

namespace {

// A proposal the rows can be broken at: none for an infinite, negative or not-a-number width.
std::optional<double> usableFlowProposal(std::optional<double> proposedWidth) {
    if (proposedWidth && (!std::isfinite(*proposedWidth) || *proposedWidth < 0))
        return std::nullopt;
    return proposedWidth;
}

// What the rows take: their widest row, and down to the bottom of the last; 0 x 0 for none.
IslandFlowSize flowRowsSize(const std::vector<IslandFlowRow>& rows) {
    IslandFlowSize size;
    if (!rows.empty())
        size.height = rows.back().y + rows.back().height;
    for (const IslandFlowRow& row : rows)
        size.width = std::max(size.width, row.width);
    return size;
}

}  // namespace

IslandFlowSize islandFlowSizeThatFits(std::span<const IslandFlowSize> children, double spacing,
                                      std::optional<double> proposedWidth) {
    proposedWidth = usableFlowProposal(proposedWidth);
    IslandFlowSize size = flowRowsSize(islandFlowRows(
        children, spacing, proposedWidth.value_or(std::numeric_limits<double>::infinity())));
    if (proposedWidth)
        size.width = *proposedWidth;
    return size;
}

IslandFlowSize reminderFlowSizeThatFits(std::span<const IslandFlowSize> children, double spacing,
                                        std::optional<double> proposedWidth) {
    return flowRowsSize(islandFlowRows(
        children, spacing,
        usableFlowProposal(proposedWidth).value_or(std::numeric_limits<double>::infinity())));
}

double islandFlowOneRowWidth(std::span<const IslandFlowSize> children, double spacing) {
    double width = 0;
    for (std::size_t index = 0; index < children.size(); ++index)
        width = index == 0 ? children[index].width : width + spacing + children[index].width;
    return width;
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

namespace {

// The sizes the chip flow's rows are built from: each width capped at `maxWidth`, the last one
// counted as `lastMinWidth`.
std::vector<IslandFlowSize> chipFlowCountedSizes(std::span<const IslandFlowSize> children,
                                                 double lastMinWidth, double maxWidth) {
    std::vector<IslandFlowSize> counted(children.begin(), children.end());
    if (!counted.empty())
        counted.back().width = lastMinWidth;
    for (IslandFlowSize& size : counted)
        size.width = std::min(maxWidth, size.width);
    return counted;
}

}  // namespace

IslandFlowSize chipFlowSizeThatFits(std::span<const IslandFlowSize> children, double spacing,
                                    double lastMinWidth, std::optional<double> proposedWidth) {
    if (proposedWidth && (!std::isfinite(*proposedWidth) || *proposedWidth < 0))
        proposedWidth.reset();
    const double maxWidth = proposedWidth.value_or(std::numeric_limits<double>::infinity());
    return islandFlowSizeThatFits(chipFlowCountedSizes(children, lastMinWidth, maxWidth), spacing,
                                  proposedWidth);
}

std::vector<IslandFlowPlacement> chipFlowPlacements(std::span<const IslandFlowSize> children,
                                                    double spacing, double lastMinWidth,
                                                    double boundsWidth) {
    return chipFlowArrangement(children, spacing, lastMinWidth, boundsWidth).placements;
}

double chipFlowOneRowWidth(std::span<const IslandFlowSize> children, double spacing,
                           double lastMinWidth) {
    return islandFlowOneRowWidth(
        chipFlowCountedSizes(children, lastMinWidth, std::numeric_limits<double>::infinity()),
        spacing);
}

ChipFlowArrangement chipFlowArrangement(std::span<const IslandFlowSize> children, double spacing,
                                        double lastMinWidth, double boundsWidth) {
    const std::vector<IslandFlowSize> counted =
        chipFlowCountedSizes(children, lastMinWidth, boundsWidth);
    ChipFlowArrangement arranged;
    arranged.placements.resize(children.size());
    const std::vector<IslandFlowRow> rows = islandFlowRows(counted, spacing, boundsWidth);
    for (const IslandFlowRow& row : rows) {
        double x = 0;
        for (const int index : row.items) {
            const auto at = static_cast<std::size_t>(index);
            double width = counted[at].width;
            // The last child fills the rest of its row, which is the last row.
            if (at + 1 == children.size())
                width = std::max(width, boundsWidth - x);
            const double height = children[at].height;
            arranged.placements[at] = {x, row.y + (row.height - height) / 2, width, height};
            x += width + spacing;
        }
    }
    if (!rows.empty())
        arranged.height = rows.back().y + rows.back().height;
    return arranged;
}

}  // namespace korvane
