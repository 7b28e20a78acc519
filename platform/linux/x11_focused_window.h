#pragma once

// The window the user works in, read from the X server: the window manager's _NET_ACTIVE_WINDOW,
// else the top-level window holding the X input focus; and the process a window belongs to.
// Include after Qt headers (Xlib's macros rewrite Qt's names). Errors of windows that vanish
// meanwhile are the caller's to trap (ignored_x_errors.h). One thread per display connection.

#include <X11/Xlib.h>

#include <optional>

namespace korvane::platform {

// 0 when no window has the focus.
Window focusedWindow(Display* display, Window root);
// The process id the window names in _NET_WM_PID; none when it names none.
std::optional<unsigned long> windowProcessID(Display* display, Window window);

}  // namespace korvane::platform
