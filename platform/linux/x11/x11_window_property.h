#pragma once

// Reading a window's 32-bit X11 property (cardinals, atoms, window ids), the form the window
// manager's _NET_* hints take. Any thread that owns the display connection.

#include <X11/Xlib.h>

#include <optional>
#include <vector>

namespace korvane::platform {

// The 32-bit items (at most `most`) of the window's `property` of `type`; none when the window
// has no such property or it has another type or form.
std::optional<std::vector<unsigned long>> windowProperty32(Display* display, Window window,
                                                           Atom property, Atom type,
                                                           long most = 4096);

}  // namespace korvane::platform
