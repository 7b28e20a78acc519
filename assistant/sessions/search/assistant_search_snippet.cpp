#include "assistant/sessions/search/assistant_search_snippet.h"

#include <algorithm>
#include <cstdint>

#include "assistant/sessions/assistant_session_record.h"
#include "assistant/sessions/search/assistant_search_match.h"
#include "core/text/text_characters.h"
#include "core/text/unicode_text.h"
#include "settings/assistant/assistant_scenario.h"

namespace korvane {
namespace {

constexpr std::string_view kEllipsis = "\u2026";

std::optional<std::string> excerptWith(const SearchPattern& pattern, std::string_view text,
                                       std::size_t length, std::size_t lead);

// The snippet's search: the term folded once for all the session's texts.
struct SnippetSearch {
    explicit SnippetSearch(std::string_view term)
        : pattern(searchPattern(term)),
          termMayHoldWhiteSpace(std::any_of(term.begin(), term.end(), [](char c) {
              const auto byte = static_cast<unsigned char>(c);
              return byte <= ' ' || byte >= 0x80;
          })) {}

    // The excerpt of a text that is there and not empty.
    std::optional<std::string> excerptOf(const std::string* text) const {
        if (!text || text->empty())
            return std::nullopt;
        // Collapsing white space changes no run of other characters, so a term without white
        // space that the whole text lacks cannot be found in the collapsed text either; most
        // texts are ruled out without cutting them into characters.
        if (!termMayHoldWhiteSpace && !pattern.find(*text))
            return std::nullopt;
        return excerptWith(pattern, *text, AssistantSearchSnippet::kLength,
                           AssistantSearchSnippet::kLead);
    }

    SearchPattern pattern;
    // Whether the term has a byte that may belong to white space: a space, a control character
    // or any byte of a non-ASCII character, to be safe.
    bool termMayHoldWhiteSpace;
};

std::optional<std::string> excerptWith(const SearchPattern& pattern, std::string_view text,
                                       std::size_t length, std::size_t lead) {
    if (pattern.isEmpty())
        return std::nullopt;
    // A character takes at least one byte, so a text no longer in bytes than the limit is within
    // it; only a longer one is counted out, and only as far as the limit.
    if (text.size() > AssistantSearchSnippet::kTextLimit)
        text = text.substr(0, characterBoundaries(text, AssistantSearchSnippet::kTextLimit).back());
    const std::string collapsed = collapsedWhitespace(text);
    const auto match = pattern.find(collapsed);
    if (!match)
        return std::nullopt;

    // Everything from here counts user-perceived characters: index i is the character that
    // starts at byte boundaries[i]; the last entry is the text's end.
    const std::vector<std::size_t> boundaries = characterBoundaries(collapsed);
    const std::size_t characters = boundaries.size() - 1;
    // A match inside a character (a part of a sequence of emoji) widens to the whole character.
    const std::size_t matchStart = static_cast<std::size_t>(
        std::upper_bound(boundaries.begin(), boundaries.end(), match->offset) - boundaries.begin() -
        1);
    const std::size_t matchEnd = static_cast<std::size_t>(
        std::lower_bound(boundaries.begin(), boundaries.end(), match->end()) - boundaries.begin());
    const auto isSpace = [&](std::size_t index) { return collapsed[boundaries[index]] == ' '; };

    std::size_t start = matchStart > lead ? matchStart - lead : 0;
    if (start > 0) {
        // Begin at a word: after the first space between the start and the match, if any.
        for (std::size_t index = start; index < matchStart; ++index) {
            if (isSpace(index)) {
                start = index + 1;
                break;
            }
        }
    }
    const std::size_t used = matchEnd - start;
    std::size_t end = std::min(characters, matchEnd + (length > used ? length - used : 0));
    if (end < characters) {
        // End at a word: on the last space after the match, if any.
        for (std::size_t index = end; index > matchEnd; --index) {
            if (isSpace(index - 1)) {
                end = index - 1;
                break;
            }
        }
    }

    std::string result;
    if (start > 0)
        result += kEllipsis;
    result.append(collapsed, boundaries[start], boundaries[end] - boundaries[start]);
    if (end < characters)
        result += kEllipsis;
    return result;
}

}  // namespace

std::optional<std::string> AssistantSearchSnippet::excerpt(std::string_view text,
                                                           std::string_view term,
                                                           std::size_t length, std::size_t lead) {
    if (term.empty())
        return std::nullopt;
    return excerptWith(searchPattern(term), text, length, lead);
}

std::optional<AssistantSearchSnippet> AssistantSearchSnippet::find(
    const AssistantSessionRecord& record, std::string_view term) {
    if (term.empty() || record.headerMatches(term))
        return std::nullopt;
    const SnippetSearch search(term);
    for (const AssistantSessionLine& line : record.lines) {
        if (line.kind == AssistantSessionLine::Kind::screenshot)
            continue;
        if (auto text = search.excerptOf(&line.text))
            return AssistantSearchSnippet{Source::transcript, std::move(*text)};
    }
    for (const AssistantSessionAnswer& answer : record.answers) {
        for (const std::string* field : {answer.question ? &*answer.question : nullptr,
                                         answer.origin ? &*answer.origin : nullptr, &answer.text}) {
            if (auto text = search.excerptOf(field))
                return AssistantSearchSnippet{Source::answer, std::move(*text)};
        }
    }
    const std::string templateText =
        record.templateName ? *record.templateName : assistantScenarioTitle(record.scenario);
    if (auto text = search.excerptOf(&templateText))
        return AssistantSearchSnippet{Source::templateName, std::move(*text)};
    return std::nullopt;
}

}  // namespace korvane
