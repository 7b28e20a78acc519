#pragma once

// BatteryAccessory: a connected device with a battery of its own (earbuds, headphones, keyboard,
// mouse, trackpad, game controller, speaker), its levels and what is derived from them: the level
// to show when only one fits, the device's symbol and the order accessories are listed in.
// BatterySnapshot: one whole reading. Plain values, any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/battery/computer_battery.h"

namespace korvane {

struct BatteryAccessory {
    enum class Kind {
        earbuds,
        headphones,
        keyboard,
        mouse,
        trackpad,
        gameController,
        speaker,
        other
    };
    enum class Family { airpods, airpods3, airpods4, airpodsPro, airpodsMax };
    enum class Part { whole, buds, left, right, chargingCase };

    struct Level {
        Part part = Part::whole;
        std::int64_t percent = 0;  // 0 to 100
        bool isCharging = false;
        std::int64_t lowWarning = 20;  // per cent

        bool operator==(const Level&) const = default;
    };

    std::string id;    // stable across readings
    std::string name;  // never empty
    Kind kind = Kind::other;
    std::optional<Family> family;
    std::optional<std::int64_t> vendorID;
    std::optional<std::int64_t> productID;
    std::vector<Level> levels;  // at least one in a reading, at most one per part

    bool operator==(const BatteryAccessory&) const = default;

    // The lowest level of the parts other than the case (the earliest among equals); the case's
    // level when it is the only part; none without levels.
    std::optional<Level> headlineLevel() const;
    // The symbol name of the device.
    std::string symbolName() const;
    // The symbol name of one part; none for the whole device.
    std::optional<std::string> partSymbolName(Part part) const;
    // The order of a snapshot's accessories: by kind, then by name as a file browser sorts names
    // (digits by value), then by id.
    static bool displayOrder(const BatteryAccessory& a, const BatteryAccessory& b);
};

// Which kind of device a name and category describe: by family first, then by shape (earbuds
// with sides or a case), then by the words in "category name".
BatteryAccessory::Kind accessoryKind(const std::optional<std::string>& category,
                                     const std::string& name,
                                     std::optional<BatteryAccessory::Family> family,
                                     bool isEarbudsShaped);

struct BatterySnapshot {
    std::optional<ComputerBattery> computer;    // none on a computer without a battery
    std::vector<BatteryAccessory> accessories;  // in display order

    bool operator==(const BatterySnapshot&) const = default;
};

}  // namespace korvane
