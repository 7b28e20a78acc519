#include "tools/displays/display_power_refusal.h"

#include <algorithm>

#include "core/localized.h"

namespace korvane {

std::optional<DisplayPowerRefusal> displayPowerRefusal(const DisplayEntry& display,
                                                       const std::vector<DisplayEntry>& all,
                                                       bool canSwitch) {
    if (!canSwitch)
        return DisplayPowerRefusal::unavailable;
    const bool anotherOn = std::any_of(all.begin(), all.end(), [&](const DisplayEntry& other) {
        return other.id != display.id && other.isOn && other.mirrors != display.id;
    });
    if (!anotherOn)
        return DisplayPowerRefusal::lastDisplay;
    return std::nullopt;
}

std::string displayPowerRefusalMessage(DisplayPowerRefusal refusal) {
    switch (refusal) {
        case DisplayPowerRefusal::lastDisplay:
            return localized("DisplayPowerRefusal",
                             "The only display that's on can't be turned off.");
        case DisplayPowerRefusal::unavailable:
            return localized("DisplayPowerRefusal", "This desktop can't turn a display off.");
    }
    return {};
}

}  // namespace korvane
