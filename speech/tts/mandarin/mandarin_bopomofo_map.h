#pragma once

// MandarinBopomofoMap: a pinyin syllable written in the symbols of Kokoro's Chinese vocabulary:
// the bopomofo letter of its initial, its final as a bopomofo letter or the Chinese character
// the vocabulary uses for a compound final (中 for "ong", 十 for the apical vowel after zh, ch,
// sh, r), the erhua letter ㄦ when r-coloured, and the tone digit. The y- and w- spellings and
// the contracted finals (ui, un, iu) are written out first. Also the punctuation the pipeline
// passes through unchanged. Pure functions over tables built once; any thread.

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace korvane::speech::MandarinBopomofoMap {

// None when the base cannot be written ("ng", "hm", upper-case letters, an empty base).
std::optional<std::string> encode(std::string_view base, int tone, bool erhua);

// ; : , . ! ? / — … " ( ) “ ” and the space.
const std::set<std::string, std::less<>>& punctuation();

}  // namespace korvane::speech::MandarinBopomofoMap
