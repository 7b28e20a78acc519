#pragma once

// TextMeasurer: how wide a line of text is set in one font, for layouts computed in plain C++
// (chip rows, header fits) that must know text widths without a view. The program measures with
// the font's real metrics (ui/text/font_text_measurer.h); tests may hand in their own. Widths are in
// points, unrounded. Callers say on which thread they measure.

#include <string_view>

namespace korvane {

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // The advance width of `text` (UTF-8) on one line.
    virtual double width(std::string_view text) const = 0;
};

}  // namespace korvane
