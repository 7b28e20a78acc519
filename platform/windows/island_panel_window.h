#pragma once

// IslandPanelWindow: the window the island is drawn in. It never takes the keyboard focus (keys
// typed while the pointer rests on it stay with the application the user works in), acts on the
// first click, shows on every workspace above the desktop's panels and status bar, is skipped by
// task switching and pagers, is never moved or pushed by the window manager, and is transparent
// wherever its view draws nothing.
//
// The frame is in the island's coordinates: points, origin at the bottom-left corner of the
// primary display, y up; the adapter converts. The sharing type says whether other programs'
// screen captures may see the window; where the desktop cannot keep a window out of captures,
// canHideFromCapture() is false and the type is only recorded, for the program's own capture
// services to honour. Main thread.

#include <cstdint>
#include <optional>

#include "core/geometry.h"
#include "platform/windows/window_sharing_type.h"

namespace korvane::platform {

class IslandPanelWindow {
public:
    virtual ~IslandPanelWindow() = default;

    // Moves and sizes the window; it keeps the frame while hidden.
    virtual void setFrame(const Rect& frame) = 0;
    virtual Rect frame() const = 0;
    // Shows the window above every other one, raising it again when it already shows, without
    // taking the focus from the application the user works in.
    virtual void orderFront() = 0;
    virtual void orderOut() = 0;
    virtual bool isVisible() const = 0;
    // The desktop's id of the window (on X11 its window), by which the program tells clicks on the
    // island from clicks on its other windows; 0 while the window has none.
    virtual std::uint64_t windowId() const = 0;
    // Takes the pointer's presses only inside `area` (island coordinates, the island's rectangle
    // on screen): presses beside it reach the windows below, though the window is larger. None
    // takes them over the whole window. A window made to let every press through keeps doing so.
    virtual void setInputArea(const std::optional<Rect>& area) = 0;
    virtual std::optional<Rect> inputArea() const = 0;

    virtual void setSharingType(WindowSharingType type) = 0;
    virtual WindowSharingType sharingType() const = 0;
    // Whether `none` keeps the window out of other programs' screen captures.
    virtual bool canHideFromCapture() const = 0;
};

}  // namespace korvane::platform
