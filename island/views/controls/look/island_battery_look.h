#pragma once

// IslandBatteryLook: the fixed look of the island's battery views, for QML: the Battery page's
// cards, rows, ring, figures and tags, the glyph's outline, the band button and the Battery
// widget: their colours (white at the opacities they use and the system green, red, yellow and
// orange), fonts, gaps and sizes in points. One instance per engine; constants only. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>

namespace korvane {

class IslandBatteryLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The charge and names.
    Q_PROPERTY(QColor white MEMBER white_ CONSTANT)
    // The badge's outline.
    Q_PROPERTY(QColor black MEMBER black_ CONSTANT)
    // The glyph's outline and nub.
    Q_PROPERTY(QColor outline MEMBER outline_ CONSTANT)
    Q_PROPERTY(QColor partSymbol MEMBER partSymbol_ CONSTANT)
    // The system green, red, yellow and orange.
    Q_PROPERTY(QColor green MEMBER green_ CONSTANT)
    Q_PROPERTY(QColor red MEMBER red_ CONSTANT)
    Q_PROPERTY(QColor yellow MEMBER yellow_ CONSTANT)
    Q_PROPERTY(QColor orange MEMBER orange_ CONSTANT)
    Q_PROPERTY(QColor ringTrack MEMBER ringTrack_ CONSTANT)
    Q_PROPERTY(QColor ringSymbol MEMBER ringSymbol_ CONSTANT)
    Q_PROPERTY(QColor emptySymbol MEMBER emptySymbol_ CONSTANT)
    Q_PROPERTY(QColor emptyTitle MEMBER emptyTitle_ CONSTANT)
    Q_PROPERTY(QColor emptyText MEMBER emptyText_ CONSTANT)
    Q_PROPERTY(QColor statFill MEMBER statFill_ CONSTANT)
    Q_PROPERTY(QColor statTotal MEMBER statTotal_ CONSTANT)
    // Second lines and captions.
    Q_PROPERTY(QColor secondary MEMBER secondary_ CONSTANT)
    Q_PROPERTY(QColor widgetTitle MEMBER widgetTitle_ CONSTANT)
    Q_PROPERTY(QColor accessorySymbol MEMBER accessorySymbol_ CONSTANT)
    // The band button's capsule while its page shows.
    Q_PROPERTY(QColor activeFill MEMBER activeFill_ CONSTANT)
    // The band button at rest.
    Q_PROPERTY(QColor restingDim MEMBER restingDim_ CONSTANT)
    // Font sizes.
    Q_PROPERTY(int partSymbolFont MEMBER partSymbolFont_ CONSTANT)
    Q_PROPERTY(int levelFont MEMBER levelFont_ CONSTANT)
    Q_PROPERTY(int boltFont MEMBER boltFont_ CONSTANT)
    Q_PROPERTY(int ringSymbolFont MEMBER ringSymbolFont_ CONSTANT)
    Q_PROPERTY(int rowNameFont MEMBER rowNameFont_ CONSTANT)
    Q_PROPERTY(int emptySymbolFont MEMBER emptySymbolFont_ CONSTANT)
    Q_PROPERTY(int emptyTitleFont MEMBER emptyTitleFont_ CONSTANT)
    Q_PROPERTY(int emptyTextFont MEMBER emptyTextFont_ CONSTANT)
    Q_PROPERTY(int percentFont MEMBER percentFont_ CONSTANT)
    Q_PROPERTY(int stateFont MEMBER stateFont_ CONSTANT)
    Q_PROPERTY(int remainingFont MEMBER remainingFont_ CONSTANT)
    Q_PROPERTY(int statValueFont MEMBER statValueFont_ CONSTANT)
    Q_PROPERTY(int statTotalFont MEMBER statTotalFont_ CONSTANT)
    Q_PROPERTY(int statLabelFont MEMBER statLabelFont_ CONSTANT)
    Q_PROPERTY(int tagSymbolFont MEMBER tagSymbolFont_ CONSTANT)
    Q_PROPERTY(int tagTextFont MEMBER tagTextFont_ CONSTANT)
    Q_PROPERTY(int readingFont MEMBER readingFont_ CONSTANT)
    Q_PROPERTY(int blockFont MEMBER blockFont_ CONSTANT)
    Q_PROPERTY(int widgetValueFont MEMBER widgetValueFont_ CONSTANT)
    Q_PROPERTY(int widgetAccessoryFont MEMBER widgetAccessoryFont_ CONSTANT)
    Q_PROPERTY(int widgetRowFont MEMBER widgetRowFont_ CONSTANT)
    Q_PROPERTY(int widgetStateFont MEMBER widgetStateFont_ CONSTANT)
    Q_PROPERTY(int widgetTitleFont MEMBER widgetTitleFont_ CONSTANT)
    Q_PROPERTY(int widgetCaptionFont MEMBER widgetCaptionFont_ CONSTANT)
    Q_PROPERTY(int widgetIconFont MEMBER widgetIconFont_ CONSTANT)
    // Gaps, paddings and sizes.
    Q_PROPERTY(qreal levelGap MEMBER levelGap_ CONSTANT)
    Q_PROPERTY(qreal rowGap MEMBER rowGap_ CONSTANT)
    Q_PROPERTY(qreal levelsGap MEMBER levelsGap_ CONSTANT)
    Q_PROPERTY(qreal listGap MEMBER listGap_ CONSTANT)
    Q_PROPERTY(qreal cardGap MEMBER cardGap_ CONSTANT)
    Q_PROPERTY(qreal cardPadding MEMBER cardPadding_ CONSTANT)
    Q_PROPERTY(qreal emptyGap MEMBER emptyGap_ CONSTANT)
    Q_PROPERTY(qreal emptyBottomBand MEMBER emptyBottomBand_ CONSTANT)
    Q_PROPERTY(qreal titleHeight MEMBER titleHeight_ CONSTANT)
    Q_PROPERTY(qreal rowHeight MEMBER rowHeight_ CONSTANT)
    Q_PROPERTY(qreal rowMinSpace MEMBER rowMinSpace_ CONSTANT)
    Q_PROPERTY(qreal ringSize MEMBER ringSize_ CONSTANT)
    Q_PROPERTY(qreal ringLine MEMBER ringLine_ CONSTANT)
    Q_PROPERTY(qreal pageGap MEMBER pageGap_ CONSTANT)
    Q_PROPERTY(qreal computerCardWidth MEMBER computerCardWidth_ CONSTANT)
    Q_PROPERTY(qreal headerGap MEMBER headerGap_ CONSTANT)
    Q_PROPERTY(qreal levelRowGap MEMBER levelRowGap_ CONSTANT)
    Q_PROPERTY(qreal glyphWidth MEMBER glyphWidth_ CONSTANT)
    Q_PROPERTY(qreal bandGlyphWidth MEMBER bandGlyphWidth_ CONSTANT)
    Q_PROPERTY(qreal stateGap MEMBER stateGap_ CONSTANT)
    Q_PROPERTY(qreal statsGap MEMBER statsGap_ CONSTANT)
    Q_PROPERTY(qreal statGap MEMBER statGap_ CONSTANT)
    Q_PROPERTY(qreal statTotalGap MEMBER statTotalGap_ CONSTANT)
    Q_PROPERTY(qreal statPaddingX MEMBER statPaddingX_ CONSTANT)
    Q_PROPERTY(qreal statPaddingY MEMBER statPaddingY_ CONSTANT)
    Q_PROPERTY(qreal statRadius MEMBER statRadius_ CONSTANT)
    Q_PROPERTY(qreal tagGap MEMBER tagGap_ CONSTANT)
    Q_PROPERTY(qreal tagPaddingX MEMBER tagPaddingX_ CONSTANT)
    Q_PROPERTY(qreal tagHeight MEMBER tagHeight_ CONSTANT)
    Q_PROPERTY(qreal readingGap MEMBER readingGap_ CONSTANT)
    Q_PROPERTY(qreal bandPadding MEMBER bandPadding_ CONSTANT)
    Q_PROPERTY(qreal scrollBarRoom MEMBER scrollBarRoom_ CONSTANT)
    Q_PROPERTY(qreal widgetPadding MEMBER widgetPadding_ CONSTANT)
    Q_PROPERTY(qreal widgetIconRow MEMBER widgetIconRow_ CONSTANT)
    Q_PROPERTY(qreal widgetBlockGap MEMBER widgetBlockGap_ CONSTANT)
    Q_PROPERTY(qreal widgetGlyphGap MEMBER widgetGlyphGap_ CONSTANT)
    Q_PROPERTY(qreal widgetColumnsGap MEMBER widgetColumnsGap_ CONSTANT)
    Q_PROPERTY(qreal widgetListGap MEMBER widgetListGap_ CONSTANT)
    Q_PROPERTY(qreal widgetRowGap MEMBER widgetRowGap_ CONSTANT)
    Q_PROPERTY(qreal widgetRowHeight MEMBER widgetRowHeight_ CONSTANT)
    Q_PROPERTY(qreal widgetSymbolWidth MEMBER widgetSymbolWidth_ CONSTANT)
    Q_PROPERTY(qreal widgetHeaderGap MEMBER widgetHeaderGap_ CONSTANT)

public:
    explicit IslandBatteryLook(QObject* parent = nullptr) : QObject(parent) {}

private:
    QColor white_ = QColor(Qt::white);
    QColor black_ = QColor(Qt::black);
    QColor outline_ = QColor::fromRgbF(1, 1, 1, 0.45);
    QColor partSymbol_ = QColor::fromRgbF(1, 1, 1, 0.55);
    QColor green_ = QColor(0x30, 0xd1, 0x58);
    QColor red_ = QColor(0xff, 0x45, 0x3a);
    QColor yellow_ = QColor(0xff, 0xd6, 0x0a);
    QColor orange_ = QColor(0xff, 0x9f, 0x0a);
    QColor ringTrack_ = QColor::fromRgbF(1, 1, 1, 0.16);
    QColor ringSymbol_ = QColor::fromRgbF(1, 1, 1, 0.9);
    QColor emptySymbol_ = QColor::fromRgbF(1, 1, 1, 0.35);
    QColor emptyTitle_ = QColor::fromRgbF(1, 1, 1, 0.7);
    QColor emptyText_ = QColor::fromRgbF(1, 1, 1, 0.45);
    QColor statFill_ = QColor::fromRgbF(1, 1, 1, 0.06);
    QColor statTotal_ = QColor::fromRgbF(1, 1, 1, 0.4);
    QColor secondary_ = QColor::fromRgbF(1, 1, 1, 0.5);
    QColor widgetTitle_ = QColor::fromRgbF(1, 1, 1, 0.85);
    QColor accessorySymbol_ = QColor::fromRgbF(1, 1, 1, 0.7);
    QColor activeFill_ = QColor::fromRgbF(1, 1, 1, 0.2);
    QColor restingDim_ = QColor::fromRgbF(1, 1, 1, 0.85);
    int partSymbolFont_ = 11;
    int levelFont_ = 12;
    int boltFont_ = 9;
    int ringSymbolFont_ = 11;
    int rowNameFont_ = 13;
    int emptySymbolFont_ = 24;
    int emptyTitleFont_ = 14;
    int emptyTextFont_ = 12;
    int percentFont_ = 26;
    int stateFont_ = 13;
    int remainingFont_ = 12;
    int statValueFont_ = 15;
    int statTotalFont_ = 11;
    int statLabelFont_ = 11;
    int tagSymbolFont_ = 9;
    int tagTextFont_ = 11;
    int readingFont_ = 12;
    int blockFont_ = 13;
    int widgetValueFont_ = 22;
    int widgetAccessoryFont_ = 12;
    int widgetRowFont_ = 11;
    int widgetStateFont_ = 12;
    int widgetTitleFont_ = 12;
    int widgetCaptionFont_ = 11;
    int widgetIconFont_ = 15;
    qreal levelGap_ = 4;
    qreal rowGap_ = 10;
    qreal levelsGap_ = 12;
    qreal listGap_ = 2;
    qreal cardGap_ = 8;
    qreal cardPadding_ = 14;
    qreal emptyGap_ = 6;
    qreal emptyBottomBand_ = 26;
    qreal titleHeight_ = 18;
    qreal rowHeight_ = 28;
    qreal rowMinSpace_ = 8;
    qreal ringSize_ = 26;
    qreal ringLine_ = 2;
    qreal pageGap_ = 10;
    qreal computerCardWidth_ = 356;
    qreal headerGap_ = 6;
    qreal levelRowGap_ = 12;
    qreal glyphWidth_ = 42;
    qreal bandGlyphWidth_ = 23;
    qreal stateGap_ = 1;
    qreal statsGap_ = 8;
    qreal statGap_ = 2;
    qreal statTotalGap_ = 1;
    qreal statPaddingX_ = 10;
    qreal statPaddingY_ = 8;
    qreal statRadius_ = 11;
    qreal tagGap_ = 4;
    qreal tagPaddingX_ = 7;
    qreal tagHeight_ = 18;
    qreal readingGap_ = 5;
    qreal bandPadding_ = 7;
    qreal scrollBarRoom_ = 12;
    qreal widgetPadding_ = 12;
    qreal widgetIconRow_ = 30;
    qreal widgetBlockGap_ = 2;
    qreal widgetGlyphGap_ = 8;
    qreal widgetColumnsGap_ = 12;
    qreal widgetListGap_ = 4;
    qreal widgetRowGap_ = 6;
    qreal widgetRowHeight_ = 18;
    qreal widgetSymbolWidth_ = 16;
    qreal widgetHeaderGap_ = 6;
};

}  // namespace korvane
