#pragma once

// The word, letter and punctuation tables of the Spanish front end, built once on first use and
// read-only after. Members are whole characters (grapheme clusters) or words.

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace korvane::speech::SpanishG2P::tables {

using TextSet = std::set<std::string, std::less<>>;

const TextSet& unstressedWords();
const TextSet& secondaryStressWords();
const TextSet& pausePunctuation();
const TextSet& closingPunctuation();
const TextSet& openingPunctuation();
// a e i o u á é í ó ú ü
const TextSet& vowelLetters();
// a to z, á é í ó ú ü ñ
const TextSet& spanishLetters();
// The Spanish name of each of the 27 letters.
const std::map<std::string, std::string, std::less<>>& letterNames();

}  // namespace korvane::speech::SpanishG2P::tables
