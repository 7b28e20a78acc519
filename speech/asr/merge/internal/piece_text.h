#pragma once

// Character tests on vocabulary pieces and word texts for the chunk merge and the seam repairs.
// "Punctuation" and "symbol" are the Unicode general categories P* and S*; texts are UTF-8 and
// bytes that are not UTF-8 count as neither. Pure functions, safe from any thread.

#include <string>
#include <string_view>

namespace korvane::speech::internal {

// The piece begins with U+2581 or a space (it opens a new word).
bool hasWordStartMarker(std::string_view piece);
// The piece without that first U+2581 or space.
std::string_view dropWordStartMarker(std::string_view piece);
// At least one character that is neither punctuation nor a symbol; false for "".
bool hasWordContent(std::string_view text);
// The text with leading and trailing punctuation and white space removed.
std::string trimPunctuationAndWhitespace(std::string_view text);
// The first character is alphabetic.
bool startsWithLetter(std::string_view text);

}  // namespace korvane::speech::internal
