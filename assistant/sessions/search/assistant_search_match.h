#pragma once

// How a search of saved sessions compares texts: a term is found in a text when the text holds it
// case-, diacritic- and width-insensitively ("CAFE" finds "café" and "ｃａｆｅ"), with no other
// normalization (the text is not trimmed; white space must match as typed). Ranges are byte ranges
// of the UTF-8 text. Pure functions, any thread.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "core/text/text_range.h"
#include "core/text/text_search.h"

namespace korvane {

// The most matches marked in one shown text.
inline constexpr std::size_t kSearchMatchLimit = 48;

// The term folded once, for looking in many texts.
SearchPattern searchPattern(std::string_view term);

// The first occurrence of `term` in `text`; none for an empty text or term.
std::optional<TextRange> findSearchTerm(std::string_view text, std::string_view term);

inline bool isSearchTermFound(std::string_view text, std::string_view term) {
    return findSearchTerm(text, term).has_value();
}

// The first 48 occurrences of `term` in `text`, not overlapping, in text order; none for an empty
// text or term.
std::vector<TextRange> searchMatchRanges(std::string_view text, std::string_view term);

}  // namespace korvane
