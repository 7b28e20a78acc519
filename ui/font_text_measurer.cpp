#include "ui/font_text_measurer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>

namespace korvane {

FontTextMeasurer FontTextMeasurer::systemFont(int pixelSize, int weight) {
    return FontTextMeasurer("Noto Sans", pixelSize, weight);
}

FontTextMeasurer::FontTextMeasurer(const char* family, int pixelSize, int weight) {
    QFont font{QString::fromUtf8(family)};
    font.setPixelSize(pixelSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    metrics_ = std::make_unique<QFontMetricsF>(font);
}

FontTextMeasurer::~FontTextMeasurer() = default;
FontTextMeasurer::FontTextMeasurer(FontTextMeasurer&&) noexcept = default;

double FontTextMeasurer::width(std::string_view text) const {
    return metrics_->horizontalAdvance(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace korvane
