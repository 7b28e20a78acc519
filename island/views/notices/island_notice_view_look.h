#pragma once

// IslandNoticeViewLook: the fixed look of the notice dropped from the top of the screen, for QML:
// the banner's glyph box, lines and gaps; the one-line row; the message row; the level row's
// symbol, bar and number; the app-notification card with its close button; the translation card.
// Point sizes as the views draw them (one point per logical pixel, half points rounded up, as the
// card's measuring does). Opacities are of white. One instance per engine; constants only. Main
// thread.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>

namespace korvane {

class IslandNoticeViewLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Banner: a 34-point glyph or icon, 12 points to the texts, lines 2 apart, 8 before the end.
    Q_PROPERTY(qreal glyphSize MEMBER glyphSize_ CONSTANT)
    Q_PROPERTY(int glyphFontSize MEMBER glyphFontSize_ CONSTANT)
    Q_PROPERTY(qreal bannerSpacing MEMBER bannerSpacing_ CONSTANT)
    Q_PROPERTY(qreal lineSpacing MEMBER lineSpacing_ CONSTANT)
    Q_PROPERTY(qreal trailingMinimumGap MEMBER trailingMinimumGap_ CONSTANT)
    Q_PROPERTY(int titleFontSize MEMBER titleFontSize_ CONSTANT)
    Q_PROPERTY(int detailFontSize MEMBER detailFontSize_ CONSTANT)
    Q_PROPERTY(qreal detailOpacity MEMBER detailOpacity_ CONSTANT)
    Q_PROPERTY(int percentFontSize MEMBER percentFontSize_ CONSTANT)
    Q_PROPERTY(QColor warningRed MEMBER warningRed_ CONSTANT)
    // Row: a 13-point symbol 8 points before a text that shrinks to 75 % before it is cut.
    Q_PROPERTY(int rowFontSize MEMBER rowFontSize_ CONSTANT)
    Q_PROPERTY(qreal rowSpacing MEMBER rowSpacing_ CONSTANT)
    Q_PROPERTY(qreal rowMinimumScale MEMBER rowMinimumScale_ CONSTANT)
    // Message: a 15-point symbol 10 points before up to two lines of 13-point text.
    Q_PROPERTY(int messageSymbolSize MEMBER messageSymbolSize_ CONSTANT)
    Q_PROPERTY(qreal messageSpacing MEMBER messageSpacing_ CONSTANT)
    // Level: the symbol in a 20-point frame, 10 apart, the number in a 24-point frame.
    Q_PROPERTY(qreal levelSymbolWidth MEMBER levelSymbolWidth_ CONSTANT)
    Q_PROPERTY(qreal levelSpacing MEMBER levelSpacing_ CONSTANT)
    Q_PROPERTY(qreal levelNumberWidth MEMBER levelNumberWidth_ CONSTANT)
    Q_PROPERTY(int levelNumberFontSize MEMBER levelNumberFontSize_ CONSTANT)
    Q_PROPERTY(qreal levelNumberOpacity MEMBER levelNumberOpacity_ CONSTANT)
    Q_PROPERTY(qreal levelNumberMutedOpacity MEMBER levelNumberMutedOpacity_ CONSTANT)
    // The segmented bar: 7 points high, segments with 1.5-point corners on a track of white at
    // 14 %, filled in white (35 % while muted).
    Q_PROPERTY(qreal barHeight MEMBER barHeight_ CONSTANT)
    Q_PROPERTY(qreal segmentRadius MEMBER segmentRadius_ CONSTANT)
    Q_PROPERTY(qreal trackOpacity MEMBER trackOpacity_ CONSTANT)
    Q_PROPERTY(qreal dimmedFillOpacity MEMBER dimmedFillOpacity_ CONSTANT)
    // App-notification card.
    Q_PROPERTY(qreal cardSidePadding MEMBER cardSidePadding_ CONSTANT)
    Q_PROPERTY(qreal cardTopPadding MEMBER cardTopPadding_ CONSTANT)
    Q_PROPERTY(qreal cardBottomPadding MEMBER cardBottomPadding_ CONSTANT)
    Q_PROPERTY(int senderFontSize MEMBER senderFontSize_ CONSTANT)
    Q_PROPERTY(qreal senderOpacity MEMBER senderOpacity_ CONSTANT)
    Q_PROPERTY(qreal senderHeight MEMBER senderHeight_ CONSTANT)
    Q_PROPERTY(qreal senderTrailingRoom MEMBER senderTrailingRoom_ CONSTANT)
    Q_PROPERTY(int cardLineFontSize MEMBER cardLineFontSize_ CONSTANT)
    Q_PROPERTY(qreal subtitleOpacity MEMBER subtitleOpacity_ CONSTANT)
    Q_PROPERTY(qreal bodyOpacity MEMBER bodyOpacity_ CONSTANT)
    Q_PROPERTY(qreal cardLineSpacing MEMBER cardLineSpacing_ CONSTANT)
    Q_PROPERTY(qreal closeSize MEMBER closeSize_ CONSTANT)
    Q_PROPERTY(int closeFontSize MEMBER closeFontSize_ CONSTANT)
    Q_PROPERTY(QColor closeFill MEMBER closeFill_ CONSTANT)
    Q_PROPERTY(qreal closeSymbolOpacity MEMBER closeSymbolOpacity_ CONSTANT)
    Q_PROPERTY(qreal closeTrailingInset MEMBER closeTrailingInset_ CONSTANT)
    Q_PROPERTY(qreal closeTopInset MEMBER closeTopInset_ CONSTANT)
    Q_PROPERTY(int hoverFade MEMBER hoverFade_ CONSTANT)
    // Translation card.
    Q_PROPERTY(qreal translationTopPadding MEMBER translationTopPadding_ CONSTANT)
    Q_PROPERTY(qreal translationSpacing MEMBER translationSpacing_ CONSTANT)
    Q_PROPERTY(qreal translationHeaderHeight MEMBER translationHeaderHeight_ CONSTANT)
    Q_PROPERTY(int translationHeaderFontSize MEMBER translationHeaderFontSize_ CONSTANT)
    Q_PROPERTY(QColor lavender MEMBER lavender_ CONSTANT)
    Q_PROPERTY(qreal languageOpacity MEMBER languageOpacity_ CONSTANT)
    Q_PROPERTY(int translationFontSize MEMBER translationFontSize_ CONSTANT)
    Q_PROPERTY(int originalFontSize MEMBER originalFontSize_ CONSTANT)
    Q_PROPERTY(qreal originalOpacity MEMBER originalOpacity_ CONSTANT)
    Q_PROPERTY(qreal roundButtonSize MEMBER roundButtonSize_ CONSTANT)

public:
    explicit IslandNoticeViewLook(QObject* parent = nullptr);

private:
    qreal glyphSize_ = 34;
    int glyphFontSize_ = 15;
    qreal bannerSpacing_ = 12;
    qreal lineSpacing_ = 2;
    qreal trailingMinimumGap_ = 8;
    int titleFontSize_ = 14;
    int detailFontSize_ = 11;
    qreal detailOpacity_ = 0.55;
    int percentFontSize_ = 17;
    QColor warningRed_;
    int rowFontSize_ = 13;
    qreal rowSpacing_ = 8;
    qreal rowMinimumScale_ = 0.75;
    int messageSymbolSize_ = 15;
    qreal messageSpacing_ = 10;
    qreal levelSymbolWidth_ = 20;
    qreal levelSpacing_ = 10;
    qreal levelNumberWidth_ = 24;
    int levelNumberFontSize_ = 11;
    qreal levelNumberOpacity_ = 0.85;
    qreal levelNumberMutedOpacity_ = 0.4;
    qreal barHeight_ = 7;
    qreal segmentRadius_ = 1.5;
    qreal trackOpacity_ = 0.14;
    qreal dimmedFillOpacity_ = 0.35;
    qreal cardSidePadding_ = 16;
    qreal cardTopPadding_ = 6;
    qreal cardBottomPadding_ = 14;
    int senderFontSize_ = 11;
    qreal senderOpacity_ = 0.5;
    qreal senderHeight_ = 16;
    qreal senderTrailingRoom_ = 24;
    int cardLineFontSize_ = 13;
    qreal subtitleOpacity_ = 0.85;
    qreal bodyOpacity_ = 0.72;
    qreal cardLineSpacing_ = 1;
    qreal closeSize_ = 18;
    int closeFontSize_ = 9;
    QColor closeFill_;
    qreal closeSymbolOpacity_ = 0.85;
    qreal closeTrailingInset_ = 12;
    qreal closeTopInset_ = 5;
    int hoverFade_ = 120;
    qreal translationTopPadding_ = 8;
    qreal translationSpacing_ = 8;
    qreal translationHeaderHeight_ = 28;
    int translationHeaderFontSize_ = 12;
    QColor lavender_;
    qreal languageOpacity_ = 0.7;
    int translationFontSize_ = 14;
    int originalFontSize_ = 11;
    qreal originalOpacity_ = 0.5;
    qreal roundButtonSize_ = 28;
};

}  // namespace korvane
