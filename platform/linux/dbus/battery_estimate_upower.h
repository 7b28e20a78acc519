#pragma once

// BatteryEstimateUPower: the desktop's estimate of the time left on battery and to a full
// charge, from UPower's display device on the system bus (org.freedesktop.UPower at
// /org/freedesktop/UPower/devices/DisplayDevice, its TimeToEmpty and TimeToFull in seconds).
// UPower averages the rate over the last minutes, so its estimate is steadier than one worked
// out from a single reading of the kernel's power draw. It is followed through PropertiesChanged
// and through its name's owner coming and going. Without UPower (or without a system bus) there
// is no estimate, and nothing is logged.
//
// Main thread (the thread of the Qt event loop).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/observable.h"
#include "platform/linux/dbus/dbus_client.h"

namespace korvane::platform {

class BatteryEstimateUPower {
public:
    // The system bus, or with `busAddress` set the bus at that address (a test's own).
    explicit BatteryEstimateUPower(std::string busAddress = {});
    ~BatteryEstimateUPower();
    BatteryEstimateUPower(const BatteryEstimateUPower&) = delete;
    BatteryEstimateUPower& operator=(const BatteryEstimateUPower&) = delete;

    // The last answers, in seconds; none while UPower has no estimate (it says 0) or is absent.
    std::optional<long long> secondsToEmpty() const;
    std::optional<long long> secondsToFull() const;
    // Calls `changed` on the main thread each time either estimate changes, until the token goes.
    [[nodiscard]] Subscription onChange(std::function<void()> changed);

private:
    class Client;
    DbusClient<Client> client_;
};

}  // namespace korvane::platform
