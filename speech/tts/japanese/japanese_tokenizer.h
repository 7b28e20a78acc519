#pragma once

// JapaneseTokenizer: Japanese text split into dictionary words with their readings. A lattice of
// word candidates is built over the text's UTF-8 bytes (the system dictionary's words starting at
// each character, and unknown words grouped by character category where no word starts or the
// category asks for them) and the cheapest path by word and connection costs wins (Viterbi, 64-bit
// sums; the earlier candidate wins ties). Whitespace makes no word: the words around it join as if
// adjacent. Text no path crosses gives no words. Immutable over its shared dictionary; any thread.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::speech {

class JapaneseMecabDictionary;

class JapaneseTokenizer {
public:
    struct Word {
        std::string surface;
        // Feature fields 1 and 2 of a dictionary word (empty for unknown words).
        std::string pron;
        std::string kana;
        // The default character category of the word's first character.
        std::int64_t charType = 0;
        bool isUnknown = false;
        bool operator==(const Word&) const = default;
    };

    explicit JapaneseTokenizer(std::shared_ptr<const JapaneseMecabDictionary> dictionary);

    std::vector<Word> tokenize(std::string_view text) const;

    const JapaneseMecabDictionary& dictionary() const { return *dictionary_; }

private:
    std::shared_ptr<const JapaneseMecabDictionary> dictionary_;
};

}  // namespace korvane::speech
