#include "assistant/views/meetings/attendee_chip_window.h"

#include <vector>

#include "ui/layout/island_flow_rows.h"

namespace korvane {

AttendeeChipWindow attendeeChipWindow(std::span<const double> chipWidths,
                                      const AttendeeChipRows& rows, double viewTop,
                                      double viewHeight, double margin) {
    const int count = static_cast<int>(chipWidths.size());
    std::vector<IslandFlowSize> sizes;
    sizes.reserve(chipWidths.size() + 1);
    for (const double width : chipWidths)
        sizes.push_back({width, rows.chipHeight});
    sizes.push_back({rows.inputWidth, rows.chipHeight});
    const ChipFlowArrangement arranged =
        chipFlowArrangement(sizes, rows.spacing, rows.inputWidth, rows.width);

    // The first child of each row, by its place: every child is as tall, so a row is one top.
    std::vector<int> rowStarts;
    std::vector<double> rowTops;
    for (int index = 0; index <= count; ++index) {
        const double top = arranged.placements[static_cast<std::size_t>(index)].y;
        if (rowTops.empty() || top != rowTops.back()) {
            rowStarts.push_back(index);
            rowTops.push_back(top);
        }
    }
    const int lastRow = static_cast<int>(rowTops.size()) - 1;
    const double from = viewTop - margin;
    const double to = viewTop + viewHeight + margin;
    int firstRow = 0;
    while (firstRow < lastRow && rowTops[static_cast<std::size_t>(firstRow)] + rows.chipHeight <= from)
        ++firstRow;
    int endRow = firstRow;
    while (endRow < lastRow && rowTops[static_cast<std::size_t>(endRow) + 1] < to)
        ++endRow;

    AttendeeChipWindow window;
    const auto top = [&](int row) { return rowTops[static_cast<std::size_t>(row)]; };
    window.first = rowStarts[static_cast<std::size_t>(firstRow)];
    if (firstRow > 0)
        window.spaceAbove = top(firstRow) - rows.spacing;
    if (endRow + 1 >= lastRow) {
        // No row between the window and the last one: made whole, to the input.
        window.last = count;
        window.tailFirst = count;
        return window;
    }
    window.last = rowStarts[static_cast<std::size_t>(endRow) + 1];
    window.tailFirst = rowStarts[static_cast<std::size_t>(lastRow)];
    window.spaceBetween = top(lastRow) - (top(endRow) + rows.chipHeight) - 2 * rows.spacing;
    return window;
}

}  // namespace korvane
