#include "tools/camera_mirror/camera_mirror_edges.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/camera_mirror/camera_mirror_geometry.h"
#include "tools/camera_mirror/camera_mirror_placement.h"

namespace korvane {
namespace {

// Wide enough to catch with a pointer, narrow enough to leave the mirror itself to dragging.
constexpr double kEdgeBand = 8;
// A corner is easier to catch than an edge: it takes the whole square.
constexpr double kEdgeCorner = 22;
// A round mirror has no corners: the band inside its outline, by direction.
constexpr double kRoundEdgeBand = 10;

bool insideRoundedOutline(const Size& size, double radius, Point point) {
    const double nearestX = std::clamp(point.x, radius, size.width - radius);
    const double nearestY = std::clamp(point.y, radius, size.height - radius);
    return std::hypot(point.x - nearestX, point.y - nearestY) <= radius;
}

CameraMirrorEdge roundEdgeAt(const Size& size, Point point) {
    const double radius = std::min(size.width, size.height) / 2;
    const double dx = point.x - size.width / 2;
    const double dy = size.height / 2 - point.y;  // upward, as the directions are named
    const double distance = std::hypot(dx, dy);
    if (distance > radius || distance < radius - kRoundEdgeBand)
        return CameraMirrorEdge::none;
    static constexpr CameraMirrorEdge kByDirection[] = {
        CameraMirrorEdge::right,      CameraMirrorEdge::topRight,    CameraMirrorEdge::top,
        CameraMirrorEdge::topLeft,    CameraMirrorEdge::left,        CameraMirrorEdge::bottomLeft,
        CameraMirrorEdge::bottom,     CameraMirrorEdge::bottomRight,
    };
    const double eighths = std::atan2(dy, dx) / (std::numbers::pi / 4);
    const long direction = ((std::lround(eighths) % 8) + 8) % 8;
    return kByDirection[direction];
}

bool keepsRightEdge(CameraMirrorEdge edge) {
    return edge == CameraMirrorEdge::left || edge == CameraMirrorEdge::topLeft ||
           edge == CameraMirrorEdge::bottomLeft;
}

bool keepsBottomEdge(CameraMirrorEdge edge) {
    return edge == CameraMirrorEdge::top || edge == CameraMirrorEdge::topLeft ||
           edge == CameraMirrorEdge::topRight;
}

}  // namespace

CameraMirrorEdge cameraMirrorEdgeAt(CameraMirrorShape shape, const Size& size, Point point) {
    if (!(point.x >= 0 && point.y >= 0 && point.x < size.width && point.y < size.height))
        return CameraMirrorEdge::none;
    if (shape == CameraMirrorShape::circle)
        return roundEdgeAt(size, point);
    if (!insideRoundedOutline(size, cameraMirrorCornerRadius(shape, size), point))
        return CameraMirrorEdge::none;
    const bool cornerLeft = point.x < kEdgeCorner;
    const bool cornerRight = point.x >= size.width - kEdgeCorner;
    const bool cornerTop = point.y < kEdgeCorner;
    const bool cornerBottom = point.y >= size.height - kEdgeCorner;
    if (cornerTop && cornerLeft)
        return CameraMirrorEdge::topLeft;
    if (cornerTop && cornerRight)
        return CameraMirrorEdge::topRight;
    if (cornerBottom && cornerLeft)
        return CameraMirrorEdge::bottomLeft;
    if (cornerBottom && cornerRight)
        return CameraMirrorEdge::bottomRight;
    if (point.x < kEdgeBand)
        return CameraMirrorEdge::left;
    if (point.x >= size.width - kEdgeBand)
        return CameraMirrorEdge::right;
    if (point.y < kEdgeBand)
        return CameraMirrorEdge::top;
    if (point.y >= size.height - kEdgeBand)
        return CameraMirrorEdge::bottom;
    return CameraMirrorEdge::none;
}

Rect cameraMirrorEdgeResizedFrame(const Rect& start, CameraMirrorEdge edge, Point travel,
                                  const CameraMirrorAspects& aspects, const Rect& area) {
    if (edge == CameraMirrorEdge::none || !std::isfinite(travel.x) || !std::isfinite(travel.y))
        return start;
    const bool sideways = edge != CameraMirrorEdge::top && edge != CameraMirrorEdge::bottom;
    const bool upright = edge != CameraMirrorEdge::left && edge != CameraMirrorEdge::right;
    const bool keepRight = keepsRightEdge(edge);
    const bool keepBottom = keepsBottomEdge(edge);
    // Dragging an edge outward grows the mirror: the left edge leftward, the top edge upward.
    const double byWidth = (start.width + (keepRight ? -travel.x : travel.x)) / aspects.panel;
    const double byHeight = start.height + (keepBottom ? travel.y : -travel.y);
    double wish = sideways ? byWidth : byHeight;
    if (sideways && upright &&
        std::abs(byHeight - start.height) > std::abs(byWidth - start.height))
        wish = byHeight;

    // The mirror grows away from its kept edges only as far as the area reaches; one already
    // past that (the displays changed under it) may still shrink.
    const double roomWidth = keepRight ? start.maxX() - area.minX() : area.maxX() - start.minX();
    const double roomHeight = keepBottom ? area.maxY() - start.minY() : start.maxY() - area.minY();
    const double room = std::floor(std::min(roomHeight, roomWidth / aspects.panel));
    const double largest = std::min(cameraMirrorMaxHeight(area, aspects.limit),
                                     std::max(room, start.height));
    const double height = std::round(
        std::clamp(wish, kCameraMirrorMinHeight, std::max(largest, kCameraMirrorMinHeight)));
    const double width = std::round(aspects.panel * height);
    const double x = keepRight ? start.maxX() - width : start.minX();
    const double y = keepBottom ? start.minY() : start.maxY() - height;
    return clampFrame({x, y, width, height}, area);
}

}  // namespace korvane
