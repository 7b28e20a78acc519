#pragma once

// ClipColor: a colour read from copied text, in CSS-like notations (hex with three, four, six or
// eight digits; rgb()/rgba() and hsl()/hsla() with comma or slash forms), and the two texts it
// writes: the canonical hex stored as a clip's `colorHex` and the rgb() text colour cards show.
// Texts longer than 64 characters are refused before any parsing. Plain values, any thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

struct ClipColor {
    // Channel fractions, 0 to 1; alpha 1 is opaque.
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    // Any copied text (trimmed, letter case ignored), or none.
    static std::optional<ClipColor> fromText(std::string_view text);
    // A hex text with or without "#", or none.
    static std::optional<ClipColor> fromHex(std::string_view hex);
    // The arguments of rgb() and hsl() as colorFunctionArguments splits them.
    static std::optional<ClipColor> fromRgbArguments(const std::vector<std::string>& arguments);
    static std::optional<ClipColor> fromHslArguments(const std::vector<std::string>& arguments);

    // "#" and six upper-case hex digits, eight when alpha is below 1.
    std::string hexText() const;
    // "rgb(255 128 0)", or "rgb(255 0 0 / 50%)" when alpha is below 1.
    std::string rgbText() const;

    bool operator==(const ClipColor&) const = default;
};

// The arguments of the first of `names` the text is a call of ("rgb(1, 2, 3)" -> 1, 2, 3; a "/"
// stays an argument of its own), or none.
std::optional<std::vector<std::string>> colorFunctionArguments(
    std::string_view text, const std::vector<std::string_view>& names);

}  // namespace korvane
