#pragma once

// PowerSaverProfileDbus: whether the desktop's power-saving profile is on, from
// power-profiles-daemon on the system bus: its ActiveProfile is "power-saver". The daemon is
// asked under both of its names (net.hadess.PowerProfiles at /net/hadess/PowerProfiles, and
// org.freedesktop.UPower.PowerProfiles at /org/freedesktop/UPower/PowerProfiles, which newer
// versions also own), followed through PropertiesChanged and through its names' owners coming
// and going. Without the daemon (or without a system bus) the profile is not on, and nothing is
// logged: most desktops have no such daemon.
//
// Main thread (the thread of the Qt event loop).

#include <functional>
#include <memory>
#include <string>

#include "core/observable.h"

namespace korvane::platform {

class PowerSaverProfileDbus {
public:
    // The system bus, or with `busAddress` set the bus at that address (tests run a bus of their
    // own).
    explicit PowerSaverProfileDbus(std::string busAddress = {});
    ~PowerSaverProfileDbus();
    PowerSaverProfileDbus(const PowerSaverProfileDbus&) = delete;
    PowerSaverProfileDbus& operator=(const PowerSaverProfileDbus&) = delete;

    // The last answer: false until the daemon answered, and while it is absent.
    bool isOn() const;
    // Calls `changed` on the main thread each time isOn() changes, until the token goes.
    [[nodiscard]] Subscription onChange(std::function<void()> changed);

private:
    class Client;
    std::unique_ptr<Client> client_;
};

}  // namespace korvane::platform
