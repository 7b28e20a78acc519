#pragma once

// CameraMirrorPanel: the camera mirror's floating panel as the controller places, shows, fades
// and drops it: frameless, above other windows, on every workspace, never taking the keyboard.
// Its view draws the service's picture and state and acts through CameraMirrorActions. The
// desktop side is made in app/; MakeCameraMirrorPanel makes one at every show. Main thread.

#include <cstdint>
#include <functional>
#include <memory>

#include "core/geometry.h"
#include "tools/camera_mirror/camera_mirror_edges.h"

namespace korvane {

// What the mirror's view asks of its controller. Frames and points are the island's (points
// from the primary display's bottom-left corner, y up).
struct CameraMirrorActions {
    std::function<void()> close;
    std::function<void()> retry;
    // A refused camera's way on: the settings where the camera is let in.
    std::function<void()> openCameraSettings;
    // The panel's origin when a drag begins; moveTo follows the drag at once, without limits;
    // dragEnded snaps and keeps the place.
    std::function<Point()> origin;
    std::function<void(Point)> moveTo;
    std::function<void()> dragEnded;
    // A pinch or a wheel step: the factor to scale the mirror by.
    std::function<void(double)> scaleBy;
    // A drag of one of the mirror's edges or corners: which, and the pointer's travel since the
    // drag began (points, y up); then its end, which keeps the height.
    std::function<void(CameraMirrorEdge, Point)> resizeBy;
    std::function<void()> resizeEnded;
    // The bar's Options button or a right click: opens the options panel, or closes it.
    std::function<void()> toggleOptions;
};

class CameraMirrorPanel {
public:
    virtual ~CameraMirrorPanel() = default;

    virtual void setFrame(const Rect& frame) = 0;
    virtual Rect frame() const = 0;
    // Shows the panel above other windows without taking the focus.
    virtual void orderFront() = 0;
    virtual void orderOut() = 0;
    virtual void setOpacity(double opacity) = 0;
    // Animates the opacity to `opacity` over `seconds`.
    virtual void fadeTo(double opacity, double seconds) = 0;
    // Moves the panel to `frame` over `seconds`, easing out.
    virtual void animateFrame(const Rect& frame, double seconds) = 0;
    // Whether the options panel is open: the view keeps its bar shown and its Options button on.
    virtual void setOptionsOpen(bool open) = 0;
    // The native window, as event monitors name it; 0 for none.
    virtual std::uint64_t windowId() const = 0;
};

using MakeCameraMirrorPanel =
    std::function<std::unique_ptr<CameraMirrorPanel>(const Rect& frame, CameraMirrorActions)>;

}  // namespace korvane
