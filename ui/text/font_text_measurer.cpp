#include "ui/text/font_text_measurer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include "ui/text/view_sized_font.h"

namespace korvane {

FontTextMeasurer FontTextMeasurer::systemFont(double size, int weight) {
    return FontTextMeasurer("Noto Sans", size, weight);
}

FontTextMeasurer::FontTextMeasurer(const char* family, double size, int weight) {
    QFont font = ui::viewSizedFont(QFont{QString::fromUtf8(family)}, size);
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
