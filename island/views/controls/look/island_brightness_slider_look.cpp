#include "island/views/controls/look/island_brightness_slider_look.h"

#include <algorithm>
#include <cmath>

namespace korvane {

double IslandBrightnessSliderLook::shownLevel(double level) {
    return std::isnan(level) ? 0.0 : std::clamp(level, 0.0, 1.0);
}

double IslandBrightnessSliderLook::fillWidth(double level, double width, double height) {
    return height + shownLevel(level) * std::max(width - height, 0.0);
}

double IslandBrightnessSliderLook::dragLevel(double x, double width, double height) {
    if (!(width > height) || std::isnan(x))
        return 0.0;
    return std::clamp((x - height / 2) / (width - height), 0.0, 1.0);
}

double IslandBrightnessSliderLook::steppedLevel(double level, bool up) {
    // The scaled level is taken at the grid's ends first, so that a level outside 0...1 steps
    // from the nearest end.
    double scaled = std::isnan(level) ? 0.0 : 16 * level;
    if (level < 0)
        scaled = 0;
    if (level >= 1)
        scaled = 16;
    const double next = up ? (std::floor(scaled + 0.0001) + 1) / 16
                           : (std::ceil(scaled - 0.0001) - 1) / 16;
    return std::clamp(next, 0.0, 1.0);
}

}  // namespace korvane

#include "moc_island_brightness_slider_look.cpp"
