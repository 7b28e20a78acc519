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

}  // namespace korvane
