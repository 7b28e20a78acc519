#pragma once

// normalizedLexiconKey: the key a word is looked up under in an English pronunciation lexicon:
// the word lower-cased (without a locale), keeping only letters (general categories L and M),
// decimal digits (Nd) and the apostrophe "'"; "Rock-'n'-Roll!" is "rock'n'roll", "--" is empty.
// Pure; any thread.

#include <string>
#include <string_view>

namespace korvane::speech {

std::string normalizedLexiconKey(std::string_view word);

}  // namespace korvane::speech
