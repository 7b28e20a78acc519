#pragma once

// Whether the colour emoji font (Noto Color Emoji) draws a text as one emoji: the text laid out
// in that font at 20 points gives exactly one glyph run of one glyph, and the run's font is the
// colour emoji font. A text drawn with a fallback font, or as several glyphs, is not, and nothing
// is where the font is not installed (or no font is). Needs a QGuiApplication; any thread (Qt's
// text layout is reentrant).

#include <QString>
#include <string>

namespace korvane::ui {

bool rendersAsEmoji(const std::string& text);

// The text to draw for an emoji. Qt's shaper splits a joined sequence (parts tied by U+200D) at
// the emoji presentation selectors U+FE0F inside it, so heart on fire or a couple would draw as
// their parts; the colour font's joined glyphs are found without them, so a joined sequence is
// drawn without its selectors. Any other text is drawn as it is; what is inserted or copied keeps
// the selectors.
QString emojiDrawnText(const std::string& emoji);

}  // namespace korvane::ui
