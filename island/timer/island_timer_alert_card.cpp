#include "island/timer/island_timer_alert_card.h"

#include <algorithm>

namespace korvane {
namespace {

constexpr double kGap = 8;
constexpr double kOverhang = 14;

}  // namespace

IslandTimerAlertCardPlace IslandTimerAlertCardPlace::make(Rect button, double width, double height,
                                                          bool atTop) {
    IslandTimerAlertCardPlace place;
    place.pointsUp = atTop;
    double wanted = 0;
    if (atTop) {
        wanted = button.y + button.height + kGap;
        place.y = std::min(std::max(height + kOverhang - kHeight, 0.0), std::max(wanted, 0.0));
    } else {
        wanted = button.y - kGap - kHeight;
        place.y =
            std::max(std::min(wanted, height - kHeight), std::min(height - kHeight, -kOverhang));
    }
    const double middle = button.x + button.width / 2;
    place.x = std::min(std::max(width - kWidth, 0.0), std::max(middle - kWidth / 2, 0.0));
    place.pointerX = middle - place.x;
    place.showsPointer = place.y == wanted;
    return place;
}

}  // namespace korvane
