#pragma once

// PowerSuppliesSysfs: the power supplies under the kernel's power-supply folder
// ("/sys/class/power_supply", a fixture tree in tests): one entry per subfolder with a `uevent`
// file, its POWER_SUPPLY_ lines as properties. A uevent file past 64 KiB, or one that is not a
// regular file, is left out. Changes come from udev's power_supply events (the kernel's own,
// which /sys files never report to inotify) and, for a tree of ordinary files, from inotify on
// the folder and its uevent files; a burst is told once, 50 ms after its first event. The
// power-saving profile is the one `powerSaver` follows (a change of it is told as a change of
// the supplies); without one it is off. The machine's own batteries (not a device's) that carry
// no time estimate of the kernel's take the one `estimate` gives (UPower's, steadier than a time
// worked out from one reading of the power draw), as TIME_TO_EMPTY_NOW and TIME_TO_FULL_NOW; a
// change of it is told as a change of the supplies.
//
// Main thread: made, used and destroyed on the Qt main thread.

#include <filesystem>
#include <memory>

#include "platform/system/power_supplies.h"

namespace korvane::platform {

class BatteryEstimateUPower;
class PowerSaverProfileDbus;

class PowerSuppliesSysfs final : public PowerSupplies {
public:
    // `powerSaver` (none: the profile is never on) and `estimate` (none: only the kernel's
    // estimates) outlive the object.
    explicit PowerSuppliesSysfs(std::filesystem::path root = "/sys/class/power_supply",
                                PowerSaverProfileDbus* powerSaver = nullptr,
                                BatteryEstimateUPower* estimate = nullptr);
    ~PowerSuppliesSysfs() override;
    PowerSuppliesSysfs(const PowerSuppliesSysfs&) = delete;
    PowerSuppliesSysfs& operator=(const PowerSuppliesSysfs&) = delete;

    std::vector<PowerSupply> read() override;
    bool isPowerSaverOn() override;
    Subscription onChange(std::function<void()> handler) override;

private:
    struct Watch;
    void startWatching();
    void stopWatchingIfIdle();

    std::filesystem::path root_;
    PowerSaverProfileDbus* powerSaver_;
    BatteryEstimateUPower* estimate_;
    Observable<int> changes_{0};
    std::unique_ptr<Watch> watch_;
};

}  // namespace korvane::platform
