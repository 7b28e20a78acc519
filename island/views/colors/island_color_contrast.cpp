#include "island/views/colors/island_color_contrast.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/format/format_locale.h"
#include "core/format/number_text.h"
#include "core/localized.h"

namespace korvane {

ContrastLevel contrastLevel(double ratio) {
    if (ratio >= 7)
        return ContrastLevel::aaa;
    if (ratio >= 4.5)
        return ContrastLevel::aa;
    if (ratio >= 3)
        return ContrastLevel::largeTextOnly;
    return ContrastLevel::tooLow;
}

QString contrastRatioText(double ratio) {
    // Rounded down, so that a ratio just short of a level never reads as reaching it.
    const double shown = std::floor(ratio * 10) / 10;
    const std::string locale = userFormatLocale();
    if (shown < 10)
        return QString::fromStdString(formatDecimal(shown, 1, locale));
    return QString::fromStdString(formatInteger(static_cast<std::int64_t>(shown), locale));
}

QString contrastVerdict(ContrastLevel level, double ratio) {
    std::string text;
    switch (level) {
        case ContrastLevel::aaa:
            text = localized("IslandContrastChip", "{}:1 \u2014 passes WCAG AAA");
            break;
        case ContrastLevel::aa:
            text = localized("IslandContrastChip", "{}:1 \u2014 passes WCAG AA");
            break;
        case ContrastLevel::largeTextOnly:
            text = localized("IslandContrastChip", "{}:1 \u2014 large text only (WCAG AA)");
            break;
        case ContrastLevel::tooLow:
            text = localized("IslandContrastChip", "{}:1 \u2014 too low for text");
            break;
    }
    return QString::fromStdString(
        fmt::format(fmt::runtime(text), contrastRatioText(ratio).toStdString()));
}

QColor swatchColor(const ColorValue& color) {
    if (color.isInSRGB()) {
        const std::array<int, 3> c = color.components255();
        return QColor::fromRgb(c[0], c[1], c[2]);
    }
    const std::array<double, 3> p = color.displayP3();
    auto unit = [](double x) {
        return static_cast<float>(std::clamp(std::isnan(x) ? 0 : x, 0.0, 1.0));
    };
    return QColor::fromRgbF(unit(p[0]), unit(p[1]), unit(p[2])).toRgb();
}

QColor inkOn(const ColorValue& color) {
    const double withWhite = contrastRatio(color, {1, 1, 1});
    const double withBlack = contrastRatio(color, {0, 0, 0});
    return withWhite <= withBlack ? QColor::fromRgbF(0, 0, 0, 0.82f)
                                  : QColor::fromRgbF(1, 1, 1, 0.96f);
}

}  // namespace korvane
