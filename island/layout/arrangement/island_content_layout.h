#pragma once

// IslandContentLayout: the column inside the expanded island, in the content's own coordinates
// (openWidth by the page height + edgeInset + 66, y down): the band along the edge the island
// hangs from, 8 further the tools row (34 high), 10 further the page; `bandInset` at the edge,
// 18 on either side and 14 at the far side. An island at the bottom edge has the same column
// upside down. In the free position the band and the tools row (edgeInset + 42 from the top) drag
// the island and a grabber shows at the top centre. Pure values, any thread.

#include <optional>

#include "core/geometry.h"
#include "island/presentation/island_metrics.h"
#include "island/island_tab.h"

namespace korvane {

struct IslandContentLayout {
    static constexpr double kSideInset = 18;
    static constexpr double kFarInset = 14;
    static constexpr double kBandGap = 8;
    static constexpr double kToolsHeight = 34;
    static constexpr double kToolsGap = 10;
    static constexpr Size kGrabber{36, 4};
    static constexpr double kGrabberInset = 2;

    Size size;
    // The column inside the paddings; the toast stands at its far end.
    Rect column;
    Rect band;
    Rect tools;
    Rect page;
    // The far end of the column is its bottom (top island) or its top (bottom island).
    bool farSideBottom = true;
    // While the island can be moved: the area that drags it and the grabber.
    std::optional<Rect> dragArea;
    std::optional<Rect> grabber;

    static IslandContentLayout make(const IslandMetrics& metrics, IslandTab tab);

    bool operator==(const IslandContentLayout&) const = default;
};

}  // namespace korvane
