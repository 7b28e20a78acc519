#pragma once

// Where a press on a frameless window with rounded corners (the assistant panel) starts a resize
// through the window manager: within a few pixels of an edge, that edge; near a corner, both of
// its edges. A corner's grip runs along both its edges for as far as the corner is rounded, since
// the window is clipped to its rounded outline where no compositor blends it, and a press on the
// corner's diagonal lands outside it, on the window below. Plain functions, any thread.

#include <QPointF>
#include <QSize>
#include <Qt>

namespace korvane::platform {

// How far in from an edge a press resizes the window instead of reaching the view.
inline constexpr int kResizeEdgeGrip = 5;
// How far along an edge from a corner a press resizes by the corner: past the panel's rounding.
inline constexpr int kResizeCornerGrip = 24;

// The edges a press at `point` (in the window, pixels) resizes; none for a press inside.
Qt::Edges resizeEdgesAt(const QPointF& point, const QSize& size);

// The cursor that shows the resize by `edges` (not none).
Qt::CursorShape resizeCursorFor(Qt::Edges edges);

}  // namespace korvane::platform
