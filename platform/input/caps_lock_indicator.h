#pragma once

// CapsLockIndicator: the keyboard's caps-lock state, as its indicator shows it, and its changes.
// Main thread.

#include <functional>
#include <optional>

#include "core/observable.h"

namespace korvane::platform {

class CapsLockIndicator {
public:
    virtual ~CapsLockIndicator() = default;

    // Whether caps lock is on now; none when the keyboard cannot be asked.
    virtual std::optional<bool> isOn() = 0;
    // Calls `changed` on the main thread with the new state each time caps lock switches, until
    // the token goes; none when changes cannot be followed.
    [[nodiscard]] virtual std::optional<Subscription> onChange(
        std::function<void(bool on)> changed) = 0;
};

}  // namespace korvane::platform
