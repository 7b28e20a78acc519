#pragma once

// Unicode text helpers over ICU for text a person wrote or reads: white space and line breaks,
// case without a locale, and user-perceived characters (grapheme clusters). UTF-8 in and out;
// bytes that are not valid UTF-8 count as U+FFFD. For machine-readable ASCII texts see
// ascii_text.h; for normalisation and case folding see text_normalize.h. Pure functions, safe
// from any thread.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// True for the white-space and line-break characters (the Unicode White_Space property: space
// separators, tab, line feed, vertical tab, form feed, carriage return, U+0085, U+2028, U+2029).
bool isWhitespaceOrNewline(char32_t character);

// `text` without white space and line breaks at either end.
std::string trimmedWhitespace(std::string_view text);

// The pieces of `text` between white space and line breaks, joined by single spaces: none at
// either end, none doubled.
std::string collapsedWhitespace(std::string_view text);

// Upper case without a locale ("ß" becomes "SS").
std::string upperCased(std::string_view text);

// Lower case without a locale; not folding ("ß" stays "ß", "İ" becomes "i" + U+0307).
std::string lowerCased(std::string_view text);

// The first letter of every word upper-cased and the rest lower-cased, without a locale.
std::string capitalized(std::string_view text);

// The user-perceived characters (grapheme clusters) of `text`, in order; each code point alone
// should ICU have no break rules.
std::vector<std::string> graphemeClusters(std::string_view text);

// The first `count` user-perceived characters (grapheme clusters) of `text`.
std::string prefixOfCharacters(std::string_view text, std::size_t count);

// Whether the first letter of `text` belongs to a right-to-left script (Hebrew, Arabic and the
// like), which sets the text's reading direction; false for a text without letters.
bool isRightToLeftText(std::string_view text);

}  // namespace korvane
