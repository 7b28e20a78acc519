#pragma once

// IslandClipboardLook: the fixed look of the island's Clipboard page, for QML: its amber, the
// whites of its texts and controls, the cards' sizes and corners in both densities, the
// toolbar's controls, the menu's panel and rows, and the fonts, in points. One instance per
// engine; constants only. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>

namespace korvane {

class IslandClipboardLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The status capsule and the pin badge.
    Q_PROPERTY(QColor amber MEMBER amber_ CONSTANT)
    Q_PROPERTY(QColor confirmRed MEMBER confirmRed_ CONSTANT)
    Q_PROPERTY(QColor menuFill MEMBER menuFill_ CONSTANT)
    Q_PROPERTY(QColor hoverButtonFill MEMBER hoverButtonFill_ CONSTANT)
    Q_PROPERTY(QColor pageButtonFill MEMBER pageButtonFill_ CONSTANT)
    Q_PROPERTY(QColor deleteRed MEMBER deleteRed_ CONSTANT)
    // Cards.
    Q_PROPERTY(qreal cardWidth MEMBER cardWidth_ CONSTANT)
    Q_PROPERTY(qreal regularHeight MEMBER regularHeight_ CONSTANT)
    Q_PROPERTY(qreal compactHeight MEMBER compactHeight_ CONSTANT)
    Q_PROPERTY(qreal regularRadius MEMBER regularRadius_ CONSTANT)
    Q_PROPERTY(qreal compactRadius MEMBER compactRadius_ CONSTANT)
    Q_PROPERTY(qreal regularPadding MEMBER regularPadding_ CONSTANT)
    Q_PROPERTY(qreal compactPadding MEMBER compactPadding_ CONSTANT)
    Q_PROPERTY(qreal regularGap MEMBER regularGap_ CONSTANT)
    Q_PROPERTY(qreal compactGap MEMBER compactGap_ CONSTANT)
    Q_PROPERTY(qreal swatchRadius MEMBER swatchRadius_ CONSTANT)
    Q_PROPERTY(qreal pictureRadius MEMBER pictureRadius_ CONSTANT)
    // Between the cards, the strip's rows and the page's rows of controls.
    Q_PROPERTY(qreal gap MEMBER gap_ CONSTANT)
    Q_PROPERTY(qreal smallGap MEMBER smallGap_ CONSTANT)
    Q_PROPERTY(qreal tinyGap MEMBER tinyGap_ CONSTANT)
    Q_PROPERTY(qreal stripHeight MEMBER stripHeight_ CONSTANT)
    Q_PROPERTY(qreal toolbarHeight MEMBER toolbarHeight_ CONSTANT)
    Q_PROPERTY(qreal edgeFade MEMBER edgeFade_ CONSTANT)
    // Toolbar controls: the pickers' tracks and segments, the capsules and round icons.
    Q_PROPERTY(qreal trackRadius MEMBER trackRadius_ CONSTANT)
    Q_PROPERTY(qreal segmentRadius MEMBER segmentRadius_ CONSTANT)
    Q_PROPERTY(qreal segmentPadding MEMBER segmentPadding_ CONSTANT)
    Q_PROPERTY(qreal segmentHeight MEMBER segmentHeight_ CONSTANT)
    Q_PROPERTY(qreal trackPadding MEMBER trackPadding_ CONSTANT)
    Q_PROPERTY(qreal controlHeight MEMBER controlHeight_ CONSTANT)
    Q_PROPERTY(qreal capsulePadding MEMBER capsulePadding_ CONSTANT)
    // The amber status capsule padded 10 at the sides, the red Clear History capsule 11.
    Q_PROPERTY(qreal statusPadding MEMBER statusPadding_ CONSTANT)
    Q_PROPERTY(qreal confirmPadding MEMBER confirmPadding_ CONSTANT)
    // The menu.
    Q_PROPERTY(qreal menuWidth MEMBER menuWidth_ CONSTANT)
    Q_PROPERTY(qreal menuRadius MEMBER menuRadius_ CONSTANT)
    Q_PROPERTY(qreal menuPadding MEMBER menuPadding_ CONSTANT)
    Q_PROPERTY(qreal menuRowHeight MEMBER menuRowHeight_ CONSTANT)
    Q_PROPERTY(qreal menuRowPadding MEMBER menuRowPadding_ CONSTANT)
    // Delete's divider: a hairline with 3 points above and below.
    Q_PROPERTY(qreal menuDividerHeight MEMBER menuDividerHeight_ CONSTANT)
    Q_PROPERTY(qreal messageWidth MEMBER messageWidth_ CONSTANT)
    // Fonts.
    Q_PROPERTY(qreal captionFont MEMBER captionFont_ CONSTANT)
    Q_PROPERTY(qreal smallCaptionFont MEMBER smallCaptionFont_ CONSTANT)
    Q_PROPERTY(qreal bodyFont MEMBER bodyFont_ CONSTANT)
    Q_PROPERTY(qreal compactBodyFont MEMBER compactBodyFont_ CONSTANT)
    Q_PROPERTY(qreal labelFont MEMBER labelFont_ CONSTANT)
    Q_PROPERTY(qreal titleFont MEMBER titleFont_ CONSTANT)
    Q_PROPERTY(qreal messageTitleFont MEMBER messageTitleFont_ CONSTANT)
    Q_PROPERTY(qreal messageSymbol MEMBER messageSymbol_ CONSTANT)
    Q_PROPERTY(qreal menuFont MEMBER menuFont_ CONSTANT)
    Q_PROPERTY(qreal smallSymbol MEMBER smallSymbol_ CONSTANT)

public:
    explicit IslandClipboardLook(QObject* parent = nullptr) : QObject(parent) {}

private:
    QColor amber_ = QColor::fromRgbF(1.0F, 0.83F, 0.25F);
    QColor confirmRed_ = QColor::fromRgbF(1.0F, 0.23F, 0.19F, 0.85F);
    QColor menuFill_ = QColor::fromRgbF(0.16F, 0.16F, 0.16F);
    QColor hoverButtonFill_ = QColor::fromRgbF(0.26F, 0.26F, 0.26F);
    QColor pageButtonFill_ = QColor::fromRgbF(0.24F, 0.24F, 0.24F);
    QColor deleteRed_ = QColor::fromRgbF(1.0F, 0.27F, 0.23F);
    qreal cardWidth_ = 146;
    qreal regularHeight_ = 162;
    qreal compactHeight_ = 77;
    qreal regularRadius_ = 14;
    qreal compactRadius_ = 12;
    qreal regularPadding_ = 10;
    qreal compactPadding_ = 8;
    qreal regularGap_ = 6;
    qreal compactGap_ = 4;
    qreal swatchRadius_ = 8;
    qreal pictureRadius_ = 8;
    qreal gap_ = 8;
    qreal smallGap_ = 5;
    qreal tinyGap_ = 2;
    qreal stripHeight_ = 162;
    qreal toolbarHeight_ = 26;
    qreal edgeFade_ = 28;
    qreal trackRadius_ = 9;
    qreal segmentRadius_ = 7;
    qreal segmentPadding_ = 9;
    qreal segmentHeight_ = 22;
    qreal trackPadding_ = 2;
    qreal controlHeight_ = 26;
    qreal capsulePadding_ = 12;
    qreal statusPadding_ = 10;
    qreal confirmPadding_ = 11;
    qreal menuWidth_ = 250;
    qreal menuRadius_ = 12;
    qreal menuPadding_ = 5;
    qreal menuRowHeight_ = 28;
    qreal menuRowPadding_ = 9;
    qreal menuDividerHeight_ = 7;
    qreal messageWidth_ = 460;
    qreal captionFont_ = 10.5;
    qreal smallCaptionFont_ = 9.5;
    qreal bodyFont_ = 11.5;
    qreal compactBodyFont_ = 11;
    qreal labelFont_ = 12;
    qreal titleFont_ = 13;
    qreal messageTitleFont_ = 15;
    qreal messageSymbol_ = 28;
    qreal menuFont_ = 13;
    qreal smallSymbol_ = 10;
};

}  // namespace korvane
