#pragma once

// The part of a translucent window that its view draws on. A view that knows its outline keeps it
// on its window as the dynamic property named here, a QRegion in the window's device pixels
// (origin at its top-left corner, y down), updated as the outline moves. The window's desktop
// adapter clips the window to it where translucency is not blended (on X11: no compositing
// manager runs), so that the windows below show around the outline instead of the window's
// unblended, black, background. A window without the property is shown whole. Main thread.

namespace korvane::platform {

inline constexpr char kWindowDrawnShapeProperty[] = "korvaneDrawnShape";

}  // namespace korvane::platform
