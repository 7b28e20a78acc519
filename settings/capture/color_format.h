#pragma once

// The text form in which the colour picker writes a colour. Stored as the case name; a text that
// names no case (letter case counts) gives none.

#include <optional>
#include <string_view>

#include "settings/storage/raw_value.h"

namespace korvane {

enum class ColorFormat { hex, rgb, hsl, hsb, oklch, displayP3, swiftUI, nsColor, uiColor };

inline constexpr RawValueTable<ColorFormat, 9> kColorFormatRawValues{{
    {ColorFormat::hex, "hex"},
    {ColorFormat::rgb, "rgb"},
    {ColorFormat::hsl, "hsl"},
    {ColorFormat::hsb, "hsb"},
    {ColorFormat::oklch, "oklch"},
    {ColorFormat::displayP3, "displayP3"},
    {ColorFormat::swiftUI, "swiftUI"},
    {ColorFormat::nsColor, "nsColor"},
    {ColorFormat::uiColor, "uiColor"},
}};

inline constexpr auto allColorFormats = allCasesIn(kColorFormatRawValues);

constexpr std::string_view rawValue(ColorFormat value) {
    return rawValueIn(kColorFormatRawValues, value);
}

constexpr std::optional<ColorFormat> colorFormatFromRawValue(std::string_view text) {
    return caseForRawValue(kColorFormatRawValues, text);
}

}  // namespace korvane
