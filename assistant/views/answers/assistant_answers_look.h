#pragma once

// AssistantAnswersLook: the fixed measures of the assistant panel's answers pane, for QML: its
// header row, content and thread paddings, the thread stepper, the origin badges, the follow-up
// block with its chips, fade and field, and the send button. Colours come from ThemeColours. One
// instance per engine; constants only. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace korvane {

class AssistantAnswersLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The header row: 12 at the sides, 9 above and below, 6 between items, 4 at least before the
    // buttons; its title 13 semibold, the engine line 10.5.
    Q_PROPERTY(qreal headerPaddingH MEMBER headerPaddingH_ CONSTANT)
    Q_PROPERTY(qreal headerPaddingV MEMBER headerPaddingV_ CONSTANT)
    Q_PROPERTY(qreal headerSpacing MEMBER headerSpacing_ CONSTANT)
    Q_PROPERTY(qreal headerMinimumGap MEMBER headerMinimumGap_ CONSTANT)
    Q_PROPERTY(qreal titleFont MEMBER titleFont_ CONSTANT)
    Q_PROPERTY(qreal smallFont MEMBER smallFont_ CONSTANT)
    // Thread stepping: chevrons of 9 points in 20 x 24 frames, 1 apart.
    Q_PROPERTY(qreal chevronSize MEMBER chevronSize_ CONSTANT)
    Q_PROPERTY(qreal chevronWidth MEMBER chevronWidth_ CONSTANT)
    Q_PROPERTY(qreal chevronHeight MEMBER chevronHeight_ CONSTANT)
    Q_PROPERTY(qreal stepperSpacing MEMBER stepperSpacing_ CONSTANT)
    // The content: 14 at the sides, 12 above and below, 6 between a thread's rows; placeholder
    // and question 12, badges 11, the question symbol 5 before its text, dividers 4 below a row.
    Q_PROPERTY(qreal contentPaddingH MEMBER contentPaddingH_ CONSTANT)
    Q_PROPERTY(qreal contentPaddingV MEMBER contentPaddingV_ CONSTANT)
    Q_PROPERTY(qreal threadSpacing MEMBER threadSpacing_ CONSTANT)
    Q_PROPERTY(qreal bodyFont MEMBER bodyFont_ CONSTANT)
    Q_PROPERTY(qreal badgeFont MEMBER badgeFont_ CONSTANT)
    Q_PROPERTY(qreal questionSpacing MEMBER questionSpacing_ CONSTANT)
    Q_PROPERTY(qreal badgeSpacing MEMBER badgeSpacing_ CONSTANT)
    Q_PROPERTY(qreal rowGap MEMBER rowGap_ CONSTANT)
    // The follow-up block: 12 at the sides, 9 above and below, 7 between its rows; chips 6 apart,
    // a clear 12 after the last, an 18-point fade; the field 28 high, 10 inside, 12.5 text; the
    // send circle 26 with an 11-point arrow.
    Q_PROPERTY(qreal followUpSpacing MEMBER followUpSpacing_ CONSTANT)
    Q_PROPERTY(qreal chipSpacing MEMBER chipSpacing_ CONSTANT)
    Q_PROPERTY(qreal chipTrailing MEMBER chipTrailing_ CONSTANT)
    Q_PROPERTY(qreal fadeWidth MEMBER fadeWidth_ CONSTANT)
    Q_PROPERTY(qreal fieldHeight MEMBER fieldHeight_ CONSTANT)
    Q_PROPERTY(qreal fieldPadding MEMBER fieldPadding_ CONSTANT)
    Q_PROPERTY(qreal fieldFont MEMBER fieldFont_ CONSTANT)
    Q_PROPERTY(qreal sendSize MEMBER sendSize_ CONSTANT)
    Q_PROPERTY(qreal sendSymbol MEMBER sendSymbol_ CONSTANT)
    // A disabled control's opacity: 0.45 for Answer and the chips, 0.35 for copy.
    Q_PROPERTY(qreal dimmed MEMBER dimmed_ CONSTANT)
    Q_PROPERTY(qreal copyDimmed MEMBER copyDimmed_ CONSTANT)

public:
    using QObject::QObject;

private:
    qreal headerPaddingH_ = 12;
    qreal headerPaddingV_ = 9;
    qreal headerSpacing_ = 6;
    qreal headerMinimumGap_ = 4;
    qreal titleFont_ = 13;
    qreal smallFont_ = 10.5;
    qreal chevronSize_ = 9;
    qreal chevronWidth_ = 20;
    qreal chevronHeight_ = 24;
    qreal stepperSpacing_ = 1;
    qreal contentPaddingH_ = 14;
    qreal contentPaddingV_ = 12;
    qreal threadSpacing_ = 6;
    qreal bodyFont_ = 12;
    qreal badgeFont_ = 11;
    qreal questionSpacing_ = 5;
    qreal badgeSpacing_ = 4;
    qreal rowGap_ = 4;
    qreal followUpSpacing_ = 7;
    qreal chipSpacing_ = 6;
    qreal chipTrailing_ = 12;
    qreal fadeWidth_ = 18;
    qreal fieldHeight_ = 28;
    qreal fieldPadding_ = 10;
    qreal fieldFont_ = 12.5;
    qreal sendSize_ = 26;
    qreal sendSymbol_ = 11;
    qreal dimmed_ = 0.45;
    qreal copyDimmed_ = 0.35;
};

}  // namespace korvane
