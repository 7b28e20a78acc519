#pragma once

// A text measurer with made-up metrics, so that geometry tests know every text size: each
// character (byte) is 0.5 × the font size wide, each line 1.25 × the font size high.

#include <algorithm>
#include <string_view>

#include "capture/markup/markup_text.h"

namespace korvane::testing {

class FixedTextMeasurer final : public MarkupTextMeasurer {
public:
    Size measure(std::string_view text, const MarkupFont& font) const override {
        double widest = 0;
        double lines = 0;
        std::size_t start = 0;
        while (true) {
            const std::size_t end = text.find('\n', start);
            const std::size_t length = (end == std::string_view::npos ? text.size() : end) - start;
            widest = std::max(widest, static_cast<double>(length) * 0.5 * font.pixelSize);
            ++lines;
            if (end == std::string_view::npos)
                break;
            start = end + 1;
        }
        return {widest, lines * 1.25 * font.pixelSize};
    }
};

}  // namespace korvane::testing
