#pragma once

// ReminderMatch: one match of a grammar rule in the working text of a parse, as the rule's read
// action sees it: the text, the whole match and its named groups, in UTF-16 code units. Internal
// to the phrase grammar; lives only while the action runs.

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvane {

class ReminderMatch {
public:
    // `groups` holds (start, end) of the whole match and of every group, -1 for a group that
    // took no part.
    ReminderMatch(const icu::UnicodeString& text, const icu::RegexPattern& pattern,
                  std::vector<std::pair<int32_t, int32_t>> groups)
        : text_(text), pattern_(pattern), groups_(std::move(groups)) {}

    // The group's text lower-cased (full Unicode mapping, no locale), every run of white space
    // made one space and trimmed; none when the group took no part or matched nothing.
    std::optional<std::u16string> group(std::string_view name) const;
    bool matched(std::string_view name) const { return group(name).has_value(); }
    // The whole match, lower-cased.
    std::u16string whole() const;

    int32_t start() const { return groups_.front().first; }
    int32_t length() const { return groups_.front().second - groups_.front().first; }

private:
    const icu::UnicodeString& text_;
    const icu::RegexPattern& pattern_;
    std::vector<std::pair<int32_t, int32_t>> groups_;
};

// `text` lower-cased with its white space collapsed and trimmed, as groups are read.
std::u16string reminderGroupText(const icu::UnicodeString& text);

// ICU's "\s": tab, line feed, form feed, carriage return and the separators (\p{Z}).
bool isReminderSpace(UChar32 c);

}  // namespace korvane
