#pragma once

// EnglishTextNormalizer: English text with its numbers written out as words, before a
// grapheme-to-phoneme stage reads it. Seven passes run in a fixed order, each over the output of
// the one before: clock times with am or pm ("3:45pm" -> "three forty five p m"), decades ("the
// 1980s" -> "the nineteen eighties"), decimals ("3.14" -> "three point one four"), ordinals
// ("21st" -> "twenty first"), numbers with leading zeros ("007" -> "zero zero seven"), four-digit
// years from 1000 to 2099 ("in 1999" -> "in nineteen ninety nine") and any other number ("42" ->
// "forty two"). A number glued to letters or written with separators ("A4", "4G", "1,000",
// "1.2.3", "10:30") stays as it is, and so does one that no reading can handle (one beyond the
// signed 64-bit range). Hyphens of the readings become blanks.
//
// Also the two word checks the phonemizers use to read a word letter by letter. Pure functions
// over patterns made once; any thread.

#include <set>
#include <string>
#include <string_view>

namespace korvane::speech::EnglishTextNormalizer {

std::string normalize(std::string_view text);

// 2 to 5 characters, each an upper-case ASCII letter: NASA, FBI, US; not A, ABCDEF, Ok, ÉTÉ, AI1.
bool isAcronym(std::string_view word);

// "AI" and "US": words the phonemizers spell letter by letter before any lexicon entry.
const std::set<std::string, std::less<>>& spelledAcronyms();

}  // namespace korvane::speech::EnglishTextNormalizer
