#pragma once

// How legible text of one colour is on another: the WCAG contrast level of their ratio, the
// ratio's short text and the verdict the Colours page's contrast chips show and read out. Also the
// ink (black or white at their island opacities) for text and marks laid on a colour. Main
// thread (the texts follow the program's format locale and the interface language).

#include <QColor>
#include <QString>

#include "tools/color_picker/color_value.h"

namespace korvane {

enum class ContrastLevel { aaa, aa, largeTextOnly, tooLow };

ContrastLevel contrastLevel(double ratio);
// The ratio rounded down to one decimal: "4.5", "1.0" below 10, the whole number from 10 on.
QString contrastRatioText(double ratio);
// The ratio text, ":1" and the level's phrase ("4.5:1 — passes WCAG AA").
QString contrastVerdict(ContrastLevel level, double ratio);

// The colour that paints a picked colour: its 8-bit sRGB colour inside sRGB, else its Display P3
// components clamped.
QColor swatchColor(const ColorValue& color);
// Black at 82 % or white at 96 %, whichever contrasts more with the colour (black on a tie).
QColor inkOn(const ColorValue& color);

}  // namespace korvane
