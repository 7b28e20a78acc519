#pragma once

// MeetingCountdownPanel: the meeting countdown's own small floating panel, as the countdown
// controller moves, shows, fades and hides it. The panel draws the controller's state itself and
// hands its buttons' answers and the pointer's hover back to the controller. It never takes the
// keyboard focus, stays above other windows and shows on every workspace. The desktop side is
// made in app/; MakeMeetingCountdownPanel makes one on the first showing that needs it. Main
// thread.

#include <functional>
#include <memory>

#include "core/geometry.h"

namespace korvane {

class MeetingCountdownPanel {
public:
    virtual ~MeetingCountdownPanel() = default;

    // Moves the panel: points from the bottom-left corner of the primary display, y up.
    virtual void setFrame(const Rect& frame) = 0;
    virtual Rect frame() const = 0;
    // Shows the panel above other windows without taking the focus.
    virtual void orderFront() = 0;
    virtual void orderOut() = 0;
    // Draws the panel's content at `opacity` (0 to 1) at once.
    virtual void setOpacity(double opacity) = 0;
    // Fades the content to transparent over `seconds`, then calls `done` (unless the panel is
    // gone first).
    virtual void fadeOut(double seconds, std::function<void()> done) = 0;
};

class MeetingCountdownController;

// Makes the panel of `controller`, which draws its state and takes its answers and hover; the
// controller owns the panel.
using MakeMeetingCountdownPanel =
    std::function<std::unique_ptr<MeetingCountdownPanel>(MeetingCountdownController& controller)>;

}  // namespace korvane
