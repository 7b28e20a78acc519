#pragma once

// EmojiGrid: a picker's items (the emoji picker's, the app launcher's) laid out as rows under
// their sections, and how the arrow keys move a selection through them. Items are numbered from 0
// across all sections in display order; each section starts a row of its own and is cut into
// rows of the column count, the last holding the rest. Left and right run through the flat order
// (across rows and sections); up and down keep the column, or take the last item of a shorter
// row. Plain value; any thread.

#include <cstddef>
#include <optional>
#include <vector>

namespace korvane {

enum class PickerDirection { left, right, up, down };

struct EmojiGrid {
    // Below 2 columns every item is a row of its own; a section of no items adds no row.
    EmojiGrid(const std::vector<std::size_t>& counts, std::size_t columns);
    EmojiGrid() = default;

    // The item to select after `current` moves one step; none on an empty grid, item 0 when
    // nothing (or no item of the grid) was selected.
    std::optional<std::size_t> item(std::optional<std::size_t> current,
                                    PickerDirection direction) const;

    std::vector<std::vector<std::size_t>> rows;
    friend bool operator==(const EmojiGrid&, const EmojiGrid&) = default;
};

}  // namespace korvane
