#pragma once

// The markup editor's choices: its tools (in toolbar order), its eight colours and three line
// weights, and a style (a colour with a weight). Plain values with their raw forms (a tool's and
// a colour's case name, a weight's integer); any thread.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

enum class MarkupTool : std::uint8_t {
    select,
    arrow,
    rectangle,
    ellipse,
    line,
    pen,
    highlight,
    text,
    step,
    redact,
    crop,
};

inline constexpr std::array kAllMarkupTools{
    MarkupTool::select, MarkupTool::arrow,  MarkupTool::rectangle, MarkupTool::ellipse,
    MarkupTool::line,   MarkupTool::pen,    MarkupTool::highlight, MarkupTool::text,
    MarkupTool::step,   MarkupTool::redact, MarkupTool::crop,
};

// The case name, "select" ... "crop".
std::string_view rawValue(MarkupTool tool);
std::optional<MarkupTool> markupToolFromRaw(std::string_view raw);
// The localized title ("Select", "Arrow", ..., "Numbered Step", "Pixelate", "Crop").
std::string title(MarkupTool tool);
// The symbol name of resources/symbol_map.json ("cursorarrow", "arrow.up.right", ...).
std::string_view symbol(MarkupTool tool);
// The one lower-case letter that chooses the tool in the canvas ("v", "a", "r", ...).
std::string_view shortcutKey(MarkupTool tool);

enum class MarkupColor : std::uint8_t { red, orange, yellow, green, blue, purple, white, black };

inline constexpr std::array kAllMarkupColors{
    MarkupColor::red,  MarkupColor::orange, MarkupColor::yellow, MarkupColor::green,
    MarkupColor::blue, MarkupColor::purple, MarkupColor::white,  MarkupColor::black,
};

// Opaque sRGB components, each 0 to 1.
struct MarkupRgb {
    double red = 0;
    double green = 0;
    double blue = 0;

    bool operator==(const MarkupRgb&) const = default;
};

std::string_view rawValue(MarkupColor color);
std::optional<MarkupColor> markupColorFromRaw(std::string_view raw);
std::string title(MarkupColor color);
MarkupRgb components(MarkupColor color);
// Orange, yellow, green and white: text in them gets a black outline and steps black digits.
bool isLight(MarkupColor color);

enum class MarkupWeight : std::uint8_t { thin = 1, regular = 2, bold = 3 };

inline constexpr std::array kAllMarkupWeights{MarkupWeight::thin, MarkupWeight::regular,
                                              MarkupWeight::bold};

int rawValue(MarkupWeight weight);
// 1, 2 or 3; anything else is nullopt.
std::optional<MarkupWeight> markupWeightFromRaw(std::int64_t raw);
std::string title(MarkupWeight weight);
// Sizes in points, which drawing multiplies by the screenshot's scale.
double lineWidth(MarkupWeight weight);
double fontSize(MarkupWeight weight);
double stepRadius(MarkupWeight weight);

struct MarkupStyle {
    MarkupColor color = MarkupColor::red;
    MarkupWeight weight = MarkupWeight::regular;

    bool operator==(const MarkupStyle&) const = default;
};

}  // namespace korvane
