#pragma once

// BKTree: the user's vocabulary terms indexed by edit distance (a Burkhard-Keller tree), so that
// the rescorer can ask for the terms whose lower-cased text lies within a few edits of a
// recognised word without comparing it with every term. Distances count user-perceived characters
// (canonically equivalent ones are equal). Built once from a term list, whose first term is the
// root; immutable afterwards, so copies may be read from any thread.

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "speech/asr/custom_vocabulary_term.h"

namespace korvane::speech {

class BKTree {
public:
    struct SearchResult {
        CustomVocabularyTerm term;
        std::string normalizedText;
        std::int64_t distance = 0;
        bool operator==(const SearchResult&) const = default;
    };

    explicit BKTree(const std::vector<CustomVocabularyTerm>& terms);

    // Every stored term within `maxDistance` edits of the lower-cased query, in the order the
    // depth-first walk finds them (sort them when an order matters); none for a negative bound.
    std::vector<SearchResult> search(std::string_view query, std::int64_t maxDistance) const;

    bool isEmpty() const { return root_ == nullptr; }
    // The number of terms the tree was built from, duplicates included.
    std::size_t termCount() const { return termCount_; }

private:
    struct Node;
    struct CharacterKeys;
    std::shared_ptr<const Node> root_;
    std::shared_ptr<const CharacterKeys> keys_;
    std::size_t termCount_ = 0;
};

}  // namespace korvane::speech
