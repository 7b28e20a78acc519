#pragma once

// Finding text the way a user means it: a term in plain letters also finds the same word
// capitalised, written with accents, or in full-width letters, depending on the options. Ranges
// are byte ranges into the original UTF-8 haystack even where folding changes lengths ("ß" folds
// to "ss", "é" to "e", "Ａ" to "a"), so callers can highlight exactly what matched. A match never
// starts or ends inside a character and its combining marks. Bytes that are not valid UTF-8 count
// as U+FFFD. Pure functions, safe from any thread.

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/text_range.h"

namespace korvane {

struct SearchOptions {
    // Full Unicode case folding, the same in every locale ("STRASSE" finds "Straße").
    bool caseInsensitive = false;
    // Combining marks (Unicode category Mn) are ignored after canonical decomposition ("cafe" finds
    // "café" in either composed or decomposed form).
    bool diacriticInsensitive = false;
    // Full-width and half-width forms count as their ordinary forms ("abc" finds "ＡＢＣ").
    bool widthInsensitive = false;

    bool operator==(const SearchOptions&) const = default;
};

// The text as the options see it, composed (NFC): two texts whose folds are equal are equal under
// the options. Suited to building look-up keys; for finding use findText, which also respects
// character boundaries.
std::string foldForSearch(std::string_view text, SearchOptions options);

// A needle folded once, for finding it in many haystacks with the same results as findText and
// findAllText. A haystack of plain ASCII is searched without folding a copy of it.
class SearchPattern {
public:
    SearchPattern(std::string_view needle, SearchOptions options);

    // Whether the needle folds to nothing (an empty needle, or a lone accent under diacritic
    // folding): such a pattern finds nothing.
    bool isEmpty() const { return folded_.empty(); }
    std::optional<TextRange> find(std::string_view haystack) const;
    std::vector<TextRange> findAll(
        std::string_view haystack,
        std::size_t limit = std::numeric_limits<std::size_t>::max()) const;

private:
    std::vector<TextRange> findAllInAscii(std::string_view haystack, std::size_t limit) const;

    std::string folded_;  // decomposed (NFD) and folded as the options ask
    SearchOptions options_;
    bool foldedIsAscii_ = false;
};

// The first occurrence of `needle` in `haystack`. An empty needle (or one that folds to nothing)
// finds nothing.
std::optional<TextRange> findText(std::string_view haystack, std::string_view needle,
                                  SearchOptions options);

// Non-overlapping occurrences from the start, at most `limit` of them.
std::vector<TextRange> findAllText(std::string_view haystack, std::string_view needle,
                                   SearchOptions options,
                                   std::size_t limit = std::numeric_limits<std::size_t>::max());

bool containsText(std::string_view haystack, std::string_view needle, SearchOptions options);

// Orders two texts for sorting names by the rules of `locale` ("de", "sv_SE"; empty for the
// process's default locale), with runs of digits compared by value ("file2" before "file10").
// Negative, zero or positive, like strcmp.
int compareText(std::string_view a, std::string_view b, std::string_view locale = {});

}  // namespace korvane
