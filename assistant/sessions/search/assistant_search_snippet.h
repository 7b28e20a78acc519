#pragma once

// AssistantSearchSnippet: where in a saved session a search term was found, shown under the
// session's row when the row's own texts (title, summary, labels, calendar meeting) do not show
// it: the first transcript line, then answer, then template or scenario title that holds the term,
// as a one-line excerpt cut around the first match. Plain value, any thread.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

struct AssistantSessionRecord;

struct AssistantSearchSnippet {
    enum class Source {
        transcript,  // a transcript line
        answer,      // a saved answer: its question, origin or text
        templateName,  // the session's template name, or its scenario's title
    };

    // The excerpt's budget and how much of it may come before the match, in user-perceived
    // characters.
    static constexpr std::size_t kLength = 130;
    static constexpr std::size_t kLead = 28;
    // Only this many characters of a text are looked at.
    static constexpr std::size_t kTextLimit = 8000;

    Source source = Source::transcript;
    std::string text;  // cut, with its ellipses

    // The snippet for a session that matches `term` somewhere its row does not show; none for an
    // empty term, a hit in the row's own texts, or a session whose only hits give no excerpt (the
    // text of a screenshot line).
    static std::optional<AssistantSearchSnippet> find(const AssistantSessionRecord& record,
                                                      std::string_view term);

    // `text` with its white space collapsed to single spaces, cut to about `length` characters
    // around the first match of `term`: at most `lead` characters before it, starting after a
    // space and ending before one where there is one, with "…" on each side that was cut. None
    // for an empty term or when the term is not within the text's first 8,000 characters.
    static std::optional<std::string> excerpt(std::string_view text, std::string_view term,
                                               std::size_t length, std::size_t lead);

    bool operator==(const AssistantSearchSnippet&) const = default;
};

}  // namespace korvane
