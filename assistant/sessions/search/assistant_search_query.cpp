#include "assistant/sessions/search/assistant_search_query.h"

#include "core/text/unicode_text.h"

namespace korvane {

AssistantSearchQuery::AssistantSearchQuery(std::string_view typed)
    : term(trimmedWhitespace(typed)) {}

const AssistantSearchQuery& AssistantSearchQuery::empty() {
    static const AssistantSearchQuery query;
    return query;
}

}  // namespace korvane
