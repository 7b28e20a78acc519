#include "island/views/dictation/island_translation_card.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QString>

#include "dictation/translation/island_translation_builder.h"
#include "ui/text/view_sized_font.h"

namespace korvane {
namespace {

class SystemFontCardMeasurer final : public TranslationCardMeasurer {
public:
    double wrappedHeight(std::string_view text, double size, double width) const override {
        const QFontMetricsF metrics(font(size));
        return metrics
            .boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap | Qt::AlignLeft,
                          QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())))
            .height();
    }
    double lineHeight(double size) const override {
        return QFontMetricsF(font(size)).lineSpacing();
    }

private:
    // In points, one per logical pixel like every view's size; a QFont point size would be
    // scaled by the screen's dots per inch.
    static QFont font(double size) { return ui::viewSizedFont(QGuiApplication::font(), size); }
};

}  // namespace

IslandTranslation measuredTranslationCard(const TranslationResult& result) {
    return buildIslandTranslation(result, SystemFontCardMeasurer{});
}

}  // namespace korvane
