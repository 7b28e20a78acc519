#pragma once

// How an answer's table shares the width offered to it between its columns. Each column has a
// minimum (its longest word, capped, plus the cells' side insets) and a natural width (its widest
// cell on one line); while there is room no column gets narrower than its minimum, the room above
// the minimums going to the columns in proportion to how much more they would like, and when
// there is not, all minimums shrink in proportion. Pure functions, any thread.

#include <optional>
#include <vector>

namespace korvane {

struct AnswerTableLayout {
    // The widest word a column's minimum follows; a wider word wraps inside its column.
    static constexpr double kLongestWordCap = 160;
    // The cells' leading and trailing insets together.
    static constexpr double kCellSideInsets = 16;

    // The minimum width of a column whose longest word is `longestWord` points wide.
    static double minimumWidth(double longestWord);

    // One width per column. Without a usable width (none, not finite, 0 or less) every column
    // takes the larger of its natural and minimum width, and so it does when those fit; the
    // table may then be narrower than offered. Otherwise the widths add up to `width`.
    static std::vector<double> columnWidths(const std::vector<double>& natural,
                                            const std::vector<double>& minimums,
                                            std::optional<double> width);
};

}  // namespace korvane
