#include "capture/markup/markup_text.h"

#include <cmath>

namespace korvane {

MarkupTextAttributes textAttributes(const MarkupStyle& style, double scale) {
    const MarkupRgb black{0, 0, 0};
    const MarkupRgb white{1, 1, 1};
    return MarkupTextAttributes{
        .font = {.pixelSize = scale * fontSize(style.weight), .monospacedDigits = false},
        .fill = components(style.color),
        .outline = isLight(style.color) ? black : white,
        .outlineWidth = -2.5,
    };
}

Size textSize(const MarkupStyle& style, std::string_view text, double scale,
              const MarkupTextMeasurer& measurer) {
    const Size measured = measurer.measure(text.empty() ? std::string_view(" ") : text,
                                           textAttributes(style, scale).font);
    return {std::ceil(measured.width), std::ceil(measured.height)};
}

}  // namespace korvane
