#pragma once

// PowerSuppliesSysfs: the power supplies under the kernel's power-supply folder
// ("/sys/class/power_supply", a fixture tree in tests): one entry per subfolder with a `uevent`
// file, its POWER_SUPPLY_ lines as properties. A uevent file past 64 KiB, or one that is not a
// regular file, is left out. Changes come from udev's power_supply events (the kernel's own,
// which /sys files never report to inotify) and, for a tree of ordinary files, from inotify on
// the folder and its uevent files; a burst is told once, 50 ms after its first event. The
// power-saving profile is the one `powerSaver` follows (a change of it is told as a change of
// the supplies); without one it is off.
//
// Main thread: made, used and destroyed on the Qt main thread.

#include <filesystem>
#include <memory>

#include "platform/system/power_supplies.h"

namespace korvane::platform {

class PowerSaverProfileDbus;

class PowerSuppliesSysfs final : public PowerSupplies {
public:
    // `powerSaver` (none: the profile is never on) outlives the object.
    explicit PowerSuppliesSysfs(std::filesystem::path root = "/sys/class/power_supply",
                                PowerSaverProfileDbus* powerSaver = nullptr);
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
    Observable<int> changes_{0};
    std::unique_ptr<Watch> watch_;
};

}  // namespace korvane::platform
