#pragma once

// FontTextMeasurer: text widths from a font's real metrics (QFontMetricsF), for plain C++ layouts
// that take a TextMeasurer. Built for one family, size and weight, like the QML text it stands
// for: the size is the view's (points, one per logical pixel), measured at the whole pixel size
// the view draws it at (ui/text/view_sized_font.h). Needs a QGuiApplication; main thread.

#include <memory>

#include "core/text/text_measurer.h"

class QFontMetricsF;

namespace korvane {

class FontTextMeasurer final : public TextMeasurer {
public:
    // The program's system font is Noto Sans; `weight` is a QFont weight (400 regular, 600
    // semibold).
    static FontTextMeasurer systemFont(double size, int weight);

    FontTextMeasurer(const char* family, double size, int weight);
    ~FontTextMeasurer() override;
    FontTextMeasurer(FontTextMeasurer&&) noexcept;

    double width(std::string_view text) const override;

private:
    std::unique_ptr<QFontMetricsF> metrics_;
};

}  // namespace korvane
