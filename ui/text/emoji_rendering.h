#pragma once

// Whether the colour emoji font (Noto Color Emoji) draws a text as one emoji: the text laid out
// in that font at 20 points gives exactly one glyph run of one glyph, and the run's font is the
// colour emoji font. A text drawn with a fallback font, or as several glyphs, is not. Needs a
// QGuiApplication; any thread (Qt's text layout is reentrant).

#include <string>

namespace korvane::ui {

bool rendersAsEmoji(const std::string& text);

}  // namespace korvane::ui
