#pragma once

// Resizing the camera mirror by its edges and corners: which edge or corner lies under the
// pointer, and the frame a drag of it asks for. The mirror keeps its aspect, stays between the
// smallest and the largest height of its usable area, keeps the edge or corner opposite the one
// dragged (and its top-left otherwise), and stays inside the area. Pure functions; any thread.

#include "core/geometry.h"
#include "settings/capture/camera_mirror_shape.h"

namespace korvane {

struct CameraMirrorAspects;

enum class CameraMirrorEdge {
    none,
    left,
    right,
    top,
    bottom,
    topLeft,
    topRight,
    bottomLeft,
    bottomRight,
};

// The edge or corner under `point` of a mirror of `size` in the mirror's own coordinates (y
// growing downward from its top-left corner): a band along each side, a larger square at each
// corner, and for a circle the band inside its outline, by the direction from its centre. None
// inside the bands and outside the outline.
CameraMirrorEdge cameraMirrorEdgeAt(CameraMirrorShape shape, const Size& size, Point point);

// The frame that dragging `edge` of the mirror standing at `start` by `travel` (screen points, y
// up) asks for within `area`. A corner follows whichever of its two sides moved farther.
Rect cameraMirrorEdgeResizedFrame(const Rect& start, CameraMirrorEdge edge, Point travel,
                                  const CameraMirrorAspects& aspects, const Rect& area);

}  // namespace korvane
