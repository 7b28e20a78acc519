#pragma once

// EmojiSearch: finding emoji by their names and keywords in every language the catalogue was
// loaded with, and by the emoji itself when one is pasted. Each catalogue emoji has an Entry of
// folded terms (case, accents and width ignored): its name in the first language that names it
// (the primary term, weight 10), that language's keywords (7), and the names (6) and keywords (4)
// of the other languages. A query is cut into words at white space, with underscores counting as
// spaces and colons around it ignored; every word must match some term of an emoji for it to be
// found. A word scores by how it matches a term (the whole term 12, a whole word of it 8, the
// start of a word 6, and, for words of three characters or more or of Chinese, Japanese or
// Korean, anywhere inside 3) times the term's weight, plus 5 where the primary term matched less
// well than the best; a query equal to the name, or of several words that begin it, earns more.
// Ties go to the emoji used more, then to the shorter name, then to catalogue order. Pure; any
// thread.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/emoji/emoji.h"

namespace korvane {

// One language's words for an emoji, as its words file holds them.
struct EmojiWords {
    std::string name;
    std::vector<std::string> keywords;
    friend bool operator==(const EmojiWords&, const EmojiWords&) = default;
};

struct EmojiSearch {
    struct Entry {
        struct Term {
            std::string text;  // folded
            std::vector<std::string> words;
            int weight = 0;
            friend bool operator==(const Term&, const Term&) = default;
        };

        std::string name;                // the display name, unfolded
        std::size_t nameCharacters = 0;  // its user-perceived characters, which break ties
        std::vector<Term> terms;

        Entry() = default;
        // `words` in the catalogue's language order, only the languages that name the emoji.
        Entry(std::string name, const std::vector<EmojiWords>& words);
    };

    // A folded text's words: split at every character that is neither a letter, a number nor
    // "+".
    static std::vector<std::string> termWords(std::string_view folded);
    // The query's folded words; none when it has no word (so there is no search).
    static std::optional<std::vector<std::string>> queryWords(std::string_view query);
    // The matching emoji, best first, all of them; `scores` are the decayed usage scores by base
    // character. `emoji` and `entries` have equal lengths.
    static std::vector<Emoji> results(std::string_view query, const std::vector<Emoji>& emoji,
                                      const std::vector<Entry>& entries,
                                      const std::map<std::string, double>& scores);
};

// Folds a text as the search compares it: case, accents and width ignored, no locale.
std::string emojiSearchFolded(std::string_view text);

}  // namespace korvane
