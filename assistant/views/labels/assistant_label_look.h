#pragma once

// AssistantLabelLook: the fixed measures of the label views, for QML: the label picker card (its
// width, corner, shadow, paddings, rows and fonts), the colour swatch row and the filter row's
// chips. Colours come from ThemeColours. One instance per engine; constants only. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace korvane {

class AssistantLabelLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The picker card: 258 points wide, corner 12, a shadow blurred 12 and dropped 6.
    Q_PROPERTY(qreal pickerWidth MEMBER pickerWidth_ CONSTANT)
    Q_PROPERTY(qreal pickerRadius MEMBER pickerRadius_ CONSTANT)
    Q_PROPERTY(qreal pickerShadowRadius MEMBER pickerShadowRadius_ CONSTANT)
    Q_PROPERTY(qreal pickerShadowY MEMBER pickerShadowY_ CONSTANT)
    // Its sections: 10 points at the sides, 7 above and below the header and the field, 4 around
    // the colour row, 6 around the notes, 8 around the hint.
    Q_PROPERTY(qreal sectionPadding MEMBER sectionPadding_ CONSTANT)
    Q_PROPERTY(qreal headerPadding MEMBER headerPadding_ CONSTANT)
    Q_PROPERTY(qreal colourRowPadding MEMBER colourRowPadding_ CONSTANT)
    Q_PROPERTY(qreal notePadding MEMBER notePadding_ CONSTANT)
    Q_PROPERTY(qreal hintPadding MEMBER hintPadding_ CONSTANT)
    Q_PROPERTY(qreal headerSpacing MEMBER headerSpacing_ CONSTANT)
    Q_PROPERTY(qreal titleSpacing MEMBER titleSpacing_ CONSTANT)
    Q_PROPERTY(qreal closeSize MEMBER closeSize_ CONSTANT)
    // Fonts: title 12, subtitle and notes 10.5, field and rows 12.5, hint 11.
    Q_PROPERTY(qreal titleFont MEMBER titleFont_ CONSTANT)
    Q_PROPERTY(qreal smallFont MEMBER smallFont_ CONSTANT)
    Q_PROPERTY(qreal fieldFont MEMBER fieldFont_ CONSTANT)
    Q_PROPERTY(qreal hintFont MEMBER hintFont_ CONSTANT)
    // The list: rows 28 points high, 2 apart, padded 6, corner 7, 8 inside and between items.
    Q_PROPERTY(qreal rowHeight MEMBER rowHeight_ CONSTANT)
    Q_PROPERTY(qreal rowSpacing MEMBER rowSpacing_ CONSTANT)
    Q_PROPERTY(qreal listPadding MEMBER listPadding_ CONSTANT)
    Q_PROPERTY(qreal rowRadius MEMBER rowRadius_ CONSTANT)
    Q_PROPERTY(qreal rowPadding MEMBER rowPadding_ CONSTANT)
    Q_PROPERTY(qreal dotSize MEMBER dotSize_ CONSTANT)
    // The swatch row: 5 points between swatches, 3 above and below, a ring 2.5 outside.
    Q_PROPERTY(qreal swatchSize MEMBER swatchSize_ CONSTANT)
    Q_PROPERTY(qreal swatchSpacing MEMBER swatchSpacing_ CONSTANT)
    Q_PROPERTY(qreal swatchPadding MEMBER swatchPadding_ CONSTANT)
    Q_PROPERTY(qreal swatchRingOutset MEMBER swatchRingOutset_ CONSTANT)
    // Filter chips: 20 points high, 6 at the sides, 3 between items, a 6-point dot, 10-point
    // semibold text, rows 4 apart, their changes over 140 milliseconds.
    Q_PROPERTY(qreal chipHeight MEMBER chipHeight_ CONSTANT)
    Q_PROPERTY(qreal chipPadding MEMBER chipPadding_ CONSTANT)
    Q_PROPERTY(qreal chipSpacing MEMBER chipSpacing_ CONSTANT)
    Q_PROPERTY(qreal chipDot MEMBER chipDot_ CONSTANT)
    Q_PROPERTY(qreal chipFont MEMBER chipFont_ CONSTANT)
    Q_PROPERTY(qreal chipSymbolWidth MEMBER chipSymbolWidth_ CONSTANT)
    Q_PROPERTY(qreal chipRowSpacing MEMBER chipRowSpacing_ CONSTANT)
    Q_PROPERTY(int chipRowsAnimation MEMBER chipRowsAnimation_ CONSTANT)

public:
    using QObject::QObject;

private:
    qreal pickerWidth_ = 258;
    qreal pickerRadius_ = 12;
    qreal pickerShadowRadius_ = 12;
    qreal pickerShadowY_ = 6;
    qreal sectionPadding_ = 10;
    qreal headerPadding_ = 7;
    qreal colourRowPadding_ = 4;
    qreal notePadding_ = 6;
    qreal hintPadding_ = 8;
    qreal headerSpacing_ = 6;
    qreal titleSpacing_ = 1;
    qreal closeSize_ = 18;
    qreal titleFont_ = 12;
    qreal smallFont_ = 10.5;
    qreal fieldFont_ = 12.5;
    qreal hintFont_ = 11;
    qreal rowHeight_ = 28;
    qreal rowSpacing_ = 2;
    qreal listPadding_ = 6;
    qreal rowRadius_ = 7;
    qreal rowPadding_ = 8;
    qreal dotSize_ = 8;
    qreal swatchSize_ = 14;
    qreal swatchSpacing_ = 5;
    qreal swatchPadding_ = 3;
    qreal swatchRingOutset_ = 2.5;
    qreal chipHeight_ = 20;
    qreal chipPadding_ = 6;
    qreal chipSpacing_ = 3;
    qreal chipDot_ = 6;
    qreal chipFont_ = 10;
    qreal chipSymbolWidth_ = 8;
    qreal chipRowSpacing_ = 4;
    int chipRowsAnimation_ = 140;
};

}  // namespace korvane
