#pragma once

// IslandShapeOutline: the outline numbers of the island for each presentation, handed to the
// view that draws the island's shape. `ear` is the width of the flare on each side of the
// housing outline (the view adds twice that to the island's width); the radii are the corner
// radii at the attached edge and at the free edge. Pure values, any thread.

#include "island/presentation/island_presentation.h"

namespace korvane {

struct IslandShapeOutline {
    double ear = 0;
    double topRadius = 0;
    double bottomRadius = 0;

    // `noticeIsRow`: the notice on show has the one-line row layout (any other layout counts as
    // another notice). `wide`: the compact strip is the wide one.
    static IslandShapeOutline forPresentation(bool pill, IslandPresentation presentation,
                                              bool noticeIsRow, bool wide);

    bool operator==(const IslandShapeOutline&) const = default;
};

}  // namespace korvane
