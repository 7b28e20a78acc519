#include "island/views/controls/look/island_marquee.h"

#include <cmath>

namespace korvane {

bool IslandMarquee::scrolls(double textWidth, double roomWidth, bool reduceMotion) {
    return !reduceMotion && roomWidth > 0 && std::ceil(textWidth) > roomWidth + 1;
}

int IslandMarquee::passMilliseconds(double textWidth) {
    if (!std::isfinite(textWidth) || textWidth < 0)
        return 0;
    return static_cast<int>(std::lround((std::ceil(textWidth) + kGap) / kSpeed * 1000));
}

double IslandMarquee::shownOffset(double offset, double devicePixelRatio) {
    if (!std::isfinite(offset))
        return 0;
    const double ratio =
        std::isfinite(devicePixelRatio) && devicePixelRatio > 0 ? devicePixelRatio : 1;
    return std::round(offset * ratio) / ratio;
}

}  // namespace korvane

#include "moc_island_marquee.cpp"
