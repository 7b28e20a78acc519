#pragma once

// IslandNotificationsLook: the fixed look of the Notifications page, its rows and the band's
// unread badge, for QML: the app column's width and entries, the list's header, the rows, the
// unread blue and the badge's red. Point sizes as the views draw them; opacities are of white.
// One instance per engine; constants only. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>

namespace korvane {

class IslandNotificationsLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor unreadBlue MEMBER unreadBlue_ CONSTANT)
    Q_PROPERTY(QColor badgeRed MEMBER badgeRed_ CONSTANT)
    Q_PROPERTY(QColor clearAllRed MEMBER clearAllRed_ CONSTANT)
    // The page: the app column 196 points wide, 10 points to the list.
    Q_PROPERTY(qreal appColumnWidth MEMBER appColumnWidth_ CONSTANT)
    Q_PROPERTY(qreal columnGap MEMBER columnGap_ CONSTANT)
    // An app entry: 30 points high, 8-point corners and padding, an 18-point icon.
    Q_PROPERTY(qreal appRowHeight MEMBER appRowHeight_ CONSTANT)
    Q_PROPERTY(qreal appRowRadius MEMBER appRowRadius_ CONSTANT)
    Q_PROPERTY(qreal appRowPadding MEMBER appRowPadding_ CONSTANT)
    Q_PROPERTY(qreal appIconSize MEMBER appIconSize_ CONSTANT)
    Q_PROPERTY(QColor selectedFill MEMBER selectedFill_ CONSTANT)
    Q_PROPERTY(int appNameFontSize MEMBER appNameFontSize_ CONSTANT)
    Q_PROPERTY(int countFontSize MEMBER countFontSize_ CONSTANT)
    Q_PROPERTY(int unreadCountFontSize MEMBER unreadCountFontSize_ CONSTANT)
    Q_PROPERTY(qreal countCapsuleWidth MEMBER countCapsuleWidth_ CONSTANT)
    Q_PROPERTY(qreal countCapsuleHeight MEMBER countCapsuleHeight_ CONSTANT)
    // The unread count's capsule holds it 5 in; the name gives way 20 before the count (4, and
    // the 8 either side).
    Q_PROPERTY(qreal countPadding MEMBER countPadding_ CONSTANT)
    Q_PROPERTY(qreal nameCountGap MEMBER nameCountGap_ CONSTANT)
    // The list's header: 26 points high, a 13-point title, 12-point text buttons.
    Q_PROPERTY(qreal headerHeight MEMBER headerHeight_ CONSTANT)
    Q_PROPERTY(int headerTitleFontSize MEMBER headerTitleFontSize_ CONSTANT)
    Q_PROPERTY(int textButtonFontSize MEMBER textButtonFontSize_ CONSTANT)
    Q_PROPERTY(qreal clearAllHeight MEMBER clearAllHeight_ CONSTANT)
    Q_PROPERTY(qreal clearAllPadding MEMBER clearAllPadding_ CONSTANT)
    // A row: 46 points high, 10-point corners, an 8-point dot in a 14-point column, a 26-point
    // icon, a 13-point headline over a 12-point detail.
    Q_PROPERTY(qreal rowHeight MEMBER rowHeight_ CONSTANT)
    Q_PROPERTY(qreal rowRadius MEMBER rowRadius_ CONSTANT)
    Q_PROPERTY(QColor rowHoverFill MEMBER rowHoverFill_ CONSTANT)
    Q_PROPERTY(qreal dotSize MEMBER dotSize_ CONSTANT)
    Q_PROPERTY(qreal dotColumnWidth MEMBER dotColumnWidth_ CONSTANT)
    Q_PROPERTY(qreal rowIconSize MEMBER rowIconSize_ CONSTANT)
    Q_PROPERTY(int headlineFontSize MEMBER headlineFontSize_ CONSTANT)
    Q_PROPERTY(int detailFontSize MEMBER detailFontSize_ CONSTANT)
    Q_PROPERTY(int timeFontSize MEMBER timeFontSize_ CONSTANT)
    // A row lights, rings a read dot and swaps its time for its remove button in 0.12 s.
    Q_PROPERTY(int hoverFade MEMBER hoverFade_ CONSTANT)
    // The empty state: 24 in from the card's sides, its symbol at 22 and its title at 14.
    Q_PROPERTY(int emptySymbolSize MEMBER emptySymbolSize_ CONSTANT)
    Q_PROPERTY(qreal emptyInset MEMBER emptyInset_ CONSTANT)
    Q_PROPERTY(int emptyTitleFontSize MEMBER emptyTitleFontSize_ CONSTANT)
    // The band's badge: 8.5-point bold digits on red, at least 13 points across, a black ring.
    Q_PROPERTY(int badgeFontSize MEMBER badgeFontSize_ CONSTANT)
    Q_PROPERTY(qreal badgeMinimumSize MEMBER badgeMinimumSize_ CONSTANT)
    Q_PROPERTY(qreal badgePadding MEMBER badgePadding_ CONSTANT)
    Q_PROPERTY(qreal badgeRing MEMBER badgeRing_ CONSTANT)

public:
    explicit IslandNotificationsLook(QObject* parent = nullptr);

private:
    QColor unreadBlue_;
    QColor badgeRed_;
    QColor clearAllRed_;
    qreal appColumnWidth_ = 196;
    qreal columnGap_ = 10;
    qreal appRowHeight_ = 30;
    qreal appRowRadius_ = 8;
    qreal appRowPadding_ = 8;
    qreal appIconSize_ = 18;
    QColor selectedFill_;
    int appNameFontSize_ = 12;
    int countFontSize_ = 11;
    int unreadCountFontSize_ = 10;
    qreal countCapsuleWidth_ = 18;
    qreal countCapsuleHeight_ = 16;
    qreal countPadding_ = 5;
    qreal nameCountGap_ = 20;
    qreal headerHeight_ = 26;
    int headerTitleFontSize_ = 13;
    int textButtonFontSize_ = 12;
    qreal clearAllHeight_ = 20;
    qreal clearAllPadding_ = 9;
    qreal rowHeight_ = 46;
    qreal rowRadius_ = 10;
    QColor rowHoverFill_;
    qreal dotSize_ = 8;
    qreal dotColumnWidth_ = 14;
    qreal rowIconSize_ = 26;
    int headlineFontSize_ = 13;
    int detailFontSize_ = 12;
    int timeFontSize_ = 11;
    int hoverFade_ = 120;
    int emptySymbolSize_ = 22;
    qreal emptyInset_ = 24;
    int emptyTitleFontSize_ = 14;
    int badgeFontSize_ = 9;
    qreal badgeMinimumSize_ = 13;
    qreal badgePadding_ = 3.5;
    qreal badgeRing_ = 1.5;
};

}  // namespace korvane
