#pragma once

// BKTree: the user's vocabulary terms indexed for edit-distance search, so that the rescorer can
// ask for the terms whose lower-cased text lies within a few edits of a recognised word without
// comparing it with every term. Distances count user-perceived characters (canonically
// equivalent ones are equal). Built once from a term list; immutable afterwards, so copies may
// be read from any thread.
//
// The name is the rescorer's; the index is flat. A Burkhard-Keller tree prunes by the triangle
// inequality, which at the radii the rescorer asks (3 or 4 edits of names 6 to 12 characters
// long) cuts almost no subtree, so its walk compared nearly every term. Here the terms are grouped
// by length and each carries its letter counts: a search reads only the lengths within the bound,
// passes over every term whose letter counts alone put it too far, and computes the distance of
// the few left bit-parallel.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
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

    // Every stored term within `maxDistance` edits of the lower-cased query, in the order of the
    // terms the index was built from; none for a negative bound.
    std::vector<SearchResult> search(std::string_view query, std::int64_t maxDistance) const;

    bool isEmpty() const { return termCount_ == 0; }
    // The number of terms the index was built from, duplicates included.
    std::size_t termCount() const { return termCount_; }

    // Characters fall into this many letter-count buckets.
    static constexpr std::size_t kCountBuckets = 32;
    using LetterCounts = std::array<std::uint8_t, kCountBuckets>;

private:
    class CharacterKeys;
    struct Index;
    std::shared_ptr<const Index> index_;
    std::size_t termCount_ = 0;
};

}  // namespace korvane::speech
