#include "island/views/displays/island_displays_look.h"

#include <algorithm>
#include <cmath>

#include "core/format/plural_text.h"
#include "core/localized.h"

namespace korvane {

int IslandDisplaysLook::columns(int displays) {
    return std::clamp(displays, 1, 3);
}

double IslandDisplaysLook::cardWidth(double pageWidth, int displays) {
    if (!std::isfinite(pageWidth))
        return 0;
    const int n = columns(displays);
    const double width = (pageWidth - kSideColumnWidth - kSpacing - kSpacing * (n - 1)) / n;
    return std::max(width, 0.0);
}

bool IslandDisplaysLook::isWide(double cardWidth) {
    return cardWidth >= kWideCard;
}

int IslandDisplaysLook::secondsLeft(double deadlineMs, double nowMs) {
    const double left = std::ceil((deadlineMs - nowMs) / 1000);
    if (!std::isfinite(left) || left <= 0)
        return 0;
    return static_cast<int>(std::min(left, 1e9));
}

QString IslandDisplaysLook::backOnText(double deadlineMs, double nowMs) {
    return QString::fromStdString(
        pluralText(localized("IslandDisplaysLook",
                             "{count, plural, one {Back on in # s} other {Back on in # s}}"),
                   secondsLeft(deadlineMs, nowMs)));
}

}  // namespace korvane

#include "moc_island_displays_look.cpp"
