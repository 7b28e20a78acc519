#include "island/views/dictation/island_translation_card.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QString>
#include <algorithm>
#include <cmath>

#include "ui/view_sized_font.h"

namespace korvane {

namespace {

// The height of `text` wrapped to the card's text width, whole points; 0 for no text.
double wrappedHeight(const std::string& text, const QFont& font) {
    if (text.empty())
        return 0;
    const QFontMetricsF metrics(font);
    const QRectF bounds =
        metrics.boundingRect(QRectF(0, 0, kTranslationCardTextWidth, 1e6),
                             Qt::TextWordWrap | Qt::AlignLeft, QString::fromStdString(text));
    return std::ceil(bounds.height());
}

}  // namespace

IslandTranslation measuredTranslationCard(const TranslationResult& result) {
    // In points, one per logical pixel like every view's size; a QFont point size would be
    // scaled by the screen's dots per inch.
    const QFont translationFont = ui::viewSizedFont(QGuiApplication::font(), 15);
    const QFont originalFont = ui::viewSizedFont(QGuiApplication::font(), 12);
    const double translationHeight = wrappedHeight(result.translation, translationFont);
    IslandTranslation card;
    card.original = result.original;
    card.translation = result.translation;
    card.language = TranslationLanguage{result.languageCode};
    card.translationHeight = std::min(translationHeight, kTranslationCardMaxTextHeight);
    card.originalHeight = wrappedHeight(result.original, originalFont);
    card.scrolls = translationHeight > kTranslationCardMaxTextHeight;
    return card;
}

}  // namespace korvane
