#pragma once

// DesktopWindows: the windows of other applications as far as the island needs them, to tell
// whether the application in front shows a full-screen window: the focused window (its owner,
// whether it is full screen, where it is) and the list of windows on screen. Frames are in the
// desktop's coordinates (pixels from the top-left corner of the desktop, y down), as in
// platform/display/screens.h. Every call asks the desktop anew. It gives the keyboard focus back to
// a window that had it, and keeps the program's own floating windows on every desktop. Main thread
// only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/screens.h"

class QWindow;

namespace korvane::platform {

struct FocusedWindow {
    // The process that owns it; 0 when the window does not say.
    int processId = 0;
    bool isFullScreen = false;
    // None when its position or size cannot be read.
    std::optional<ScreenRect> frame;
    // The desktop's number of the window (its X window); 0 when not known.
    std::uint32_t id = 0;

    bool operator==(const FocusedWindow&) const = default;
};

struct ListedWindow {
    int ownerProcessId = 0;
    ScreenRect bounds;
    // The desktop's number of the window (its X window); 0 when not known.
    std::uint32_t id = 0;
    // The name of the application that owns it (the class in its WM_CLASS); empty when the
    // window does not say.
    std::string ownerName{};

    bool operator==(const ListedWindow&) const = default;
};

class DesktopWindows {
public:
    virtual ~DesktopWindows() = default;

    // The focused window of the application in front; none when no application is in front or
    // it has no focused window (and always without a window manager).
    virtual std::optional<FocusedWindow> focusedWindow() = 0;
    // The windows shown on screen, front to back, without the desktop's own; none when the list
    // cannot be read.
    virtual std::optional<std::vector<ListedWindow>> onScreenWindows() = 0;
    // Asks the desktop to bring the window `id` to the front and give it the keyboard focus, as
    // when the user picks it in a task bar. False, asking nothing, when no such window is shown;
    // without a window manager nothing happens.
    virtual bool activate(std::uint32_t id) = 0;

    // Keeps one of the program's own shown windows above ordinary windows and on every
    // desktop, once it is on screen.
    virtual void keepOnEveryDesktop(QWindow& window) = 0;
};

}  // namespace korvane::platform
