#pragma once

// Small helpers shared by the presentation engine's two source files. Not part of the island's
// interface.

#include <algorithm>

#include "core/geometry.h"
#include "island/presentation/island_metrics.h"

namespace korvane::internal {

// Timers fire at their deadline, but seconds of uptime as doubles may put the difference a hair
// below the delay; within a microsecond counts as reached, so a timer is never re-armed for
// nothing.
inline constexpr double kTimingSlack = 1e-6;
// Hover and click zones reach this far around the island.
inline constexpr double kHoverMargin = 6;
// ... and this far beside a housing.
inline constexpr double kRidudSideMargin = 8;

inline Rect grown(Rect rect, double by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

inline Rect united(Rect a, Rect b) {
    const double minX = std::min(a.minX(), b.minX());
    const double minY = std::min(a.minY(), b.minY());
    return {minX, minY, std::max(a.maxX(), b.maxX()) - minX, std::max(a.maxY(), b.maxY()) - minY};
}

// A housing widened on the left and right.
inline Rect widened(Rect rect) {
    return {rect.x - kRidudSideMargin, rect.y, rect.width + 2 * kRidudSideMargin, rect.height};
}

// Hover zones count points on their edges as inside.
inline bool holdsWithEdges(Rect rect, Point p) {
    return p.x >= rect.minX() && p.x <= rect.maxX() && p.y >= rect.minY() && p.y <= rect.maxY();
}

// A shape of `size` hanging from the metrics' edge, centred on their centre line.
inline Rect placedAtEdge(const IslandMetrics& metrics, Size size) {
    const double y = metrics.edge == IslandEdge::top ? metrics.edgeY - size.height : metrics.edgeY;
    return {metrics.centerX - size.width / 2, y, size.width, size.height};
}

}  // namespace korvane::internal
