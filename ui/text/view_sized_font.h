#pragma once

// The font a view draws for a text size in the views' units (points, one point per logical
// pixel, as the theme gives them). A font's pixel size is whole in Qt 6.4, and so is the size its
// glyphs and metrics are made at: QML sets a fractional font.pixelSize (the theme's 11.5) to the
// nearest whole size (12), and a fractional point size is rounded to whole pixels as well. C++
// that measures text for a view's layout takes its font from here, so that it measures what the
// view draws. Any thread that may use QFont.

class QFont;

namespace korvane::ui {

// `font` at the whole pixel size a view draws `size` at: the nearest one (half sizes upwards),
// at least 1. A size that is not a number counts as 1.
QFont viewSizedFont(QFont font, double size);

}  // namespace korvane::ui
