#pragma once

// EmojiGrid: the rows of a picker's grid of items in sections (the emoji picker's, the app
// picker's), for moving the selection with the arrow keys. Every section starts a row; items are
// numbered from 0 across all sections. Pure value; any thread.

#include <cstddef>
#include <optional>
#include <vector>

#include "tools/picker/picker_command.h"

namespace korvane {

struct EmojiGrid {
    std::vector<std::vector<std::size_t>> rows;

    EmojiGrid() = default;
    // `counts`: the items of each section in order; `columns` below 1 counts as 1.
    EmojiGrid(const std::vector<std::size_t>& counts, long columns);

    // The item an arrow key moves to from `current`: the first item without one (or with one not
    // in the grid); left and right step through the items, stopping at either end; up and down
    // keep the column (the last item of a shorter row) and stay in the first or last row. None
    // when the grid is empty.
    std::optional<std::size_t> item(std::optional<std::size_t> current,
                                    PickerDirection direction) const;

    bool operator==(const EmojiGrid&) const = default;
};

}  // namespace korvane
