#pragma once

// IslandEmojiLook: the fixed look of the island's Emoji page, for QML: its amber accent (the
// search field's ring and caret, the selected cell) and its sizes in points. One instance per engine;
// constants only. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QFont>
#include <QObject>

namespace korvane {

class IslandEmojiLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor accent MEMBER accent_ CONSTANT)
    // Emoji are drawn in the colour emoji font alone: a joined sequence drawn through the
    // interface font's fallback falls apart into its pieces. In a cell, the footer and the tones.
    Q_PROPERTY(QFont cellFont READ cellFont CONSTANT)
    Q_PROPERTY(QFont footerFont READ footerFont CONSTANT)
    Q_PROPERTY(QFont toneFont READ toneFont CONSTANT)
    // The page: toolbar, grid and footer, with the gaps under the first two.
    Q_PROPERTY(qreal toolbarHeight MEMBER toolbarHeight_ CONSTANT)
    Q_PROPERTY(qreal toolbarGap MEMBER toolbarGap_ CONSTANT)
    Q_PROPERTY(qreal gridHeight MEMBER gridHeight_ CONSTANT)
    Q_PROPERTY(qreal gridGap MEMBER gridGap_ CONSTANT)
    Q_PROPERTY(qreal footerHeight MEMBER footerHeight_ CONSTANT)
    // The toolbar.
    Q_PROPERTY(qreal toolbarSpacing MEMBER toolbarSpacing_ CONSTANT)
    Q_PROPERTY(qreal barSpacing MEMBER barSpacing_ CONSTANT)
    Q_PROPERTY(qreal searchMinimumWidth MEMBER searchMinimumWidth_ CONSTANT)
    Q_PROPERTY(qreal button MEMBER button_ CONSTANT)
    Q_PROPERTY(qreal categorySymbol MEMBER categorySymbol_ CONSTANT)
    Q_PROPERTY(qreal separatorHeight MEMBER separatorHeight_ CONSTANT)
    Q_PROPERTY(qreal separatorPadding MEMBER separatorPadding_ CONSTANT)
    // The grid, its headers and the footer.
    Q_PROPERTY(qreal cell MEMBER cell_ CONSTANT)
    Q_PROPERTY(qreal cellRadius MEMBER cellRadius_ CONSTANT)
    Q_PROPERTY(qreal glyph MEMBER glyph_ CONSTANT)
    Q_PROPERTY(qreal headerHeight MEMBER headerHeight_ CONSTANT)
    Q_PROPERTY(qreal headerFont MEMBER headerFont_ CONSTANT)
    Q_PROPERTY(qreal headerPadding MEMBER headerPadding_ CONSTANT)
    Q_PROPERTY(qreal footerGlyph MEMBER footerGlyph_ CONSTANT)
    Q_PROPERTY(qreal footerNameFont MEMBER footerNameFont_ CONSTANT)
    Q_PROPERTY(qreal footerHintFont MEMBER footerHintFont_ CONSTANT)
    Q_PROPERTY(qreal footerSpacing MEMBER footerSpacing_ CONSTANT)
    Q_PROPERTY(qreal footerPadding MEMBER footerPadding_ CONSTANT)
    // The least room between the footer's name and its hint: 12, and the 8 on either side.
    Q_PROPERTY(qreal footerNameGap MEMBER footerNameGap_ CONSTANT)

public:
    using QObject::QObject;

    QFont cellFont() const { return emojiFont(glyph_); }
    QFont footerFont() const { return emojiFont(footerGlyph_); }
    QFont toneFont() const { return emojiFont(toneGlyph_); }

private:
    static QFont emojiFont(qreal pixels) {
        QFont font;
        font.setFamilies({QStringLiteral("Noto Color Emoji")});
        font.setPixelSize(static_cast<int>(pixels));
        return font;
    }

    QColor accent_ = QColor::fromRgbF(1.0f, 0.8f, 0.2f);
    qreal toolbarHeight_ = 28;
    qreal toolbarGap_ = 8;
    qreal gridHeight_ = 158;
    qreal gridGap_ = 6;
    qreal footerHeight_ = 20;
    qreal toolbarSpacing_ = 8;
    qreal barSpacing_ = 2;
    qreal searchMinimumWidth_ = 200;
    qreal button_ = 26;
    qreal categorySymbol_ = 12;
    qreal toneGlyph_ = 16;
    qreal separatorHeight_ = 14;
    qreal separatorPadding_ = 3;
    qreal cell_ = 34;
    qreal cellRadius_ = 8;
    qreal glyph_ = 24;
    qreal headerHeight_ = 22;
    qreal headerFont_ = 11;
    qreal headerPadding_ = 4;
    qreal footerGlyph_ = 15;
    qreal footerNameFont_ = 12;
    qreal footerHintFont_ = 11;
    qreal footerSpacing_ = 8;
    qreal footerPadding_ = 4;
    qreal footerNameGap_ = 28;
};

}  // namespace korvane
