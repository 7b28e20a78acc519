#pragma once

// AssistantTranscriptLook: the fixed measures of the assistant panel's transcript pane and its
// rows, for QML: list padding and row spacing, the bubble, the picture row, the placeholder, the
// status line, the bottom row and the listening control. Colours come from ThemeColours. One
// instance per engine; constants only. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace korvane {

class AssistantTranscriptLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The list: padded 12, rows 8 apart; the empty-state text 12 points, 2 below the top.
    Q_PROPERTY(qreal listPadding MEMBER listPadding_ CONSTANT)
    Q_PROPERTY(qreal rowSpacing MEMBER rowSpacing_ CONSTANT)
    Q_PROPERTY(int emptyFont MEMBER emptyFont_ CONSTANT)
    Q_PROPERTY(qreal emptyTop MEMBER emptyTop_ CONSTANT)
    // A row's parts 6 apart; the bubble: 13-point text padded 11 by 7, corner 12.
    Q_PROPERTY(qreal rowGap MEMBER rowGap_ CONSTANT)
    Q_PROPERTY(int bubbleFont MEMBER bubbleFont_ CONSTANT)
    Q_PROPERTY(qreal bubbleInsetH MEMBER bubbleInsetH_ CONSTANT)
    Q_PROPERTY(qreal bubbleInsetV MEMBER bubbleInsetV_ CONSTANT)
    Q_PROPERTY(qreal bubbleCorner MEMBER bubbleCorner_ CONSTANT)
    // A picture: caption 10.5 points (11 as whole pixels) 3 above a thumbnail at most 180 wide with
    // corner 10; its badge inset 6; caption symbol and title 4 apart.
    Q_PROPERTY(int captionFont MEMBER captionFont_ CONSTANT)
    Q_PROPERTY(qreal captionGap MEMBER captionGap_ CONSTANT)
    Q_PROPERTY(qreal labelGap MEMBER labelGap_ CONSTANT)
    Q_PROPERTY(qreal thumbnailMaxWidth MEMBER thumbnailMaxWidth_ CONSTANT)
    Q_PROPERTY(qreal thumbnailCorner MEMBER thumbnailCorner_ CONSTANT)
    Q_PROPERTY(qreal badgeInset MEMBER badgeInset_ CONSTANT)
    // The placeholder box: 11-point semibold text padded 10, 28 high; the far side keeps 64.
    Q_PROPERTY(int placeholderFont MEMBER placeholderFont_ CONSTANT)
    Q_PROPERTY(qreal placeholderInsetH MEMBER placeholderInsetH_ CONSTANT)
    Q_PROPERTY(qreal placeholderFarSide MEMBER placeholderFarSide_ CONSTANT)
    // The status line: 11 points, padded 12 at the sides and 6 below; the list's own padding
    // stands above it.
    Q_PROPERTY(int statusFont MEMBER statusFont_ CONSTANT)
    Q_PROPERTY(qreal statusInsetH MEMBER statusInsetH_ CONSTANT)
    Q_PROPERTY(qreal statusInsetBottom MEMBER statusInsetBottom_ CONSTANT)
    // The bottom row: padded 10 by 9, parts 8 apart, capture buttons 4 apart.
    Q_PROPERTY(qreal bottomInsetH MEMBER bottomInsetH_ CONSTANT)
    Q_PROPERTY(qreal bottomInsetV MEMBER bottomInsetV_ CONSTANT)
    Q_PROPERTY(qreal bottomGap MEMBER bottomGap_ CONSTANT)
    Q_PROPERTY(qreal captureGap MEMBER captureGap_ CONSTANT)
    // The listening control: elapsed dot and time 5 apart, 12-point bold; the button's symbol and
    // 12-point title 6 apart, padded 12.
    Q_PROPERTY(qreal elapsedGap MEMBER elapsedGap_ CONSTANT)
    Q_PROPERTY(int listeningFont MEMBER listeningFont_ CONSTANT)
    Q_PROPERTY(qreal listeningInsetH MEMBER listeningInsetH_ CONSTANT)

public:
    using QObject::QObject;

private:
    qreal listPadding_ = 12;
    qreal rowSpacing_ = 8;
    int emptyFont_ = 12;
    qreal emptyTop_ = 2;
    qreal rowGap_ = 6;
    int bubbleFont_ = 13;
    qreal bubbleInsetH_ = 11;
    qreal bubbleInsetV_ = 7;
    qreal bubbleCorner_ = 12;
    int captionFont_ = 11;
    qreal captionGap_ = 3;
    qreal labelGap_ = 4;
    qreal thumbnailMaxWidth_ = 180;
    qreal thumbnailCorner_ = 10;
    qreal badgeInset_ = 6;
    int placeholderFont_ = 11;
    qreal placeholderInsetH_ = 10;
    qreal placeholderFarSide_ = 64;
    int statusFont_ = 11;
    qreal statusInsetH_ = 12;
    qreal statusInsetBottom_ = 6;
    qreal bottomInsetH_ = 10;
    qreal bottomInsetV_ = 9;
    qreal bottomGap_ = 8;
    qreal captureGap_ = 4;
    qreal elapsedGap_ = 5;
    int listeningFont_ = 12;
    qreal listeningInsetH_ = 12;
};

}  // namespace korvane
