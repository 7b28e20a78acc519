#include "assistant/sessions/search/assistant_search_match.h"

namespace korvane {
namespace {

constexpr SearchOptions kSearchOptions{
    .caseInsensitive = true, .diacriticInsensitive = true, .widthInsensitive = true};

}  // namespace

SearchPattern searchPattern(std::string_view term) {
    return SearchPattern(term, kSearchOptions);
}

std::optional<TextRange> findSearchTerm(std::string_view text, std::string_view term) {
    return findText(text, term, kSearchOptions);
}

std::vector<TextRange> searchMatchRanges(std::string_view text, std::string_view term) {
    // Each search starts where the previous match ended. A term that folds to nothing (a lone
    // accent) finds nothing, so there is no empty match to step over.
    return findAllText(text, term, kSearchOptions, kSearchMatchLimit);
}

}  // namespace korvane
