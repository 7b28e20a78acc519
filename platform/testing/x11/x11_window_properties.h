#pragma once

// What a window's 32-bit X11 properties hold (types, states, desktop, allowed actions, frame
// extents, the root's client lists), read back through a test's own Xlib connection: what the
// window manager and other clients see. Xlib stays in the source file; link
// platform_testing_x11. Test code only.

#include <vector>

struct _XDisplay;  // Xlib's Display

namespace korvane::platform::testing {

// The atom named `name`, made if the server has none yet.
unsigned long x11Atom(_XDisplay* display, const char* name);

// The items of the window's property `name` when it holds 32-bit values, whatever their type,
// each as the 32 bits it is (Xlib hands them out sign-extended); none otherwise.
std::vector<unsigned long> property32(_XDisplay* display, unsigned long window, const char* name);

}  // namespace korvane::platform::testing
