#include "tools/color_picker/color_code.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "core/text/ascii_text.h"

namespace korvane {
namespace {

constexpr std::array<const char*, 9> kTitles = {
    "HEX", "RGB", "HSL", "HSB", "OKLCH", "Display P3", "SwiftUI", "NSColor", "UIColor"};

std::string percentText(double fraction) {
    return fmt::format("{}%", static_cast<long long>(std::round(fraction * 100)));
}

double unitClamped(double x) {
    if (x >= 0 && x <= 1)
        return x;
    return x > 1 ? 1 : 0;  // NaN fails both tests and lands here as 0
}

std::string componentArguments(const std::array<double, 3>& c) {
    return fmt::format("red: {}, green: {}, blue: {}", decimalText(unitClamped(c[0]), 3),
                       decimalText(unitClamped(c[1]), 3), decimalText(unitClamped(c[2]), 3));
}

// Hue rounded, with 360 written as 0, then two percentages.
std::string hueText(const char* name, const std::array<double, 3>& parts) {
    const long long hue = static_cast<long long>(std::round(parts[0])) % 360;
    return fmt::format("{}({} {} {})", name, hue, percentText(parts[1]), percentText(parts[2]));
}

std::string initialiserText(const char* type, const ColorValue& base, bool inSRGB) {
    if (inSRGB)
        return fmt::format("{}({}, alpha: 1)", type,
                           componentArguments({base.red, base.green, base.blue}));
    const std::array<double, 3> p = base.displayP3();
    return fmt::format("{}(displayP3Red: {}, green: {}, blue: {}, alpha: 1)", type,
                       decimalText(unitClamped(p[0]), 3), decimalText(unitClamped(p[1]), 3),
                       decimalText(unitClamped(p[2]), 3));
}

}  // namespace

const char* colorFormatTitle(ColorFormat format) {
    return kTitles[static_cast<std::size_t>(format)];
}

std::string decimalText(double value, int places) {
    std::string text = fmt::format("{:.{}f}", value, places);
    if (text.find('.') != std::string::npos) {
        while (text.ends_with('0'))
            text.pop_back();
        if (text.ends_with('.'))
            text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

std::string colorCode(ColorFormat format, const ColorValue& color, bool lowercaseHex) {
    const bool inSRGB = color.isInSRGB();
    const std::array<int, 3> c255 = color.components255();
    const ColorValue base =
        inSRGB ? ColorValue{c255[0] / 255.0, c255[1] / 255.0, c255[2] / 255.0} : color;
    switch (format) {
        case ColorFormat::hex: {
            const std::string hex = fmt::format("#{:02X}{:02X}{:02X}", c255[0], c255[1], c255[2]);
            return lowercaseHex ? asciiLowercased(hex) : hex;
        }
        case ColorFormat::rgb:
            return fmt::format("rgb({} {} {})", c255[0], c255[1], c255[2]);
        case ColorFormat::hsl:
            return hueText("hsl", base.hsl());
        case ColorFormat::hsb:
            return hueText("hsb", base.hsb());
        case ColorFormat::oklch: {
            const std::array<double, 3> lch = base.oklch();
            const double lightness = std::clamp(lch[0] * 100, 0.0, 100.0);
            return fmt::format("oklch({}% {} {})", decimalText(lightness, 1),
                               decimalText(lch[1], 3), decimalText(lch[2], 1));
        }
        case ColorFormat::displayP3: {
            const std::array<double, 3> p = base.displayP3();
            return fmt::format("color(display-p3 {} {} {})", decimalText(unitClamped(p[0]), 3),
                               decimalText(unitClamped(p[1]), 3),
                               decimalText(unitClamped(p[2]), 3));
        }
        case ColorFormat::swiftUI:
            if (inSRGB)
                return fmt::format("Color({})",
                                   componentArguments({base.red, base.green, base.blue}));
            return fmt::format("Color(.displayP3, {})", componentArguments(base.displayP3()));
        case ColorFormat::nsColor:
            return initialiserText("NSColor", base, inSRGB);
        case ColorFormat::uiColor:
            return initialiserText("UIColor", base, inSRGB);
    }
    return {};
}

std::vector<ColorFormat> quickColorFormats(ColorFormat preferred, std::size_t count) {
    std::vector<ColorFormat> formats{preferred};
    for (ColorFormat f : {ColorFormat::hex, ColorFormat::rgb, ColorFormat::hsl, ColorFormat::oklch,
                          ColorFormat::swiftUI}) {
        if (f != preferred)
            formats.push_back(f);
    }
    if (formats.size() > count)
        formats.resize(count);
    return formats;
}

}  // namespace korvane
