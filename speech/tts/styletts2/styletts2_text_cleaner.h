#pragma once

// StyleTTS2TextCleaner: phoneme text to the token ids the StyleTTS2 text encoder and BERT models
// take, by a fixed table of 177 symbols (the order is the models' interface): 0 the pad "$", 1 to
// 16 the punctuation marks (16 the space), 17 to 42 "A" to "Z", 43 to 68 "a" to "z", 69 to 176 the
// IPA letters and marks. A symbol is one user-perceived character: the apostrophe followed by
// U+0329 is one symbol (174), the lone apostrophe another (175). A character outside the table is
// skipped whole, combining marks included. The table is built once; any thread.

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace korvane::speech::StyleTTS2TextCleaner {

inline constexpr std::string_view pad = "$";

// The symbols in id order.
const std::vector<std::string>& symbols();
// Symbol -> id (were a symbol to occur twice, its later id would win).
const std::unordered_map<std::string, std::int32_t>& symbolToId();
// Every symbol: the phoneme symbols a lexicon may keep.
const std::set<std::string, std::less<>>& symbolSet();
inline constexpr std::size_t symbolCount = 177;

// The ids of the characters of `text` that are symbols, after a leading pad id 0 when `addPad`.
std::vector<std::int32_t> encode(std::string_view text, bool addPad);

// The sixteen punctuation marks, in id order (the space last).
const std::vector<std::string>& punctuation();

}  // namespace korvane::speech::StyleTTS2TextCleaner
