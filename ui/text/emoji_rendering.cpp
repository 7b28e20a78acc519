#include "ui/text/emoji_rendering.h"

#include <QFont>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

namespace korvane::ui {

namespace {

const QString& emojiFamily() {
    static const QString family = QStringLiteral("Noto Color Emoji");
    return family;
}

}  // namespace

QString emojiDrawnText(const std::string& emoji) {
    QString drawn = QString::fromStdString(emoji);
    if (drawn.contains(QChar(0x200D)))
        drawn.remove(QChar(0xFE0F));
    return drawn;
}

bool rendersAsEmoji(const std::string& text) {
    // Without the font nothing draws as its emoji. Where fontconfig finds no font at all, Qt lays
    // text out in a stand-in of no family, whose family name Qt 6.4 cannot read.
    if (!QFontDatabase::hasFamily(emojiFamily()))
        return false;
    QFont font(emojiFamily());
    font.setPixelSize(20);
    QTextLayout layout(emojiDrawnText(text), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    // Glyph 0 is the font's mark for a character it lacks.
    return runs.size() == 1 && runs.front().glyphIndexes().size() == 1 &&
           runs.front().glyphIndexes().front() != 0 &&
           runs.front().rawFont().familyName() == emojiFamily();
}

}  // namespace korvane::ui
