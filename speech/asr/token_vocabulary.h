#pragma once

// TokenVocabulary: token id to vocabulary piece, as a recogniser loads it from its vocabulary
// file (vocabulary_json.h). Pieces are UTF-8; U+2581 opens a word.

#include <cstdint>
#include <map>
#include <string>

namespace korvane::speech {

using TokenVocabulary = std::map<std::int64_t, std::string>;

}  // namespace korvane::speech
