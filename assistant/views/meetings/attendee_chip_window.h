#pragma once

// Which chips of a field of names are made (AttendeeChipsField): those of the rows its view shows
// and a margin of rows around them, and those of the last row, which holds the input; the rows
// between stand as space of their height, so that the field is as tall and scrolls as it would
// with every chip made. A paste of 40 MB had made 1,886 chips, each two buttons on the
// accessibility bus, and every query of the bus took seconds from then on. The rows are the chip
// flow's (chipFlowArrangement), the input counted at its least width. Pure; any thread.

#include <span>

namespace korvane {

struct AttendeeChipWindow {
    // Chips [first, last) are made, then chips [tailFirst, count) beside the input.
    int first = 0;
    int last = 0;
    int tailFirst = 0;
    // The space standing for the rows before `first`, and for those between `last` and
    // `tailFirst`: each one row of the flow, as tall as the rows it stands for less the spacing
    // around it; 0 when there are none.
    double spaceAbove = 0;
    double spaceBetween = 0;

    bool operator==(const AttendeeChipWindow&) const = default;
};

struct AttendeeChipRows {
    double width = 0;
    double spacing = 0;
    double chipHeight = 0;
    // The input's least width, which it keeps in the last row.
    double inputWidth = 0;
};

// The window of `chipWidths` (each chip's width) in rows laid out by `rows`, for a view that
// shows [viewTop, viewTop + viewHeight) of them (from the top of the first row), with the chips
// within `margin` of it made too.
AttendeeChipWindow attendeeChipWindow(std::span<const double> chipWidths,
                                      const AttendeeChipRows& rows, double viewTop,
                                      double viewHeight, double margin);

}  // namespace korvane
