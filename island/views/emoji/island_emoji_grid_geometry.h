#pragma once

// Where things lie in the emoji page's grid, worked out from the section sizes alone (the grid
// never measures its rows): 34-point cells in rows of `columns`, a 22-point header above each
// category section (the search results have none), and a visible height of 158 points. Pure;
// any thread.

#include <cstddef>
#include <optional>
#include <vector>

namespace korvane {

struct IslandEmojiGridGeometry {
    static constexpr double kCell = 34;
    static constexpr double kHeader = 22;
    static constexpr double kVisibleHeight = 158;
    // How far below the top a section may begin and still count as the one shown.
    static constexpr double kCurrentSlack = 17;

    struct Section {
        std::size_t count = 0;
        bool hasHeader = false;
    };

    std::vector<Section> sections;
    long columns = 1;  // below 1 counts as 1

    // Columns that fit a width: at least one.
    static long columnsFor(double width);

    // The top of every section, then the total height.
    std::vector<double> sectionTops() const;
    // The top of the row of the item at a global index; none past the last section.
    std::optional<double> rowTop(std::size_t item) const;
    // The section at the top while the content is scrolled to `offset`; none when the content is
    // pulled down past its top.
    std::optional<std::size_t> visibleSection(double offset) const;
    // Where to scroll so that the item's row shows whole below a pinned header of `inset`
    // points; none when it shows already or there is no such item.
    std::optional<double> scrollToItem(std::size_t item, double offset, double inset) const;
};

}  // namespace korvane
