#pragma once

// IslandHomeLayout: how home widgets fill a grid of equal columns: in order, row by row, a small
// widget taking one column and a medium one two (never more than the grid has); a widget that
// does not fit the rest of its row starts the next. The Home page, its editor, the island (to size
// the Home page) and the lock-screen widgets all pack this way. Pure functions, any thread.

#include <span>
#include <vector>

#include "settings/island/island_home_widgets.h"

namespace korvane {

struct IslandHomeLayout {
    struct Placement {
        int column = 0;
        int row = 0;
        int span = 1;

        bool operator==(const Placement&) const = default;
    };

    // One placement per size, in order, in a grid of `columns` columns (at least 1).
    static std::vector<Placement> placements(std::span<const IslandWidgetSize> sizes, int columns);
    // The rows the placements use: the largest row plus one; 0 when there are none.
    static int rowCount(std::span<const Placement> placements);
};

}  // namespace korvane
