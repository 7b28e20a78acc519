#include "tools/displays/displays_service.h"

#include "tools/island_level.h"

namespace korvane {
namespace {

bool frameHolds(const DisplayFrame& frame, double x, double y) {
    return x >= frame.x && x < frame.x + frame.width && y >= frame.y && y < frame.y + frame.height;
}

// A display the brightness keys may step: lit, with a control and a level to step from.
bool takesBrightnessKeys(const DisplayEntry& display) {
    return display.isOn && display.control && display.brightness;
}

}  // namespace

std::optional<double> DisplaysService::stepBrightness(bool up, bool fine, double x, double y) {
    for (const DisplayEntry& display : displays.get()) {
        if (!takesBrightnessKeys(display) || !frameHolds(display.frame, x, y))
            continue;
        const double level = steppedLevel(*display.brightness, up, fine);
        setBrightness(level, display.id);
        return level;
    }
    return std::nullopt;
}

std::optional<DisplayPowerRefusal> DisplaysService::refusal(const DisplayEntry& display) const {
    return displayPowerRefusal(display, displays.get(), canSwitchDisplays());
}

void DisplaysService::keepOff(std::uint32_t displayID) {
    endKeepOffQuestion(displayID);
}

void DisplaysService::endKeepOffQuestion(std::optional<std::uint32_t> displayID) {
    if (!keepOffPending || (displayID && keepOffPending->displayID != *displayID))
        return;
    const std::uint32_t asked = keepOffPending->displayID;
    keepOffPending.reset();  // cancels the task that would end the question at its deadline
    awaitingKeepOff.set(std::nullopt);
    if (keepOffEnded)
        keepOffEnded(asked);
}

}  // namespace korvane
