#include "ui/text/view_sized_font.h"

#include <QFont>
#include <algorithm>
#include <cmath>

namespace korvane::ui {

namespace {

// Far beyond any text size, and small enough for every conversion below.
constexpr double kLargestSize = 4096;

}  // namespace

QFont viewSizedFont(QFont font, double size) {
    const double kept = std::isnan(size) ? 1 : std::clamp(size, 1.0, kLargestSize);
    // Half sizes away from zero, as QML converts a number for an integer property.
    font.setPixelSize(static_cast<int>(std::lround(kept)));
    return font;
}

}  // namespace korvane::ui
