#pragma once

// IslandOutlineFrame: where the island's shape stands inside its window for a presentation, as
// the view that draws it lays it out: the rectangle in the window's own coordinates (points from
// the window's top-left corner, y down), the outline numbers, and which edge it hangs from.
// Pure values, any thread.

#include <optional>

#include "core/geometry.h"
#include "island/presentation/island_metrics.h"
#include "island/notices/island_notice.h"
#include "island/presentation/island_presentation.h"
#include "island/presentation/outline/island_shape_outline.h"
#include "island/island_tab.h"

namespace korvane {

struct IslandOutlineFrame {
    Rect rect;
    IslandShapeOutline outline;
    bool attachedAtTop = true;
    // The open page's content area, in the same coordinates; none unless the island is expanded.
    std::optional<Rect> page;

    bool operator==(const IslandOutlineFrame&) const = default;

    // The island showing `presentation` (on `page` when expanded, `notice` when one shows).
    static IslandOutlineFrame make(const IslandMetrics& metrics, IslandPresentation presentation,
                                   IslandTab page, const std::optional<IslandNotice>& notice);
};

}  // namespace korvane
