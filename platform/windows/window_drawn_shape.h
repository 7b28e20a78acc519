#pragma once

// The part of a translucent window that its view draws on. A view that knows its outline keeps it
// on its window as the dynamic property named here, a QRegion in the window's device pixels
// (origin at its top-left corner, y down), updated as the outline moves. The window's desktop
// adapter clips the window to it where translucency is not blended (on X11: no compositing
// manager runs), so that the windows below show around the outline instead of the window's
// unblended, black, background. A window without the property is shown whole. Main thread.

namespace korvane::platform {

inline constexpr char kWindowDrawnShapeProperty[] = "korvaneDrawnShape";

// Set true by a view that changes its shape only while Qt Quick polishes the frame that draws the
// new outline (before that frame renders): the frame then draws over all of the window that a
// larger shape uncovers, so the adapter leaves out the whole-window redraw X would otherwise ask
// for there (one draw per step of a growing outline, not two).
inline constexpr char kWindowDrawnShapeDrawnInFrameProperty[] = "korvaneDrawnShapeDrawnInFrame";

}  // namespace korvane::platform
