#pragma once

// NetworkPathMonitor: whether the network the computer uses now costs the user by the byte
// (metered) or is constrained, so the program can warn before a large download. Nothing is
// blocked on it. Where the system cannot tell, the path is neither.
//
// Main thread: watch() is called there and reports there.

#include <functional>

#include "core/observable.h"

namespace korvane::platform {

struct NetworkPath {
    // Metered, or guessed to be by the system.
    bool expensive = false;
    // The user asked the system to save data on this network.
    bool constrained = false;

    bool operator==(const NetworkPath&) const = default;
};

class NetworkPathMonitor {
public:
    virtual ~NetworkPathMonitor() = default;

    // Calls `update` with the current path once it is known, and again after each change, until
    // the returned subscription is destroyed.
    [[nodiscard]] virtual Subscription watch(std::function<void(NetworkPath)> update) = 0;
};

}  // namespace korvane::platform
