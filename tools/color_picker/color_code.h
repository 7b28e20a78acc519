#pragma once

// The code texts of a colour in the nine formats the picker copies (CSS hex, rgb(), hsl(), hsb(),
// oklch() and color(display-p3), and the colour initialisers of the Swift toolkits), the
// formats' titles, and the short list of formats a result card offers first. Numbers are written
// with a point and no grouping whatever the locale. Inside sRGB every format works on the 8-bit
// colour; outside it hex, rgb, hsl and hsb give the nearest sRGB colour while the others keep
// the colour itself. Plain functions, any thread.

#include <cstddef>
#include <string>
#include <vector>

#include "settings/capture/color_format.h"
#include "tools/color_picker/color_value.h"

namespace korvane {

// "HEX", "RGB", ..., "Display P3", "SwiftUI", "NSColor", "UIColor" (never localized).
const char* colorFormatTitle(ColorFormat format);

// The colour's code in `format`; `lowercaseHex` lower-cases the hex text only.
std::string colorCode(ColorFormat format, const ColorValue& color, bool lowercaseHex);

// `preferred`, then hex, rgb, hsl, oklch and swiftUI without repeating it, cut to `count`.
std::vector<ColorFormat> quickColorFormats(ColorFormat preferred, std::size_t count);

// `value` with exactly `places` decimals, trailing zeros and a trailing point removed, and never
// "-0" ("0.250" -> "0.25", "100.0" -> "100").
std::string decimalText(double value, int places);

}  // namespace korvane
