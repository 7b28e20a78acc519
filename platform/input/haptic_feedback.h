#pragma once

// HapticFeedback: a short tactile pulse from a pointing device that can give one, as the sessions
// sidebar gives on entering select mode. Desktops without such a device answer that they cannot,
// and a pulse asked of them does nothing; callers never depend on it being felt.
//
// Main thread.

namespace korvane::platform {

class HapticFeedback {
public:
    virtual ~HapticFeedback() = default;

    // Whether a pulse asked for now can be felt.
    virtual bool canPerform() const = 0;
    // The pulse of a change of level (a mode switched on), at once.
    virtual void performLevelChange() = 0;
};

}  // namespace korvane::platform
