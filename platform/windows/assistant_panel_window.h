#pragma once

// AssistantPanelWindow: the floating window of the assistant panel. It has no title bar or
// buttons, stays above ordinary windows on every workspace, takes the keyboard when brought to the
// front, can be resized from its edges and moved by its background, and keeps at least its minimum
// size. The frame is in points with the origin at the primary display's bottom-left corner, y up;
// the adapter converts. `onMove` and `onResize` report every change of the frame's origin or size,
// the user's and setFrame()'s alike, on the main thread. The sharing type says whether other
// programs' screen captures may see the window; where the desktop cannot keep a window out of
// captures, canHideFromCapture() is false and the type is only recorded.
//
// A Qt Quick window on X11 (linux/windows/assistant_panel_window_qt.h), a recorded one in the sim
// (sim/assistant_panel_window_sim.h). Main thread. The window closes when the object is
// destroyed; callbacks never run after that.

#include <functional>

#include "core/geometry.h"
#include "platform/windows/window_sharing_type.h"

namespace korvane::platform {

class AssistantPanelWindow {
public:
    virtual ~AssistantPanelWindow() = default;

    std::function<void()> onMove;
    std::function<void()> onResize;

    // Moves and sizes the window, at least to its minimum size.
    virtual void setFrame(const Rect& frame) = 0;
    virtual Rect frame() const = 0;
    virtual void setMinimumSize(const Size& size) = 0;
    virtual Size minimumSize() const = 0;
    // Shows the window in front of the others and gives it the keyboard.
    virtual void makeKeyAndOrderFront() = 0;
    // Shows the window in front of the others without taking the keyboard.
    virtual void orderFront() = 0;
    virtual void orderOut() = 0;
    virtual bool isVisible() const = 0;
    // Whether the window has the keyboard now.
    virtual bool isKey() const = 0;
    // The window's opacity, 0 to 1.
    virtual void setAlpha(double alpha) = 0;
    virtual double alpha() const = 0;

    virtual void setSharingType(WindowSharingType type) = 0;
    virtual WindowSharingType sharingType() const = 0;
    // Whether `none` keeps the window out of other programs' screen captures.
    virtual bool canHideFromCapture() const = 0;
};

}  // namespace korvane::platform
