#pragma once

// The line breaking of the wrapping layouts (the island's IslandFlowLayout, the reminders'
// IslandReminderFlow and the attendee field's ChipFlowLayout): children placed left to right at
// their ideal sizes, wrapping onto a further row when the next child would pass the available
// width, like words in a paragraph. Pure functions over the children's sizes, so every flow of
// chips breaks its lines the same way; each child's size is read once per call. Any thread.

#include <optional>
#include <span>
#include <vector>

namespace korvane {

// A child's ideal size, in points.
struct IslandFlowSize {
    double width = 0;
    double height = 0;

    bool operator==(const IslandFlowSize&) const = default;
};

// One row: the positions of its children in the child list, in order; its top from the top of the
// layout; its children's widths plus the spacing between neighbours; its tallest child.
struct IslandFlowRow {
    std::vector<int> items;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const IslandFlowRow&) const = default;
};

// Where a child goes: its top-left corner from the layout's top-left corner, at its ideal size.
struct IslandFlowPlacement {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const IslandFlowPlacement&) const = default;
};

// Breaks the children into rows. A child whose right edge lands exactly on `maxWidth` stays on
// its row; the first child of a row stays whatever its width. No children give no rows.
std::vector<IslandFlowRow> islandFlowRows(std::span<const IslandFlowSize> children, double spacing,
                                          double maxWidth);

// The size the layout wants for a proposed width (none: its ideal size, every child on one row).
// With a width it is as wide as proposed and as tall as its rows; an infinite or unusable
// proposal counts as none, so the layout reports the widest row rather than an infinite width.
IslandFlowSize islandFlowSizeThatFits(std::span<const IslandFlowSize> children, double spacing,
                                      std::optional<double> proposedWidth);

// The reminder flow (IslandReminderFlow, the quick-time chips): the same rows, measured by what
// they take rather than by the proposal: as wide as the widest row, so a chip wider than the
// proposal counts whole, and as tall as the rows; no children measure 0 x 0. An infinite or
// unusable proposal counts as none, which puts every child on one row.
IslandFlowSize reminderFlowSizeThatFits(std::span<const IslandFlowSize> children, double spacing,
                                        std::optional<double> proposedWidth);

// The width of every child on one row: their widths plus the spacing between neighbours. The
// ideal width, found without breaking rows.
double islandFlowOneRowWidth(std::span<const IslandFlowSize> children, double spacing);

// Each child's place within bounds `boundsWidth` wide, in child order: rows left-aligned, each
// child hanging from its row's top.
std::vector<IslandFlowPlacement> islandFlowPlacements(std::span<const IslandFlowSize> children,
                                                      double spacing, double boundsWidth);

// The chip flow (ChipFlowLayout): the same rows, with each child no wider than the width the
// flow has, and its last child counted as `lastMinWidth` wide whatever its own width, then
// stretched across the rest of its row (never narrower than lastMinWidth, nor than the bounds).
// Children sit centred in their row's height.
IslandFlowSize chipFlowSizeThatFits(std::span<const IslandFlowSize> children, double spacing,
                                    double lastMinWidth, std::optional<double> proposedWidth);
std::vector<IslandFlowPlacement> chipFlowPlacements(std::span<const IslandFlowSize> children,
                                                    double spacing, double lastMinWidth,
                                                    double boundsWidth);

// What a polish of the chip flow needs, with its rows broken once: the ideal width (every child on
// one row, as chipFlowSizeThatFits without a width), and within bounds `boundsWidth` wide each
// child's place and the height of the rows (as chipFlowSizeThatFits with that width).
double chipFlowOneRowWidth(std::span<const IslandFlowSize> children, double spacing,
                           double lastMinWidth);
struct ChipFlowArrangement {
    std::vector<IslandFlowPlacement> placements;
    double height = 0;
};
ChipFlowArrangement chipFlowArrangement(std::span<const IslandFlowSize> children, double spacing,
                                        double lastMinWidth, double boundsWidth);

}  // namespace korvane
