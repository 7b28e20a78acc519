#include "island/presentation/outline/island_outline_bands.h"

#include <algorithm>
#include <cmath>

namespace korvane {
namespace {

// How far the outline's left edge stands in from the frame's left side at `y` points below the
// attached edge (0 <= y < height). The path's corners are quadratic curves: at the attached edge
// either a flare from the frame's side into the body (ears) or a rounded corner, at the free edge
// a rounded corner of at most half the body's height.
double leftInset(const IslandOutlineGeometry& g, double y) {
    const double ear = std::max(0.0, g.ear);
    double inset = ear;
    if (ear > 0) {
        // From the frame's corner (0, 0) to the body's side at (ear, ear).
        if (y < ear) {
            const double along = 1 - std::sqrt(y / ear);
            inset = ear * (1 - along * along);
        }
    } else if (g.topRadius > 0 && y < g.topRadius) {
        const double along = 1 - std::sqrt(y / g.topRadius);
        inset = g.topRadius * along * along;
    }
    const double free = std::min(std::max(0.0, g.bottomRadius), g.bodyHeight / 2);
    if (free > 0 && y > g.bodyHeight - free) {
        const double along = 1 - std::sqrt((g.bodyHeight - y) / free);
        inset = std::max(inset, ear + free * along * along);
    }
    return inset;
}

}  // namespace

std::vector<IslandPixelBand> islandOutlineBands(const IslandOutlineGeometry& g) {
    std::vector<IslandPixelBand> bands;
    const double frameWidth = g.bodyWidth + 2 * std::max(0.0, g.ear);
    if (g.bodyWidth <= 0 || g.bodyHeight <= 0 || g.scale <= 0)
        return bands;
    const int firstRow = static_cast<int>(std::floor(g.y * g.scale));
    const int lastRow = static_cast<int>(std::ceil((g.y + g.bodyHeight) * g.scale));
    for (int row = std::max(0, firstRow); row < lastRow; ++row) {
        const double centre = (row + 0.5) / g.scale - g.y;
        if (centre < 0 || centre >= g.bodyHeight)
            continue;
        // The flipped island mirrors the path top to bottom.
        const double fromAttached = g.flipped ? g.bodyHeight - centre : centre;
        const double inset = leftInset(g, fromAttached);
        // Pixels whose centres lie between the two edges.
        const int left = static_cast<int>(std::ceil((g.x + inset) * g.scale - 0.5));
        const int right = static_cast<int>(std::floor((g.x + frameWidth - inset) * g.scale - 0.5));
        const int x = std::max(0, left);
        if (right < x)
            continue;
        const int width = right - x + 1;
        if (!bands.empty()) {
            IslandPixelBand& last = bands.back();
            if (last.x == x && last.width == width && last.y + last.height == row) {
                ++last.height;
                continue;
            }
        }
        bands.push_back({x, row, width, 1});
    }
    return bands;
}

}  // namespace korvane
