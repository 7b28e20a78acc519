#include "tools/color_picker/color_value.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvane {
namespace {

constexpr double kHalfStep = 0.5 / 255;

double linearFromEncoded(double c) {
    const double a = std::fabs(c);
    const double linear = a <= 0.04045 ? a / 12.92 : std::pow((a + 0.055) / 1.055, 2.4);
    return std::copysign(linear, c);
}

double encodedFromLinear(double x) {
    const double a = std::fabs(x);
    const double encoded =
        a <= 0.0031308 ? 12.92 * a : 1.055 * std::pow(a, 0.4166666666666667) - 0.055;
    return std::copysign(encoded, x);
}

// Hue in degrees, the maximum and the spread of the 8-bit colour's components.
struct HueParts {
    double hue = 0;
    double max = 0;
    double min = 0;
};

HueParts hueParts(const ColorValue& color) {
    const std::array<int, 3> c = color.components255();
    const double r = c[0] / 255.0;
    const double g = c[1] / 255.0;
    const double b = c[2] / 255.0;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double d = max - min;
    double hue = 0;
    if (d > 0) {
        if (max == r)
            hue = (g - b) / d;
        else if (max == g)
            hue = (b - r) / d + 2;
        else
            hue = (r - g) / d + 4;
        hue *= 60;
        if (hue < 0)
            hue += 360;
    }
    return {hue, max, min};
}

}  // namespace

bool ColorValue::isInSRGB() const {
    for (double c : {red, green, blue}) {
        if (!(c >= -kHalfStep && c <= 1 + kHalfStep))
            return false;
    }
    return true;
}

std::array<int, 3> ColorValue::components255() const {
    auto eightBit = [](double c) {
        return c >= 0 ? static_cast<int>(std::round(std::min(c, 1.0) * 255)) : 0;
    };
    return {eightBit(red), eightBit(green), eightBit(blue)};
}

std::string ColorValue::historyKey() const {
    if (isInSRGB()) {
        const std::array<int, 3> c = components255();
        return fmt::format("{:02X}{:02X}{:02X}", c[0], c[1], c[2]);
    }
    return fmt::format("{:.3f} {:.3f} {:.3f}", red, green, blue);
}

std::array<double, 3> ColorValue::linearSRGB() const {
    return {linearFromEncoded(red), linearFromEncoded(green), linearFromEncoded(blue)};
}

std::array<double, 3> ColorValue::displayP3() const {
    const auto [r, g, b] = linearSRGB();
    return {
        encodedFromLinear(0.8224619687 * r + 0.1775380313 * g),
        encodedFromLinear(0.0331941989 * r + 0.9668058011 * g),
        encodedFromLinear(0.0170826307 * r + 0.0723974407 * g + 0.9105199286 * b),
    };
}

std::array<double, 3> ColorValue::oklch() const {
    const auto [r, g, b] = linearSRGB();
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    const double lightness = 0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s;
    const double a = 1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s;
    const double bb = 0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s;
    const double chroma = std::sqrt(a * a + bb * bb);
    if (!(chroma >= 0.0005))
        return {lightness, 0, 0};
    double hue = std::atan2(bb, a) * 180 / std::numbers::pi;
    if (hue < 0)
        hue += 360;
    return {lightness, chroma, hue};
}

std::array<double, 3> ColorValue::hsl() const {
    const HueParts p = hueParts(*this);
    const double d = p.max - p.min;
    const double lightness = (p.max + p.min) / 2;
    const double saturation = d != 0 ? std::min(d / (1 - std::fabs(2 * lightness - 1)), 1.0) : 0;
    return {p.hue, saturation, lightness};
}

std::array<double, 3> ColorValue::hsb() const {
    const HueParts p = hueParts(*this);
    const double saturation = p.max == 0 ? 0 : (p.max - p.min) / p.max;
    return {p.hue, saturation, p.max};
}

double ColorValue::luminance() const {
    const std::array<int, 3> c = components255();
    return 0.2126 * linearFromEncoded(c[0] / 255.0) + 0.7152 * linearFromEncoded(c[1] / 255.0) +
           0.0722 * linearFromEncoded(c[2] / 255.0);
}

double contrastRatio(const ColorValue& one, const ColorValue& other) {
    const double a = one.luminance();
    const double b = other.luminance();
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace korvane
