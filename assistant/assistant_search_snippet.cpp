#include "assistant/assistant_search_snippet.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

#include "assistant/assistant_search_match.h"
#include "assistant/assistant_session_record.h"
#include "core/text_characters.h"
#include "core/unicode_text.h"
#include "settings/assistant_scenario.h"

namespace korvane {
namespace {

constexpr std::string_view kEllipsis = "\u2026";

// The text's pieces between white space (line breaks included), joined by single spaces.
std::string collapsedWhitespace(std::string_view text) {
    std::string collapsed;
    collapsed.reserve(text.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto size = static_cast<int32_t>(text.size());
    bool pendingSpace = false;
    for (int32_t offset = 0; offset < size;) {
        const int32_t start = offset;
        UChar32 character = 0;
        U8_NEXT_OR_FFFD(bytes, offset, size, character);
        if (isWhitespaceOrNewline(static_cast<char32_t>(character))) {
            pendingSpace = !collapsed.empty();
            continue;
        }
        if (pendingSpace)
            collapsed += ' ';
        pendingSpace = false;
        collapsed.append(text.substr(static_cast<std::size_t>(start),
                                     static_cast<std::size_t>(offset - start)));
    }
    return collapsed;
}

// The excerpt of a text that is there and not empty.
std::optional<std::string> excerptOf(const std::string* text, std::string_view term) {
    if (!text || text->empty())
        return std::nullopt;
    return AssistantSearchSnippet::excerpt(*text, term, AssistantSearchSnippet::kLength,
                                           AssistantSearchSnippet::kLead);
}

}  // namespace

std::optional<std::string> AssistantSearchSnippet::excerpt(std::string_view text,
                                                           std::string_view term,
                                                           std::size_t length, std::size_t lead) {
    if (term.empty())
        return std::nullopt;
    const std::size_t limited = characterBoundaries(text, kTextLimit).back();
    const std::string collapsed = collapsedWhitespace(text.substr(0, limited));
    const auto match = findSearchTerm(collapsed, term);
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

std::optional<AssistantSearchSnippet> AssistantSearchSnippet::find(
    const AssistantSessionRecord& record, std::string_view term) {
    if (term.empty() || record.headerMatches(term))
        return std::nullopt;
    for (const AssistantSessionLine& line : record.lines) {
        if (line.kind == AssistantSessionLine::Kind::screenshot || line.text.empty())
            continue;
        if (auto text = excerpt(line.text, term, kLength, kLead))
            return AssistantSearchSnippet{Source::transcript, std::move(*text)};
    }
    for (const AssistantSessionAnswer& answer : record.answers) {
        for (const std::string* field : {answer.question ? &*answer.question : nullptr,
                                         answer.origin ? &*answer.origin : nullptr, &answer.text}) {
            if (auto text = excerptOf(field, term))
                return AssistantSearchSnippet{Source::answer, std::move(*text)};
        }
    }
    const std::string templateText =
        record.templateName ? *record.templateName : assistantScenarioTitle(record.scenario);
    if (auto text = excerptOf(&templateText, term))
        return AssistantSearchSnippet{Source::templateName, std::move(*text)};
    return std::nullopt;
}

}  // namespace korvane
