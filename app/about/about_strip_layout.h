#pragma once

// AboutStripLayout: lays out a row of small items (a pillar's feature symbols) that wraps onto
// further rows when the width runs out, then evens the rows out so that the last row is not left
// with one or two stragglers. Every row starts at the leading edge; items of different heights are
// centred vertically in their row; an item wider than the width stands alone in its row and is
// never shrunk. Pure computation over item sizes; the view's strip item feeds it its children.

#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

namespace korvane::app {

struct StripSize {
    double width = 0;
    double height = 0;
    bool operator==(const StripSize&) const = default;
};

struct StripPoint {
    double x = 0;
    double y = 0;
    bool operator==(const StripPoint&) const = default;
};

struct AboutStripLayout {
    using Row = std::vector<std::size_t>;

    double spacing = 0;      // between neighbouring items of a row
    double lineSpacing = 0;  // between rows

    struct Arrangement {
        std::vector<Row> rows;
        std::vector<StripSize> sizes;
    };

    // Greedy line breaking: an item joins the current row while the row holds fewer than
    // `maxPerRow` items and the row's width with it stays within `maxWidth` (equal still fits).
    static std::vector<Row> wrap(const std::vector<double>& widths, std::size_t maxPerRow,
                                 double spacing, double maxWidth);

    // Breaks the items into rows within `maxWidth`; with two rows or more, breaks again with at
    // most ceil(items / rows) per row, so the rows come out even.
    Arrangement arrange(const std::vector<StripSize>& sizes, double maxWidth) const;

    // The size the strip needs; no width means unbounded (one row).
    StripSize sizeThatFits(const std::vector<StripSize>& sizes,
                           std::optional<double> proposedWidth) const;

    // The top-leading corner of every item, in item order, when the strip fills a box at
    // (`origin`) that is `width` wide.
    std::vector<StripPoint> place(const std::vector<StripSize>& sizes, StripPoint origin,
                                  double width) const;

    static constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();
};

}  // namespace korvane::app
