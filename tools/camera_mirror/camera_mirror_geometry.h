#pragma once

// The camera mirror's frame rules: keeping a frame inside an area, snapping a dragged mirror to
// the area's margins or a centre line, placing the options beside the mirror, and the room the
// status takes inside the mirror. Panel frames are in screen points with y growing upward; the
// status room is in the mirror's own coordinates, y growing downward from its top-left corner.
// Pure functions; any thread.

#include "core/geometry.h"
#include "settings/capture/camera_mirror_shape.h"

namespace korvane {

// `frame` moved, its size kept, just far enough to lie inside `bounds`; a frame wider than the
// bounds ends on their left edge, one taller on their top edge.
Rect clampFrame(const Rect& frame, const Rect& bounds);

// Where a dragged mirror comes to rest: clamped into `bounds`, then pulled to a 12-point margin
// (left before right before the centre line `centerX`; bottom before top) when it lies less than
// 24 points from it, then clamped again.
Rect snapFrame(const Rect& frame, double centerX, const Rect& bounds);

// The options panel of `size` beside the mirror frame `mirror`: below, else above, else to the
// right, else to the left, 8 points away, kept 12 points inside `area`.
Rect optionsFrame(const Size& size, const Rect& mirror, const Rect& area);

// The part of a mirror of `size` that its status may use, clear of the outline and of the
// control bar at the bottom; never of negative width or height.
Rect cameraMirrorStatusRoom(CameraMirrorShape shape, const Size& size);

// The corner radius of the mirror's outline: half the shorter side for a circle, else 12 % of
// it up to 18 points.
double cameraMirrorCornerRadius(CameraMirrorShape shape, const Size& size);

// How far the control bar stands above the mirror's bottom edge.
double cameraMirrorControlsPadding(CameraMirrorShape shape, double height);

}  // namespace korvane
