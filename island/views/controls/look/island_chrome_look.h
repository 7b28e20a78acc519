#pragma once

// IslandChromeLook: the fixed look of the island's small chrome, for QML: the grey capsule of
// toasts and inline notices (its height, padding, fill, border and shadow), the inline notice's
// row, the band controls' font and button size, the faintly lit card, and the scale a two-step
// button's confirmation grows from. One instance per engine; constants only. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>

namespace korvane {

class IslandChromeLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Toasts and inline notices: 12-point semibold white text in a grey capsule 28 points high.
    Q_PROPERTY(int noticeFontSize MEMBER noticeFontSize_ CONSTANT)
    Q_PROPERTY(qreal capsuleHeight MEMBER capsuleHeight_ CONSTANT)
    Q_PROPERTY(qreal capsulePadding MEMBER capsulePadding_ CONSTANT)
    Q_PROPERTY(QColor capsuleFill MEMBER capsuleFill_ CONSTANT)
    Q_PROPERTY(QColor capsuleBorder MEMBER capsuleBorder_ CONSTANT)
    Q_PROPERTY(QColor capsuleShadow MEMBER capsuleShadow_ CONSTANT)
    Q_PROPERTY(qreal capsuleShadowRadius MEMBER capsuleShadowRadius_ CONSTANT)
    Q_PROPERTY(qreal capsuleShadowY MEMBER capsuleShadowY_ CONSTANT)
    // Below a toast only.
    Q_PROPERTY(qreal toastBottomPadding MEMBER toastBottomPadding_ CONSTANT)
    // The inline notice's row: the gap between its parts, the level symbol's frame and the bar's.
    Q_PROPERTY(qreal noticeSpacing MEMBER noticeSpacing_ CONSTANT)
    Q_PROPERTY(qreal levelSymbolWidth MEMBER levelSymbolWidth_ CONSTANT)
    Q_PROPERTY(qreal levelBarWidth MEMBER levelBarWidth_ CONSTANT)
    // The band's controls: 13-point semibold symbols in squares of the band button size.
    Q_PROPERTY(int bandFontSize MEMBER bandFontSize_ CONSTANT)
    Q_PROPERTY(qreal bandButtonSize MEMBER bandButtonSize_ CONSTANT)
    // The card: white at 0.06 inside a 1-point border of the same white.
    Q_PROPERTY(qreal cardCornerRadius MEMBER cardCornerRadius_ CONSTANT)
    Q_PROPERTY(QColor cardFill MEMBER cardFill_ CONSTANT)
    Q_PROPERTY(QColor cardBorder MEMBER cardBorder_ CONSTANT)
    // A confirmation (IslandConfirmationReveal) grows from and shrinks back to this scale.
    Q_PROPERTY(qreal confirmationFromScale MEMBER confirmationFromScale_ CONSTANT)
    // The Meetings page: the list column's width and the height of its two columns.
    Q_PROPERTY(qreal meetingsListWidth MEMBER meetingsListWidth_ CONSTANT)
    Q_PROPERTY(qreal meetingsColumnsHeight MEMBER meetingsColumnsHeight_ CONSTANT)

public:
    explicit IslandChromeLook(QObject* parent = nullptr);

private:
    int noticeFontSize_ = 12;
    qreal capsuleHeight_ = 28;
    qreal capsulePadding_ = 14;
    QColor capsuleFill_;
    QColor capsuleBorder_;
    QColor capsuleShadow_;
    qreal capsuleShadowRadius_ = 8;
    qreal capsuleShadowY_ = 3;
    qreal toastBottomPadding_ = 4;
    qreal noticeSpacing_ = 8;
    qreal levelSymbolWidth_ = 18;
    qreal levelBarWidth_ = 150;
    int bandFontSize_ = 13;
    qreal bandButtonSize_ = 26;
    qreal cardCornerRadius_ = 18;
    qreal confirmationFromScale_ = 0.9;
    qreal meetingsListWidth_ = 262;
    qreal meetingsColumnsHeight_ = 380;
    QColor cardFill_;
    QColor cardBorder_;
};

}  // namespace korvane
