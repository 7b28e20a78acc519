#pragma once

// FontTextMeasurer: text widths from a font's real metrics (QFontMetricsF), for plain C++ layouts
// that take a TextMeasurer. Built for one family, pixel size and weight, like the QML text it
// stands for (the program's sizes are in points, one point per pixel). Needs a QGuiApplication;
// main thread.

#include <memory>

#include "core/text_measurer.h"

class QFontMetricsF;

namespace korvane {

class FontTextMeasurer final : public TextMeasurer {
public:
    // The program's system font is Noto Sans; `weight` is a QFont weight (400 regular, 600
    // semibold).
    static FontTextMeasurer systemFont(int pixelSize, int weight);

    FontTextMeasurer(const char* family, int pixelSize, int weight);
    ~FontTextMeasurer() override;
    FontTextMeasurer(FontTextMeasurer&&) noexcept;

    double width(std::string_view text) const override;

private:
    std::unique_ptr<QFontMetricsF> metrics_;
};

}  // namespace korvane
