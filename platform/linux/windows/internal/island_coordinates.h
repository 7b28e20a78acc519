#pragma once

// The island's coordinates (points, origin at the primary screen's bottom-left corner, y up) in
// the desktop's pixels (origin at the desktop's top-left corner, y down), for the windows placed
// in them. Needs a QGuiApplication; main thread.

#include <QRect>

#include "core/geometry.h"

namespace korvane::platform {

QRect desktopRectOfIslandFrame(const Rect& frame);
// The other way: a desktop rectangle in the island's coordinates.
Rect islandFrameOfDesktopRect(const QRect& rect);

}  // namespace korvane::platform
