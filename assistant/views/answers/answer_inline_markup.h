#pragma once

// The rich text (Qt Quick's Text.RichText) that shows a block of an answer with its inline
// markup. Models write Markdown, and now and then an HTML tag of emphasis; both are shown the way
// they are meant instead of as their marks:
// - **bold**, __bold__, <b>…</b> and <strong>…</strong> in bold;
// - *italic*, _italic_ (not inside a word), <i>…</i> and <em>…</em> in italics;
// - `code` and <code>…</code> in the monospaced family;
// - ~~struck~~ struck through;
// - <br> and line feeds as line breaks; runs of spaces as written.
// A mark only counts with its partner: an unmatched "**" or "<b>" stays as written. Every other
// character of the answer is escaped, so that the only tags the view reads are the ones written
// here; an answer cannot make the view load a picture, follow a link, lay out a table or change
// its font. Pure; any thread.

#include <string>
#include <string_view>

namespace korvane {

// `monospaceFamily` is the family code is drawn in (ThemeType.monospaceFamily).
std::string answerRichText(std::string_view text, std::string_view monospaceFamily);
// The same with the matches of `highlightTerm` in the shown characters (markup marks not
// counted, at most 48) wrapped in `markOpening` and "</span>"; an empty term marks nothing.
std::string answerRichText(std::string_view text, std::string_view monospaceFamily,
                           std::string_view highlightTerm, std::string_view markOpening);

}  // namespace korvane
