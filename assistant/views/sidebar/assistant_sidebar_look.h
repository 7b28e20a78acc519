#pragma once

// AssistantSidebarLook: the fixed measures of the sessions sidebar, for QML: its header, the
// "New Session" button, the search field, the rows, the bottom bars and the notices. Colours come
// from ThemeColours. One instance per engine; constants only. Main thread.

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
    // "New Session": 28 high, corner 8, a 12-point semibold title.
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
    // and 2 below. A session row: padded 6 at the sides and 5 above and below, corner 9, its
    // selected ring 1.5 wide; its tick 13 with 1 above it, 6 from the texts; the texts 2 apart
    // and at least 32 high.
    Q_PROPERTY(qreal listPadding MEMBER listPadding_ CONSTANT)
    Q_PROPERTY(qreal listBottomPadding MEMBER listBottomPadding_ CONSTANT)
    Q_PROPERTY(qreal rowSpacing MEMBER rowSpacing_ CONSTANT)
    Q_PROPERTY(qreal headingPadding MEMBER headingPadding_ CONSTANT)
    Q_PROPERTY(qreal headingTopPadding MEMBER headingTopPadding_ CONSTANT)
    Q_PROPERTY(qreal headingBottomPadding MEMBER headingBottomPadding_ CONSTANT)
    Q_PROPERTY(qreal rowPadding MEMBER rowPadding_ CONSTANT)
    Q_PROPERTY(qreal rowVerticalPadding MEMBER rowVerticalPadding_ CONSTANT)
    Q_PROPERTY(qreal rowRadius MEMBER rowRadius_ CONSTANT)
    Q_PROPERTY(qreal rowRing MEMBER rowRing_ CONSTANT)
    Q_PROPERTY(qreal tickSize MEMBER tickSize_ CONSTANT)
    Q_PROPERTY(qreal tickTop MEMBER tickTop_ CONSTANT)
    Q_PROPERTY(qreal rowSpacingInside MEMBER rowSpacingInside_ CONSTANT)
    Q_PROPERTY(qreal rowMinimumTextHeight MEMBER rowMinimumTextHeight_ CONSTANT)
    // The title line: a 10 recording symbol, a 12.5 title 4 from it, the 10.5 start time at
    // least 6 after it.
    Q_PROPERTY(qreal recordSymbol MEMBER recordSymbol_ CONSTANT)
    Q_PROPERTY(qreal rowTitleFont MEMBER rowTitleFont_ CONSTANT)
    Q_PROPERTY(qreal titleSpacing MEMBER titleSpacing_ CONSTANT)
    Q_PROPERTY(qreal timeGap MEMBER timeGap_ CONSTANT)
    Q_PROPERTY(qreal timeFont MEMBER timeFont_ CONSTANT)
    // The meta line: items 5 apart, a 9 calendar symbol, 9.5 badge and label texts, label dots 5
    // across; the guests badge an 8 symbol 2 from its 9 count.
    Q_PROPERTY(qreal metaSpacing MEMBER metaSpacing_ CONSTANT)
    Q_PROPERTY(qreal metaSymbol MEMBER metaSymbol_ CONSTANT)
    Q_PROPERTY(qreal metaFont MEMBER metaFont_ CONSTANT)
    Q_PROPERTY(qreal labelDot MEMBER labelDot_ CONSTANT)
    Q_PROPERTY(qreal guestSymbol MEMBER guestSymbol_ CONSTANT)
    Q_PROPERTY(qreal guestFont MEMBER guestFont_ CONSTANT)
    Q_PROPERTY(qreal guestSpacing MEMBER guestSpacing_ CONSTANT)
    // The detail line: 11-point summary or status text.
    Q_PROPERTY(qreal rowDetailFont MEMBER rowDetailFont_ CONSTANT)
    // The hover bar: buttons 21 by 20 with corner 5 and 10-point symbols, 1 apart, padded 2 at
    // the sides and 1 above and below on a bar of corner 7, 5 from the row's trailing edge and 3
    // from its bottom.
    Q_PROPERTY(qreal hoverButtonWidth MEMBER hoverButtonWidth_ CONSTANT)
    Q_PROPERTY(qreal hoverButtonHeight MEMBER hoverButtonHeight_ CONSTANT)
    Q_PROPERTY(qreal hoverButtonRadius MEMBER hoverButtonRadius_ CONSTANT)
    Q_PROPERTY(qreal hoverSymbol MEMBER hoverSymbol_ CONSTANT)
    Q_PROPERTY(qreal hoverSpacing MEMBER hoverSpacing_ CONSTANT)
    Q_PROPERTY(qreal hoverPadding MEMBER hoverPadding_ CONSTANT)
    Q_PROPERTY(qreal hoverVerticalPadding MEMBER hoverVerticalPadding_ CONSTANT)
    Q_PROPERTY(qreal hoverRadius MEMBER hoverRadius_ CONSTANT)
    Q_PROPERTY(qreal hoverTrailing MEMBER hoverTrailing_ CONSTANT)
    Q_PROPERTY(qreal hoverBottom MEMBER hoverBottom_ CONSTANT)
    // The filing suggestion: a capsule padded 5 at the sides and 1.5 above and below, its items
    // 4 apart with 8-point symbols; its edge 1 wide in dashes of 2.5 with gaps of 2.
    Q_PROPERTY(qreal suggestionPadding MEMBER suggestionPadding_ CONSTANT)
    Q_PROPERTY(qreal suggestionVerticalPadding MEMBER suggestionVerticalPadding_ CONSTANT)
    Q_PROPERTY(qreal suggestionSpacing MEMBER suggestionSpacing_ CONSTANT)
    Q_PROPERTY(qreal suggestionSymbol MEMBER suggestionSymbol_ CONSTANT)
    Q_PROPERTY(qreal suggestionStroke MEMBER suggestionStroke_ CONSTANT)
    Q_PROPERTY(qreal suggestionDash MEMBER suggestionDash_ CONSTANT)
    Q_PROPERTY(qreal suggestionGap MEMBER suggestionGap_ CONSTANT)
    // The rename box: padded 5 at the sides and 2 above and below, corner 6, reaching 5 into the
    // row's padding; its return symbol 9.
    Q_PROPERTY(qreal renamePadding MEMBER renamePadding_ CONSTANT)
    Q_PROPERTY(qreal renameVerticalPadding MEMBER renameVerticalPadding_ CONSTANT)
    Q_PROPERTY(qreal renameRadius MEMBER renameRadius_ CONSTANT)
    Q_PROPERTY(qreal renameSymbol MEMBER renameSymbol_ CONSTANT)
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
    // A press held this long on a row, moving this many points at most, starts select mode; a
    // click this soon after it is swallowed.
    Q_PROPERTY(int longPressMilliseconds MEMBER longPressMilliseconds_ CONSTANT)
    Q_PROPERTY(qreal longPressTravel MEMBER longPressTravel_ CONSTANT)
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
    qreal rowPadding_ = 6;
    qreal rowVerticalPadding_ = 5;
    qreal rowRadius_ = 9;
    qreal rowRing_ = 1.5;
    qreal tickSize_ = 13;
    qreal tickTop_ = 1;
    qreal rowSpacingInside_ = 6;
    qreal rowMinimumTextHeight_ = 32;
    qreal recordSymbol_ = 10;
    qreal rowTitleFont_ = 12.5;
    qreal titleSpacing_ = 4;
    qreal timeGap_ = 6;
    qreal timeFont_ = 10.5;
    qreal metaSpacing_ = 5;
    qreal metaSymbol_ = 9;
    qreal metaFont_ = 9.5;
    qreal labelDot_ = 5;
    qreal guestSymbol_ = 8;
    qreal guestFont_ = 9;
    qreal guestSpacing_ = 2;
    qreal rowDetailFont_ = 11;
    qreal hoverButtonWidth_ = 21;
    qreal hoverButtonHeight_ = 20;
    qreal hoverButtonRadius_ = 5;
    qreal hoverSymbol_ = 10;
    qreal hoverSpacing_ = 1;
    qreal hoverPadding_ = 2;
    qreal hoverVerticalPadding_ = 1;
    qreal hoverRadius_ = 7;
    qreal hoverTrailing_ = 5;
    qreal hoverBottom_ = 3;
    qreal suggestionPadding_ = 5;
    qreal suggestionVerticalPadding_ = 1.5;
    qreal suggestionSpacing_ = 4;
    qreal suggestionSymbol_ = 8;
    qreal suggestionStroke_ = 1;
    qreal suggestionDash_ = 2.5;
    qreal suggestionGap_ = 2;
    qreal renamePadding_ = 5;
    qreal renameVerticalPadding_ = 2;
    qreal renameRadius_ = 6;
    qreal renameSymbol_ = 9;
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
    qreal longPressTravel_ = 10;
    int swallowMilliseconds_ = 1000;
};

}  // namespace korvane
