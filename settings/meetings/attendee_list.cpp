#include "settings/meetings/attendee_list.h"

#include <unordered_set>

#include "core/text/text_search.h"
#include "core/text/unicode_text.h"

namespace korvane {
namespace {

// Whether a user-perceived character separates names in an attendee field: exactly "," or ";"
// (not one carrying a combining mark), or one whose first code point is a line break: U+000A to
// U+000D (a CR LF pair is one character), U+0085, U+2028 or U+2029.
bool isAttendeeSeparator(std::string_view character) {
    if (character == "," || character == ";")
        return true;
    if (character.empty())
        return false;
    if (character[0] >= '\n' && character[0] <= '\r')
        return true;
    return character.starts_with("\xC2\x85") || character.starts_with("\xE2\x80\xA8") ||
           character.starts_with("\xE2\x80\xA9");
}

}  // namespace

std::vector<std::string> parseAttendeeList(std::string_view text) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        auto name = trimmedWhitespace(text.substr(start, comma - start));
        if (!name.empty())
            names.push_back(std::move(name));
        start = comma + 1;
    }
    return names;
}

std::string formatAttendeeList(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names) {
        const auto trimmed = trimmedWhitespace(name);
        if (trimmed.empty())
            continue;
        if (!text.empty())
            text += ", ";
        text += trimmed;
    }
    return text;
}

AttendeeDraft splitAttendeeDraft(std::string_view text) {
    // Cut at every separator: the pieces before the last one are finished names, the rest is the
    // draft.
    AttendeeDraft result;
    std::string piece;
    bool sawSeparator = false;
    for (const std::string& character : graphemeClusters(text)) {
        if (!isAttendeeSeparator(character)) {
            piece += character;
            continue;
        }
        sawSeparator = true;
        auto name = trimmedWhitespace(piece);
        if (!name.empty())
            result.names.push_back(std::move(name));
        piece.clear();
    }
    result.draft = sawSeparator ? std::move(piece) : std::string(text);
    return result;
}

std::vector<std::string> attendeeNamesFromDraft(std::string_view text) {
    AttendeeDraft split = splitAttendeeDraft(text);
    auto last = trimmedWhitespace(split.draft);
    if (!last.empty())
        split.names.push_back(std::move(last));
    return std::move(split.names);
}

std::string attendeeNameKey(std::string_view name) {
    // foldForSearch composes its result, so names written composed or decomposed fold alike.
    return foldForSearch(trimmedWhitespace(name),
                         SearchOptions{.caseInsensitive = true, .diacriticInsensitive = true});
}

std::vector<std::string> mergeAttendeeNames(const std::vector<std::string>& newNames,
                                            std::vector<std::string> existing,
                                            std::string (*keyOf)(std::string_view)) {
    std::unordered_set<std::string> keys;
    keys.reserve(existing.size() + newNames.size());
    for (const auto& entry : existing)
        keys.insert(keyOf(entry));
    for (const auto& name : newNames) {
        auto trimmed = trimmedWhitespace(name);
        if (trimmed.empty())
            continue;
        if (keys.insert(keyOf(trimmed)).second)
            existing.push_back(std::move(trimmed));
    }
    return existing;
}

}  // namespace korvane
