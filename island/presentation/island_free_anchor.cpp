#include "island/presentation/island_free_anchor.h"

#include <algorithm>

#include "island/presentation/island_display.h"

namespace korvane {
namespace {

constexpr double kSideMargin = 24;
constexpr double kBarMargin = 6;

// Under the housing at the top edge (the camera one, else the drawn one), else the display's
// centre line.
double defaultAnchorX(const IslandDisplay& display) {
    if (display.edge == IslandEdge::top) {
        if (display.ridud) {
            return display.ridud->midX();
        }
        if (display.standInRidud) {
            return display.standInRidud->midX();
        }
    }
    return display.frame.midX();
}

}  // namespace

Point islandFreeAnchor(const IslandDisplay& display, std::optional<Point> stored,
                       double islandHeight) {
    const Rect& frame = display.frame;
    const double halfWidth = std::min(frame.width - 48, 820.0) / 2;
    const double minX = frame.minX() + kSideMargin + halfWidth;
    const double maxX = std::max(frame.maxX() - kSideMargin - halfWidth, minX);
    const double topY = frame.maxY() - display.menuBarHeight - kBarMargin;
    const double bottomY = frame.minY() + display.dockHeight + kBarMargin + islandHeight;

    Point anchor =
        stored && frame.contains(*stored) ? *stored : Point{defaultAnchorX(display), topY};
    anchor.x = std::clamp(anchor.x, minX, maxX);
    // The menu bar wins over the dock when the island does not fit between them.
    anchor.y = std::min(std::max(anchor.y, bottomY), topY);
    return anchor;
}

}  // namespace korvane
