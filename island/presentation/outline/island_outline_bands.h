#pragma once

// The island's filled outline, as IslandShape.qml draws it, cut into horizontal bands of whole
// device pixels: where no compositing manager blends the island's translucent window, the window
// is clipped to these bands, so that only the island shows and the windows below show around it.
// A pixel belongs to the outline when its centre lies inside the path. Bands are in the window's
// device pixels (origin at its top-left corner, y down); consecutive rows of equal extent join
// into one band. Pure values, any thread.

#include <vector>

namespace korvane {

struct IslandOutlineGeometry {
    // The top-left corner of the island's frame (body and ears) in the window, in points.
    double x = 0;
    double y = 0;
    // As IslandShape.qml takes them: the flare on each side, the corner radii at the attached and
    // the free edge, the body's size, and whether the island stands on the bottom edge.
    double ear = 0;
    double topRadius = 0;
    double bottomRadius = 0;
    double bodyWidth = 0;
    double bodyHeight = 0;
    bool flipped = false;
    // Device pixels per point.
    double scale = 1;
};

struct IslandPixelBand {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const IslandPixelBand&) const = default;
};

// Empty when the island has no area.
std::vector<IslandPixelBand> islandOutlineBands(const IslandOutlineGeometry& geometry);

}  // namespace korvane
