#include "tools/battery/battery_accessory.h"

#include <algorithm>
#include <cmath>

#include "core/text/ascii_text.h"
#include "core/text/text_search.h"

namespace korvane {

std::optional<int> BatteryHealth::capacityPercent() const {
    if (!nominalCapacity || !designCapacity || *nominalCapacity <= 0 || *designCapacity <= 0) {
        return std::nullopt;
    }
    const double ratio =
        static_cast<double>(*nominalCapacity) / static_cast<double>(*designCapacity) * 100.0;
    return static_cast<int>(std::min(std::round(ratio), 100.0));
}

std::optional<BatteryAccessory::Level> BatteryAccessory::headlineLevel() const {
    std::optional<Level> lowest;
    for (const Level& level : levels) {
        if (level.part != Part::chargingCase && (!lowest || level.percent < lowest->percent)) {
            lowest = level;
        }
    }
    if (!lowest && !levels.empty())
        return levels.front();
    return lowest;
}

std::string BatteryAccessory::symbolName() const {
    switch (kind) {
        case Kind::earbuds:
            if (!family)
                return "earbuds";
            switch (*family) {
                case Family::airpods:
                    return "airpods";
                case Family::airpods3:
                    return "airpods.gen3";
                case Family::airpods4:
                    return "airpods.gen4";
                case Family::airpodsPro:
                    return "airpodspro";
                case Family::airpodsMax:
                    return "airpodsmax";
            }
            return "earbuds";
        case Kind::headphones:
            return family == Family::airpodsMax ? "airpodsmax" : "headphones";
        case Kind::keyboard:
            return "keyboard.fill";
        case Kind::mouse:
            return vendorID == 76 || vendorID == 1452 ? "magicmouse.fill" : "computermouse.fill";
        case Kind::trackpad:
            return "rectangle.and.hand.point.up.left.fill";
        case Kind::gameController:
            return "gamecontroller.fill";
        case Kind::speaker:
            return "hifispeaker.fill";
        case Kind::other:
            return "dot.radiowaves.left.and.right";
    }
    return "dot.radiowaves.left.and.right";
}

std::optional<std::string> BatteryAccessory::partSymbolName(Part part) const {
    struct Names {
        const char* buds;
        const char* left;
        const char* right;
        const char* chargingCase;
    };
    Names names{"earbuds", "earbud.left", "earbud.right", "earbuds.case.fill"};
    if (family) {
        switch (*family) {
            case Family::airpods:
                names = {"airpods", "airpod.left", "airpod.right", "airpods.chargingcase.fill"};
                break;
            case Family::airpods3:
                names = {"airpods.gen3", "airpod.gen3.left", "airpod.gen3.right",
                         "airpods.gen3.chargingcase.wireless.fill"};
                break;
            case Family::airpods4:
                names = {"airpods.gen4", "airpod.gen3.left", "airpod.gen3.right",
                         "airpods.gen4.chargingcase.wireless.fill"};
                break;
            case Family::airpodsPro:
                names = {"airpodspro", "airpodpro.left", "airpodpro.right",
                         "airpodspro.chargingcase.wireless.fill"};
                break;
            case Family::airpodsMax:
                names.buds = "airpodsmax";
                break;
        }
    }
    switch (part) {
        case Part::whole:
            return std::nullopt;
        case Part::buds:
            return names.buds;
        case Part::left:
            return names.left;
        case Part::right:
            return names.right;
        case Part::chargingCase:
            return names.chargingCase;
    }
    return std::nullopt;
}

bool BatteryAccessory::displayOrder(const BatteryAccessory& a, const BatteryAccessory& b) {
    if (a.kind != b.kind)
        return a.kind < b.kind;
    if (a.name != b.name)
        return compareText(a.name, b.name) < 0;
    return a.id < b.id;
}

BatteryAccessory::Kind accessoryKind(const std::optional<std::string>& category,
                                     const std::string& name,
                                     std::optional<BatteryAccessory::Family> family,
                                     bool isEarbudsShaped) {
    using Kind = BatteryAccessory::Kind;
    if (family == BatteryAccessory::Family::airpodsMax)
        return Kind::headphones;
    if (family || isEarbudsShaped)
        return Kind::earbuds;
    const std::string words = asciiLowercased(category.value_or("") + " " + name);
    auto has = [&words](const char* word) { return words.find(word) != std::string::npos; };
    if (has("keyboard"))
        return Kind::keyboard;
    if (has("mouse"))
        return Kind::mouse;
    if (has("trackpad") || has("touchpad"))
        return Kind::trackpad;
    if (has("controller") || has("gamepad"))
        return Kind::gameController;
    if (has("speaker"))
        return Kind::speaker;
    if (has("headset") || has("headphone"))
        return Kind::headphones;
    return Kind::other;
}

}  // namespace korvane
