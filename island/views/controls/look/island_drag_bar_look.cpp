#include "island/views/controls/look/island_drag_bar_look.h"

#include <algorithm>
#include <cmath>

namespace korvane {

double IslandDragBarLook::shownFraction(double fraction) {
    return std::isnan(fraction) ? 0.0 : std::clamp(fraction, 0.0, 1.0);
}

double IslandDragBarLook::fillWidth(double fraction, double width) {
    return std::max(shownFraction(fraction) * width, kTrack);
}

double IslandDragBarLook::dragFraction(double x, double width) {
    return shownFraction(width >= 1 ? x / width : x);
}

}  // namespace korvane

#include "moc_island_drag_bar_look.cpp"
