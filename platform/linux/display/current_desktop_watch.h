#pragma once

// CurrentDesktopWatch: tells when the window manager switches to another workspace, from
// _NET_CURRENT_DESKTOP on the root window, over an X connection of its own. A property written
// again with the same desktop is no switch. Main thread only (the connection reads its socket
// from Qt's event loop).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/observable.h"

namespace korvane::platform {

class X11InputConnection;

class CurrentDesktopWatch {
public:
    // None, logged by the connection, without an X server.
    static std::unique_ptr<CurrentDesktopWatch> open(const std::string& display,
                                                     std::function<void()> switched);
    ~CurrentDesktopWatch();

private:
    CurrentDesktopWatch(std::unique_ptr<X11InputConnection> connection,
                        std::function<void()> switched);

    std::unique_ptr<X11InputConnection> connection_;
    std::function<void()> switched_;
    unsigned long property_ = 0;
    std::optional<long> desktop_;
    Subscription subscription_;
};

}  // namespace korvane::platform
