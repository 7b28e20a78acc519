#pragma once

// IslandPowerEvent and IslandPowerWatch: the battery events the island announces (power
// connected or disconnected, full charge, low charge) and the state that keeps each from being
// announced twice. The battery alert service owns one watch and feeds it every reading. Plain
// values; a watch is changed by its owner only, one update at a time.

#include <optional>
#include <set>
#include <variant>
#include <vector>

#include "tools/battery/computer_battery.h"

namespace korvane {

struct IslandPowerEvent {
    struct PluggedIn {
        int percent = 0;
        bool charging = false;             // the battery reports charging
        std::optional<int> minutesToFull;  // only while charging
        bool operator==(const PluggedIn&) const = default;
    };
    struct Unplugged {
        int percent = 0;
        std::optional<int> minutesLeft;
        bool operator==(const Unplugged&) const = default;
    };
    struct FullyCharged {
        int percent = 0;
        bool operator==(const FullyCharged&) const = default;
    };
    struct Low {
        int percent = 0;
        std::optional<int> minutesLeft;
        bool operator==(const Low&) const = default;
    };

    std::variant<PluggedIn, Unplugged, FullyCharged, Low> value;

    bool operator==(const IslandPowerEvent&) const = default;
};

struct IslandPowerWatch {
    std::optional<ComputerBattery> previous;  // the last reading; absent before the first
    bool announcedFull = false;          // since power was last connected
    std::set<int> announcedLow;          // thresholds (20, 10) since power was last disconnected

    bool operator==(const IslandPowerWatch&) const = default;

    // Takes a new reading (absent: no battery, nothing changes) with the chosen full level in per
    // cent, and returns the events now due, in order. The first reading only primes the watch:
    // thresholds already passed and a full level already reached are not announced.
    std::vector<IslandPowerEvent> update(const std::optional<ComputerBattery>& reading,
                                         int fullChargeLevel);
};

}  // namespace korvane
