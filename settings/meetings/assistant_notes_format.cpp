#include "settings/meetings/assistant_notes_format.h"

#include <vector>

#include "core/localized.h"
#include "core/text/quote_marks.h"
#include "core/text/text_characters.h"
#include "core/text/text_search.h"
#include "core/text/unicode_text.h"

namespace korvane {
namespace {

constexpr SearchOptions kAnyLetterCase{.caseInsensitive = true};

// The marks a model wraps a line in when it writes markdown.
bool isLineWrapping(char32_t character) {
    return character == U'*' || character == U'_' || character == U'#' ||
           isWhitespaceOrNewline(character);
}

// Markdown marks, quotes and a closing full stop around the format's name.
bool isNameWrapping(char32_t character) {
    return character == U'.' || isQuoteOrEmphasisMark(character) ||
           isWhitespaceOrNewline(character);
}

// The reply's lines, split at each line feed that does not follow a carriage return: a CR LF pair
// is one character of the line and no split point. Empty lines are kept; an empty reply is one
// empty line.
std::vector<std::string_view> lines(std::string_view reply) {
    std::vector<std::string_view> result;
    std::size_t start = 0;
    for (std::size_t i = 0; i < reply.size(); ++i) {
        if (reply[i] != '\n' || (i > 0 && reply[i - 1] == '\r'))
            continue;
        result.push_back(reply.substr(start, i - start));
        start = i + 1;
    }
    result.push_back(reply.substr(start));
    return result;
}

std::optional<AssistantNotesFormat> formatNamed(std::string_view name) {
    const std::string folded = foldForSearch(name, kAnyLetterCase);
    for (const auto format : kConcreteAssistantNotesFormats) {
        if (foldForSearch(promptName(format), kAnyLetterCase) == folded)
            return format;
    }
    for (const auto format : kConcreteAssistantNotesFormats) {
        if (containsText(name, promptName(format), kAnyLetterCase))
            return format;
    }
    return std::nullopt;
}

}  // namespace

std::string title(AssistantNotesFormat format) {
    switch (format) {
        case AssistantNotesFormat::automatic:
            return localized("AssistantNotesFormat", "Detect Automatically");
        case AssistantNotesFormat::meeting:
            return localized("AssistantNotesFormat", "Meeting");
        case AssistantNotesFormat::lecture:
            return localized("AssistantNotesFormat", "Lecture or Talk");
        case AssistantNotesFormat::oneOnOne:
            return localized("AssistantNotesFormat", "One-on-One");
        case AssistantNotesFormat::interview:
            return localized("AssistantNotesFormat", "Interview");
        case AssistantNotesFormat::salesCall:
            return localized("AssistantNotesFormat", "Sales or Customer Call");
    }
    return {};
}

std::string_view promptName(AssistantNotesFormat format) {
    switch (format) {
        case AssistantNotesFormat::automatic:
            return "Auto";
        case AssistantNotesFormat::meeting:
            return "Meeting";
        case AssistantNotesFormat::lecture:
            return "Lecture";
        case AssistantNotesFormat::oneOnOne:
            return "One-on-one";
        case AssistantNotesFormat::interview:
            return "Interview";
        case AssistantNotesFormat::salesCall:
            return "Sales call";
    }
    return {};
}

AssistantNotesFormatReply parseAssistantNotesFormatReply(std::string_view reply) {
    const AssistantNotesFormatReply unread{std::nullopt, std::string(reply)};
    const auto replyLines = lines(reply);

    constexpr std::string_view kLead = "format:";
    const std::string_view first = trimmedWhere(replyLines.front(), isLineWrapping);
    const auto lead = findText(first, kLead, kAnyLetterCase);
    if (!lead || lead->offset != 0)
        return unread;

    const auto format = formatNamed(trimmedWhere(first.substr(lead->end()), isNameWrapping));
    if (!format)
        return unread;

    std::string rest;
    for (std::size_t i = 1; i < replyLines.size(); ++i) {
        if (i > 1)
            rest += '\n';
        rest += replyLines[i];
    }
    return {format, trimmedWhitespace(rest)};
}

}  // namespace korvane
