#include "island/presentation/outline/island_cutout_path.h"

#include <algorithm>
#include <cmath>

namespace korvane {

double IslandFloatingShape::radiusIn(const Rect& bounds) const {
    const double half = std::max(0.0, std::min(bounds.width, bounds.height) / 2);
    if (kind_ == Kind::capsule)
        return half;
    return std::clamp(cornerRadius_, 0.0, half);
}

bool IslandFloatingOutline::contains(Point point) const {
    if (!bounds.contains(point))
        return false;
    const double radius = shape.radiusIn(bounds);
    // Within a corner square the point must lie inside the corner's quarter circle.
    const double cornerX = std::clamp(point.x, bounds.minX() + radius, bounds.maxX() - radius);
    const double cornerY = std::clamp(point.y, bounds.minY() + radius, bounds.maxY() - radius);
    return std::hypot(point.x - cornerX, point.y - cornerY) <= radius;
}

bool IslandCutoutPath::contains(Point point) const {
    return clip.contains(point) &&
           std::any_of(outlines.begin(), outlines.end(),
                       [point](const IslandFloatingOutline& outline) {
                           return outline.contains(point);
                       });
}

}  // namespace korvane
