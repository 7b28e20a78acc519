#pragma once

// ColorValue: one picked colour as three components in the extended sRGB space (0 to 1 inside
// sRGB; wide-gamut colours may lie below 0 or above 1), with the conversions its code texts and
// views need: 8-bit components, the key by which the history matches a colour picked again,
// linear light, Display P3, OKLCH, HSL, HSB and the WCAG relative luminance. Components are
// compared exactly. Plain values, any thread.

#include <array>
#include <string>

namespace korvane {

struct ColorValue {
    double red = 0;
    double green = 0;
    double blue = 0;

    // Within half an 8-bit step of 0...1 in every component; false with a NaN component.
    bool isInSRGB() const;
    // Each component clamped to 0...1 (NaN as 0), times 255, rounded half away from zero.
    std::array<int, 3> components255() const;
    // Inside sRGB the 8-bit colour as six upper-case hex digits ("FF0000"); outside the three
    // components with three decimals ("1.050 -0.020 0.300").
    std::string historyKey() const;
    // Linear-light components, the sign of each component kept.
    std::array<double, 3> linearSRGB() const;
    // Display P3 components, not clamped.
    std::array<double, 3> displayP3() const;
    // Lightness 0...1, chroma, hue in degrees (0 for chroma below 0.0005).
    std::array<double, 3> oklch() const;
    // From the 8-bit colour: hue in degrees, saturation 0...1, lightness 0...1.
    std::array<double, 3> hsl() const;
    // From the 8-bit colour: hue in degrees, saturation 0...1, brightness 0...1.
    std::array<double, 3> hsb() const;
    // WCAG relative luminance of the 8-bit colour.
    double luminance() const;

    bool operator==(const ColorValue&) const = default;
};

// The WCAG contrast ratio of two colours, 1 to 21.
double contrastRatio(const ColorValue& one, const ColorValue& other);

}  // namespace korvane
