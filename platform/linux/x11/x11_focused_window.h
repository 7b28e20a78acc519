#pragma once

// The window the user works in, read from the X server: the window manager's _NET_ACTIVE_WINDOW,
// else the top-level window holding the X input focus; the process a window belongs to; and the
// class of the application window that holds a given window.
// Include after Qt headers (Xlib's macros rewrite Qt's names). Errors of windows that vanish
// meanwhile are the caller's to trap (ignored_x_errors.h). One thread per display connection.

#include <X11/Xlib.h>

#include <optional>
#include <string>

namespace korvane::platform {

// 0 when no window has the focus.
Window focusedWindow(Display* display, Window root);
// The top-level window (a child of the root) that holds `window`, or 0 when it is gone.
Window topLevelOf(Display* display, Window root, Window window);
// The process id the window names in _NET_WM_PID; none when it names none.
std::optional<unsigned long> windowProcessID(Display* display, Window window);

// WM_CLASS's two strings: the instance name and the class name ("xterm", "XTerm").
struct WindowClass {
    std::string instanceName;
    std::string className;
};
// The class of `window` or of the nearest window above it that has one (the input focus often
// rests on a child of the application's window); none when none up to the root has a class.
std::optional<WindowClass> windowClassHolding(Display* display, Window window);

}  // namespace korvane::platform
