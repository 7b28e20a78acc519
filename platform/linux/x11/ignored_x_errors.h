#pragma once

// IgnoredXErrors: while one lives, Xlib's errors are dropped instead of ending the process. A
// window read from another client may vanish between its lookup and the next request about it,
// and Xlib's default handler would end the process on the resulting BadWindow; the requests
// then simply fail. Xlib's handler is process-wide: main thread only. Include after Qt headers
// (Xlib's macros rewrite Qt's names).

#include <X11/Xlib.h>

namespace korvane::platform {

class IgnoredXErrors {
public:
    IgnoredXErrors() : previous_(XSetErrorHandler([](Display*, XErrorEvent*) { return 0; })) {}
    ~IgnoredXErrors() { XSetErrorHandler(previous_); }
    IgnoredXErrors(const IgnoredXErrors&) = delete;
    IgnoredXErrors& operator=(const IgnoredXErrors&) = delete;

private:
    XErrorHandler previous_;
};

}  // namespace korvane::platform
