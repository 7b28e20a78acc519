#pragma once

// RootPropertyWatch: tells when the window manager changes one 32-bit property of the root
// window, over an X connection of its own: _NET_CURRENT_DESKTOP when the user switches to another
// workspace, _NET_ACTIVE_WINDOW when another window becomes the active one. A property written
// again with the same value is no change. Main thread only (the connection reads its socket from
// Qt's event loop).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/observable.h"

namespace korvane::platform {

class X11InputConnection;

class RootPropertyWatch {
public:
    // None, logged by the connection, without an X server. `property` is the atom's name.
    static std::unique_ptr<RootPropertyWatch> open(const std::string& display,
                                                   const std::string& property,
                                                   std::function<void()> changed);
    ~RootPropertyWatch();

private:
    RootPropertyWatch(std::unique_ptr<X11InputConnection> connection, const std::string& property,
                      std::function<void()> changed);

    std::unique_ptr<X11InputConnection> connection_;
    std::function<void()> changed_;
    unsigned long property_ = 0;
    std::optional<long> value_;
    Subscription subscription_;
};

}  // namespace korvane::platform
