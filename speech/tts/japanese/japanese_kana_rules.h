#pragma once

// The kana rules of the Japanese front end (JapaneseCutlet): one word, given by its surface, its
// reading in hiragana and its character category, turned into Kokoro phoneme symbols. Plain ASCII
// surfaces pass through; symbols (category 3) go through the kana table character by character;
// readings (category 6) go letter by letter with the context rules: two-letter combinations, a
// letter before a small kana, the moraic nasal by the letter after it, the small tsu as a glottal
// stop, the long-vowel mark, repeat marks. Any other category says nothing. Pure functions over a
// table built once; any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvane::speech::JapaneseCutlet {

struct Word {
    std::string surface;
    std::string hira;
    std::int64_t charType = 0;
};

std::string wordPhonemes(const Word& word);
// One letter of a reading with its neighbours in the same reading.
std::string kanaPhonemes(std::optional<std::string_view> previous, std::string_view current,
                         std::optional<std::string_view> next);
// The kana table's entry for one or two characters.
std::optional<std::string_view> kanaTableEntry(std::string_view key);

}  // namespace korvane::speech::JapaneseCutlet
