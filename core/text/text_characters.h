#pragma once

// Characters of UTF-8 text as a user sees them: counting user-perceived characters (grapheme
// clusters), trimming by a class of characters, and leaving control characters out. Case mapping
// is in unicode_text.h. Bytes that are not valid UTF-8 count as U+FFFD. Pure functions, safe from
// any thread.

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// The number of user-perceived characters: "e" + U+0301 and a family emoji of seven code points
// each count as one.
std::size_t characterCount(std::string_view text);

// The byte offsets where user-perceived characters begin, followed by the text's size: "ab" gives
// 0, 1, 2; an empty text gives 0. With a limit, only the first `limit` characters are looked at:
// the last offset is where they end ("abc" with limit 2 gives 0, 1, 2), so a long text costs no
// more than its first characters.
std::vector<std::size_t> characterBoundaries(
    std::string_view text, std::size_t limit = std::numeric_limits<std::size_t>::max());

// Classes of characters that texts are trimmed by.
enum class CharacterClass {
    // Space separators (Unicode category Zs) and the tab: the blanks inside a line.
    Blanks,
    // Separators (Unicode category Z) and the line breaks U+000A to U+000D and U+0085.
    SpacesAndLineBreaks,
    // The Unicode White_Space property: blanks, tabs and line breaks alike.
    WhiteSpace,
    // Punctuation (Unicode category P).
    Punctuation,
    // Control and format characters (Unicode categories Cc and Cf): the C0 and C1 controls, the
    // zero-width joiner, the bidirectional marks, the byte-order mark.
    Controls,
};

bool isInClass(char32_t character, CharacterClass characterClass);

// Whether any code point of `text` is of `characterClass` (an invalid byte reads as U+FFFD).
bool containsCharacterOf(std::string_view text, CharacterClass characterClass);

// The code point that starts at byte `offset` of `text` (U+FFFD for invalid bytes and past the
// end).
char32_t codePointAt(std::string_view text, std::size_t offset);

// `text` as a line a person typed or pasted: each control character that is white space (tab and
// the line breaks U+000A to U+000D and U+0085) a space, and every other control character (Unicode
// category Cc: NUL, BEL, ESC, DEL, the C1 controls) left out; format characters such as the
// zero-width joiner stay, and so do invalid bytes. "Pay rent\0 tomorrow" reads "Pay rent
// tomorrow", "Call\nAnn" "Call Ann".
std::string withoutControlCharacters(std::string_view text);

// `text` without the characters of `characterClass` at either end.
std::string trimmed(std::string_view text, CharacterClass characterClass);

// `text` without the code points for which `strip` holds at either end; an invalid byte reads as
// U+FFFD. For trimming by a set of characters that no class names (quotes, markdown marks).
std::string_view trimmedWhere(std::string_view text, bool (*strip)(char32_t));

}  // namespace korvane
