#pragma once

// MandarinPinyinNormalizer: one pinyin syllable, written with tone marks ("zhōng", as the pinyin
// dictionary stores readings) or with a trailing tone digit ("zhong1", as the custom lexicon
// accepts them), read into a Syllable: its letters without tone ("v" for "ü"), the tone (1 to 4,
// 5 for neutral) and whether an "er" has been merged into it. Pure functions; any thread.

#include <optional>
#include <string>
#include <string_view>

namespace korvane::speech {

namespace MandarinPinyinNormalizer {

struct Syllable {
    std::string base;
    int tone = 5;
    bool erhua = false;

    bool operator==(const Syllable&) const = default;
};

// Never fails and does not validate the letters; the last tone mark wins, none gives tone 5.
Syllable parseToneMarked(std::string_view syllable);
// Letters a to z (or ü) followed by one digit 1 to 5; anything else gives none.
std::optional<Syllable> parseNumbered(std::string_view syllable);

}  // namespace MandarinPinyinNormalizer

}  // namespace korvane::speech
