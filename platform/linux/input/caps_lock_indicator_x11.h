#pragma once

// CapsLockIndicatorX11: caps lock on X11, as the keyboard's XKB state holds it: the locked Lock
// modifier, which the caps-lock indicator shows. Changes come as XKB state events for the locked
// modifiers, on an X connection of its own opened at the first use; none without an X server or
// its XKB extension.
//
// Main thread only: the connection is read from Qt's event loop.

#include <memory>
#include <string>

#include "platform/input/caps_lock_indicator.h"

namespace korvane::platform {

class X11InputConnection;

class CapsLockIndicatorX11 final : public CapsLockIndicator {
public:
    // `displayName` empty: $DISPLAY.
    explicit CapsLockIndicatorX11(std::string displayName);
    ~CapsLockIndicatorX11() override;
    CapsLockIndicatorX11(const CapsLockIndicatorX11&) = delete;
    CapsLockIndicatorX11& operator=(const CapsLockIndicatorX11&) = delete;

    std::optional<bool> isOn() override;
    std::optional<Subscription> onChange(std::function<void(bool on)> changed) override;

private:
    bool connect();

    std::string displayName_;
    std::unique_ptr<X11InputConnection> connection_;
    int xkbEventBase_ = -1;
    bool triedToConnect_ = false;
};

}  // namespace korvane::platform
