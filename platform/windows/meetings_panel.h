#pragma once

// MeetingsPanel: the window of the Meetings page, in one of two places.
//
// - Over the island: a borderless child of the island's panel, of the panel's own kind, laid over
//   the island's Meetings page and stacked above the panel. It takes the keyboard only when a
//   click lands on a text field in it (or when asked to).
// - Standalone: a borderless window of its own that stays above ordinary windows on every
//   desktop, takes the keyboard when brought to the front, and is moved by dragging its
//   background (the view starts the move).
//
// Escape typed into it calls `onCancel` (the key goes no further). `onResignKey` is called each
// time the window stops having the keyboard, while it is set; clearing it stops the reports, so a
// window being closed reports nothing. The frame is in the island's coordinates (points, origin at
// the primary display's bottom-left corner, y up); the adapter converts. The opacity goes to the
// desktop as _NET_WM_WINDOW_OPACITY: without a compositor the window shows at once, whole. X11
// cannot keep a window out of other programs' screen captures.
//
// A Qt Quick window on X11 (linux/windows/meetings_panel_qt.h), a recorded one in the sim
// (sim/meetings_panel_sim.h). Main thread. The window closes when the object is destroyed;
// callbacks never run after that.

#include <cstdint>
#include <functional>

#include "core/geometry.h"

namespace korvane::platform {

class MeetingsPanel {
public:
    virtual ~MeetingsPanel() = default;

    // Escape was pressed while the window had the keyboard.
    std::function<void()> onCancel;
    // The window stopped having the keyboard.
    std::function<void()> onResignKey;

    virtual void setFrame(const Rect& frame) = 0;
    virtual Rect frame() const = 0;
    // Shows the window above its parent (or the other windows) and gives it the keyboard.
    virtual void makeKeyAndOrderFront() = 0;
    // Shows the window above its parent (or the other windows) without taking the keyboard.
    virtual void orderFront() = 0;
    // Takes the window off screen; callbacks stay as they are.
    virtual void orderOut() = 0;
    virtual bool isVisible() const = 0;
    // Whether the window has the keyboard now.
    virtual bool isKey() const = 0;
    // The window's opacity, 0 to 1; fadeIn() animates it to 1 over that many seconds.
    virtual void setAlpha(double alpha) = 0;
    virtual double alpha() const = 0;
    virtual void fadeIn(double seconds) = 0;
    // The desktop's number of the window (the X window id), which the program's own screenshots
    // and recordings use to leave it out; 0 while it has none.
    virtual std::uint32_t windowNumber() const = 0;
};

}  // namespace korvane::platform
