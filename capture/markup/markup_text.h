#pragma once

// How markup text is set: the attributes of a text item in a style (bold system font at the
// weight's size times the scale, filled in the colour and outlined in black or white) and the
// measured size of a text, which the hit test, the bounds and the canvas's text field use. The
// measuring itself is the drawing back end's (MarkupTextMeasurer); any thread the measurer allows.

#include <string_view>

#include "capture/markup/markup_style.h"
#include "core/geometry.h"

namespace korvane {

struct MarkupFont {
    double pixelSize = 0;           // the font's size in picture pixels
    bool monospacedDigits = false;  // the digits of a step's number
    // Always bold: markup text is meant to stand out from the picture.

    bool operator==(const MarkupFont&) const = default;
};

struct MarkupTextAttributes {
    MarkupFont font{};
    MarkupRgb fill{};
    MarkupRgb outline{};
    // Percent of the font size; negative draws fill and outline together, the outline straddling
    // the glyphs' edges.
    double outlineWidth = -2.5;

    bool operator==(const MarkupTextAttributes&) const = default;
};

class MarkupTextMeasurer {
public:
    virtual ~MarkupTextMeasurer() = default;
    // The unrounded size of `text` (UTF-8, lines broken at "\n") set in `font`: the widest line's
    // advance and the height of all its lines.
    virtual Size measure(std::string_view text, const MarkupFont& font) const = 0;
};

MarkupTextAttributes textAttributes(const MarkupStyle& style, double scale);

// The size of `text` drawn with the style's attributes, each side rounded up to a whole pixel. An
// empty text measures as one space, so that it still has the height of a line.
Size textSize(const MarkupStyle& style, std::string_view text, double scale,
              const MarkupTextMeasurer& measurer);

}  // namespace korvane
