#pragma once

// How well a text stands out from what it stands on, as WCAG 2 measures it: the relative
// luminance of an sRGB colour, the contrast ratio of two colours (1 to 21: black on white is 21),
// and the opaque colour a translucent one shows laid over an opaque one. A text reaches 4.5 to 1
// against its background, large text (24 pixels, or 18.7 bold) 3 to 1. Test code only.

#include <QColor>
#include <algorithm>
#include <cmath>

namespace korvane::testing {

inline double relativeLuminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

inline double contrastRatio(const QColor& a, const QColor& b) {
    const double first = relativeLuminance(a);
    const double second = relativeLuminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// `top` at its own opacity over the opaque `bottom`.
inline QColor laidOver(const QColor& top, const QColor& bottom) {
    const QColor t = top.toRgb();
    const QColor b = bottom.toRgb();
    const double a = t.alphaF();
    return QColor::fromRgbF(static_cast<float>(t.redF() * a + b.redF() * (1 - a)),
                            static_cast<float>(t.greenF() * a + b.greenF() * (1 - a)),
                            static_cast<float>(t.blueF() * a + b.blueF() * (1 - a)));
}

// The ratio a text needs: 3 for large text, else 4.5.
inline double neededContrast(double pixelSize, bool bold) {
    return pixelSize >= 24 || (bold && pixelSize >= 18.66) ? 3.0 : 4.5;
}

}  // namespace korvane::testing
