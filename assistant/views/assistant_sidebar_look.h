#pragma once

// AssistantSidebarLook: the fixed measures of the sessions sidebar, for QML: its header, the
// "New session" button, the search field, the rows, the bottom bars and the notices. Colours come
// from Theme. One instance per engine; constants only. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace korvane {

class AssistantSidebarLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The header: 10 points around it, 8 between its parts; the select row's items 4 apart.
    Q_PROPERTY(qreal headerPadding MEMBER headerPadding_ CONSTANT)
    Q_PROPERTY(qreal headerSpacing MEMBER headerSpacing_ CONSTANT)
    Q_PROPERTY(qreal selectRowSpacing MEMBER selectRowSpacing_ CONSTANT)
    // "New session": 28 high, corner 8, a 12-point semibold title.
    Q_PROPERTY(qreal newSessionHeight MEMBER newSessionHeight_ CONSTANT)
    Q_PROPERTY(qreal newSessionRadius MEMBER newSessionRadius_ CONSTANT)
    Q_PROPERTY(qreal newSessionFont MEMBER newSessionFont_ CONSTANT)
    // The search field: 26 high, 9 at the sides, 6 between its items; a 10.5 symbol, 12-point
    // text and an 11-point clear symbol.
    Q_PROPERTY(qreal searchHeight MEMBER searchHeight_ CONSTANT)
    Q_PROPERTY(qreal searchPadding MEMBER searchPadding_ CONSTANT)
    Q_PROPERTY(qreal searchSpacing MEMBER searchSpacing_ CONSTANT)
    Q_PROPERTY(qreal searchSymbol MEMBER searchSymbol_ CONSTANT)
    Q_PROPERTY(qreal searchFont MEMBER searchFont_ CONSTANT)
    Q_PROPERTY(qreal clearSymbol MEMBER clearSymbol_ CONSTANT)
    // The list: 6 at the sides, 8 below, rows 2 apart; headings padded 6 at the sides, 9 above
    // and 2 below; rows padded 8, corner 7, a tick 14 wide.
    Q_PROPERTY(qreal listPadding MEMBER listPadding_ CONSTANT)
    Q_PROPERTY(qreal listBottomPadding MEMBER listBottomPadding_ CONSTANT)
    Q_PROPERTY(qreal rowSpacing MEMBER rowSpacing_ CONSTANT)
    Q_PROPERTY(qreal headingPadding MEMBER headingPadding_ CONSTANT)
    Q_PROPERTY(qreal headingTopPadding MEMBER headingTopPadding_ CONSTANT)
    Q_PROPERTY(qreal headingBottomPadding MEMBER headingBottomPadding_ CONSTANT)
    Q_PROPERTY(qreal rowPadding MEMBER rowPadding_ CONSTANT)
    Q_PROPERTY(qreal rowRadius MEMBER rowRadius_ CONSTANT)
    Q_PROPERTY(qreal tickSize MEMBER tickSize_ CONSTANT)
    Q_PROPERTY(qreal rowTitleFont MEMBER rowTitleFont_ CONSTANT)
    Q_PROPERTY(qreal rowDetailFont MEMBER rowDetailFont_ CONSTANT)
    // Texts: the list's messages 11.5, the bars and the notice 10.5; bar symbols 10.
    Q_PROPERTY(qreal messageFont MEMBER messageFont_ CONSTANT)
    Q_PROPERTY(qreal barFont MEMBER barFont_ CONSTANT)
    Q_PROPERTY(qreal barSymbol MEMBER barSymbol_ CONSTANT)
    Q_PROPERTY(qreal messagePadding MEMBER messagePadding_ CONSTANT)
    // The bottom bars: 8 at the sides, 7 above and below, 6 between items; action buttons 26 high
    // with corner 7, their titles 11.5 semibold and 4 from their symbols.
    Q_PROPERTY(qreal barPadding MEMBER barPadding_ CONSTANT)
    Q_PROPERTY(qreal barVerticalPadding MEMBER barVerticalPadding_ CONSTANT)
    Q_PROPERTY(qreal barSpacing MEMBER barSpacing_ CONSTANT)
    Q_PROPERTY(qreal actionHeight MEMBER actionHeight_ CONSTANT)
    Q_PROPERTY(qreal actionRadius MEMBER actionRadius_ CONSTANT)
    Q_PROPERTY(qreal actionFont MEMBER actionFont_ CONSTANT)
    Q_PROPERTY(qreal actionSpacing MEMBER actionSpacing_ CONSTANT)
    // A press held this long on a row starts select mode; a click this soon after it is
    // swallowed.
    Q_PROPERTY(int longPressMilliseconds MEMBER longPressMilliseconds_ CONSTANT)
    Q_PROPERTY(int swallowMilliseconds MEMBER swallowMilliseconds_ CONSTANT)

public:
    using QObject::QObject;

private:
    qreal headerPadding_ = 10;
    qreal headerSpacing_ = 8;
    qreal selectRowSpacing_ = 4;
    qreal newSessionHeight_ = 28;
    qreal newSessionRadius_ = 8;
    qreal newSessionFont_ = 12;
    qreal searchHeight_ = 26;
    qreal searchPadding_ = 9;
    qreal searchSpacing_ = 6;
    qreal searchSymbol_ = 10.5;
    qreal searchFont_ = 12;
    qreal clearSymbol_ = 11;
    qreal listPadding_ = 6;
    qreal listBottomPadding_ = 8;
    qreal rowSpacing_ = 2;
    qreal headingPadding_ = 6;
    qreal headingTopPadding_ = 9;
    qreal headingBottomPadding_ = 2;
    qreal rowPadding_ = 8;
    qreal rowRadius_ = 7;
    qreal tickSize_ = 14;
    qreal rowTitleFont_ = 12;
    qreal rowDetailFont_ = 10.5;
    qreal messageFont_ = 11.5;
    qreal barFont_ = 10.5;
    qreal barSymbol_ = 10;
    qreal messagePadding_ = 10;
    qreal barPadding_ = 8;
    qreal barVerticalPadding_ = 7;
    qreal barSpacing_ = 6;
    qreal actionHeight_ = 26;
    qreal actionRadius_ = 7;
    qreal actionFont_ = 11.5;
    qreal actionSpacing_ = 4;
    int longPressMilliseconds_ = 450;
    int swallowMilliseconds_ = 1000;
};

}  // namespace korvane
