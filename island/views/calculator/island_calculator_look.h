#pragma once

// IslandCalculatorLook: the fixed look of the island's Calculator page, for QML: its orange
// accent, the red of the Clear History confirmation, the sizes of the display, its toolbar, tape
// and two lines, and of the keypad, in points. One instance per engine; constants only. Main
// thread.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>

namespace korvane {

class IslandCalculatorLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor accent MEMBER accent_ CONSTANT)
    Q_PROPERTY(QColor confirmRed MEMBER confirmRed_ CONSTANT)
    // The page: display beside the keypad's card.
    Q_PROPERTY(qreal gap MEMBER gap_ CONSTANT)
    Q_PROPERTY(qreal keypadCardWidth MEMBER keypadCardWidth_ CONSTANT)
    Q_PROPERTY(qreal cardRadius MEMBER cardRadius_ CONSTANT)
    Q_PROPERTY(qreal displayPadding MEMBER displayPadding_ CONSTANT)
    Q_PROPERTY(qreal typingBorder MEMBER typingBorder_ CONSTANT)
    // The toolbar.
    Q_PROPERTY(qreal toolbarHeight MEMBER toolbarHeight_ CONSTANT)
    Q_PROPERTY(qreal toolbarSpacing MEMBER toolbarSpacing_ CONSTANT)
    Q_PROPERTY(qreal toolSymbol MEMBER toolSymbol_ CONSTANT)
    Q_PROPERTY(qreal chipSymbol MEMBER chipSymbol_ CONSTANT)
    Q_PROPERTY(qreal chipFont MEMBER chipFont_ CONSTANT)
    Q_PROPERTY(qreal chipSpacing MEMBER chipSpacing_ CONSTANT)
    Q_PROPERTY(qreal chipPadding MEMBER chipPadding_ CONSTANT)
    Q_PROPERTY(qreal insertPadding MEMBER insertPadding_ CONSTANT)
    Q_PROPERTY(qreal confirmPadding MEMBER confirmPadding_ CONSTANT)
    // The tape.
    Q_PROPERTY(qreal tapeTopPadding MEMBER tapeTopPadding_ CONSTANT)
    Q_PROPERTY(qreal tapeFont MEMBER tapeFont_ CONSTANT)
    Q_PROPERTY(qreal tapeRowHeight MEMBER tapeRowHeight_ CONSTANT)
    Q_PROPERTY(qreal tapeRowRadius MEMBER tapeRowRadius_ CONSTANT)
    Q_PROPERTY(qreal tapeRowPadding MEMBER tapeRowPadding_ CONSTANT)
    Q_PROPERTY(qreal tapeGap MEMBER tapeGap_ CONSTANT)
    Q_PROPERTY(qreal tapeCopyWidth MEMBER tapeCopyWidth_ CONSTANT)
    Q_PROPERTY(qreal tapeCopyRadius MEMBER tapeCopyRadius_ CONSTANT)
    Q_PROPERTY(qreal tapeCopySymbol MEMBER tapeCopySymbol_ CONSTANT)
    Q_PROPERTY(qreal emptyFont MEMBER emptyFont_ CONSTANT)
    Q_PROPERTY(qreal emptyPadding MEMBER emptyPadding_ CONSTANT)
    // The two lines.
    Q_PROPERTY(qreal entryHeight MEMBER entryHeight_ CONSTANT)
    Q_PROPERTY(qreal entryFont MEMBER entryFont_ CONSTANT)
    Q_PROPERTY(qreal previewHeight MEMBER previewHeight_ CONSTANT)
    Q_PROPERTY(qreal previewFont MEMBER previewFont_ CONSTANT)
    Q_PROPERTY(qreal previewSpacing MEMBER previewSpacing_ CONSTANT)
    Q_PROPERTY(qreal previewPadding MEMBER previewPadding_ CONSTANT)
    Q_PROPERTY(qreal badgeFont MEMBER badgeFont_ CONSTANT)
    Q_PROPERTY(qreal badgeHeight MEMBER badgeHeight_ CONSTANT)
    Q_PROPERTY(qreal badgePadding MEMBER badgePadding_ CONSTANT)
    // The keypad.
    Q_PROPERTY(qreal keypadPadding MEMBER keypadPadding_ CONSTANT)
    Q_PROPERTY(qreal blockGap MEMBER blockGap_ CONSTANT)
    Q_PROPERTY(qreal keyGap MEMBER keyGap_ CONSTANT)
    Q_PROPERTY(qreal keyRadius MEMBER keyRadius_ CONSTANT)
    Q_PROPERTY(qreal keySymbol MEMBER keySymbol_ CONSTANT)
    Q_PROPERTY(qreal unitsFont MEMBER unitsFont_ CONSTANT)
    Q_PROPERTY(qreal flashOpacity MEMBER flashOpacity_ CONSTANT)
    Q_PROPERTY(int flashHold MEMBER flashHold_ CONSTANT)
    Q_PROPERTY(int flashFade MEMBER flashFade_ CONSTANT)
    Q_PROPERTY(int deleteHold MEMBER deleteHold_ CONSTANT)
    // How far the pointer may move during the delete key's long press.
    Q_PROPERTY(qreal holdSlop MEMBER holdSlop_ CONSTANT)

public:
    explicit IslandCalculatorLook(QObject* parent = nullptr) : QObject(parent) {}

private:
    QColor accent_ = QColor::fromRgbF(1.0F, 0.62F, 0.04F);
    QColor confirmRed_ = QColor::fromRgbF(1.0F, 0.23F, 0.19F, 0.85F);
    qreal gap_ = 10;
    qreal keypadCardWidth_ = 430;
    qreal cardRadius_ = 18;
    qreal displayPadding_ = 12;
    qreal typingBorder_ = 1.5;
    qreal toolbarHeight_ = 22;
    qreal toolbarSpacing_ = 6;
    qreal toolSymbol_ = 10.5;
    qreal chipSymbol_ = 10;
    qreal chipFont_ = 12;
    qreal chipSpacing_ = 5;
    qreal chipPadding_ = 9;
    qreal insertPadding_ = 6;
    qreal confirmPadding_ = 11;
    qreal tapeTopPadding_ = 4;
    qreal tapeFont_ = 13;
    qreal tapeRowHeight_ = 19;
    qreal tapeRowRadius_ = 6;
    qreal tapeRowPadding_ = 6;
    qreal tapeGap_ = 24;
    qreal tapeCopyWidth_ = 20;
    qreal tapeCopyRadius_ = 5;
    qreal tapeCopySymbol_ = 9.5;
    qreal emptyFont_ = 12;
    qreal emptyPadding_ = 6;
    qreal entryHeight_ = 38;
    qreal entryFont_ = 30;
    qreal previewHeight_ = 16;
    qreal previewFont_ = 13;
    qreal previewSpacing_ = 6;
    qreal previewPadding_ = 2;
    qreal badgeFont_ = 9;
    qreal badgeHeight_ = 14;
    qreal badgePadding_ = 5;
    qreal keypadPadding_ = 10;
    qreal blockGap_ = 10;
    qreal keyGap_ = 6;
    qreal keyRadius_ = 10;
    qreal keySymbol_ = 15;
    qreal unitsFont_ = 10.5;
    qreal flashOpacity_ = 0.35;
    int flashHold_ = 70;
    int flashFade_ = 250;
    int deleteHold_ = 500;
    qreal holdSlop_ = 10;
};

}  // namespace korvane
