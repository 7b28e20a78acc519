#pragma once

// AskPanel: the ask bar's window, a borderless child of the island's panel that takes the
// keyboard while the user types a question (given it on opening, or by a click into it). Escape in
// it calls `onCancel`; losing the keyboard to any other window calls `onResignKey`. The frame is in
// the island's coordinates (points, origin at the bottom-left corner of the primary display, y up);
// the adapter converts. A Qt Quick window on X11 (linux/windows/ask_panel_qt.h), a recorded one in
// the sim (sim/ask_panel_sim.h).
//
// Main thread. The window closes when the object is destroyed; callbacks never run after that.

#include <functional>
#include <optional>

#include "core/geometry.h"
#include "platform/display/screens.h"

namespace korvane::platform {

class AskPanel {
public:
    virtual ~AskPanel() = default;

    // Escape was pressed while the window had the keyboard.
    std::function<void()> onCancel;
    // The window stopped having the keyboard.
    std::function<void()> onResignKey;

    virtual void setFrame(const Rect& frame) = 0;
    virtual Rect frame() const = 0;
    // Shows the window above its parent and gives it the keyboard.
    virtual void makeKeyAndOrderFront() = 0;
    // Shows the window above its parent without taking the keyboard.
    virtual void orderFront() = 0;
    virtual bool isVisible() const = 0;
    // Whether the window has the keyboard now.
    virtual bool isKey() const = 0;
    // The window's opacity, 0 to 1; fadeIn() animates it to 1 over that many seconds.
    virtual void setAlpha(double alpha) = 0;
    virtual double alpha() const = 0;
    virtual void fadeIn(double seconds) = 0;
    // The frame of the display the window is on (desktop coordinates); none while it has none.
    virtual std::optional<ScreenRect> screenFrame() const = 0;
};

}  // namespace korvane::platform
