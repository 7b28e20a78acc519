#pragma once

// AssistantSearchQuery: what the user typed into a search field of saved sessions, trimmed of
// white space and line breaks at both ends (inner white space stays as typed). A query with an
// empty term is inactive: it matches every session, gives no snippet and marks nothing; views that
// show answers outside a search pass AssistantSearchQuery::empty(). Plain value, any thread.

#include <string>
#include <string_view>

namespace korvane {

struct AssistantSearchQuery {
    AssistantSearchQuery() = default;
    // From the raw text of the search field.
    explicit AssistantSearchQuery(std::string_view typed);

    // The one shared inactive query, made on first use.
    static const AssistantSearchQuery& empty();

    std::string term;

    bool operator==(const AssistantSearchQuery&) const = default;
};

}  // namespace korvane
