#pragma once

// The text steps of the Japanese front end (JapaneseCutlet): text normalised (small katakana
// widened, "〜5" read as "から5", NFKC) with its digit runs written out as kana readings, split
// into words by the tokenizer, neighbouring words of one category grouped when together they
// spell a word of the word list, each word or group turned into phonemes by the kana rules, and
// the pieces joined with single spaces (none inside quotes before closing marks, none around the
// glottal stop). Pure functions over tables built once; any thread.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "speech/tts/japanese/japanese_kana_rules.h"

namespace korvane::speech {
class JapaneseTokenizer;
}

namespace korvane::speech::JapaneseCutlet {

struct Token {
    std::string surface;
    bool space = false;
};

using WordList = std::set<std::string, std::less<>>;

// The whole conversion; empty when nothing comes out.
std::string phonemes(std::string_view text, const JapaneseTokenizer& tokenizer,
                     const WordList& dictionaryWords);
std::string normalize(std::string_view text);
// A run of ASCII digits as kana ("1234" -> "せんにひゃくさんじゅうよん"); more than nine digits
// are read one by one.
std::string readNumber(std::string_view digits);
std::vector<Token> join(const std::vector<Word>& words, const WordList& dictionaryWords);
std::string fixGlottalStopSpacing(std::string_view text);
// Half-width katakana widened (a letter and its voicing mark become one letter); "～" before a
// digit becomes "〜".
std::string normalizeHalfWidthKatakana(std::string_view text);
std::string toHiragana(std::string_view text);

}  // namespace korvane::speech::JapaneseCutlet
