#pragma once

// Attendee names kept as one comma-separated text (the meeting settings), as a list (a meeting's
// guests) and as the text of an attendee field that turns finished names into chips. Trimming
// removes white space and line breaks at both ends. Pure functions, safe from any thread.

#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// Splits at every "," only; trims white space and line breaks from each piece; drops pieces left
// empty; keeps the order.
std::vector<std::string> parseAttendeeList(std::string_view text);

// Trims each name, drops empty ones and joins the rest with ", ".
std::string formatAttendeeList(const std::vector<std::string>& names);

// An attendee field's text: the finished names before its last separator ("," or ";" or a line
// break, a CR LF pair counting once), trimmed and without empty ones, and the unfinished rest
// after it, untrimmed. A text without a separator is all draft.
struct AttendeeDraft {
    std::vector<std::string> names;
    std::string draft;

    bool operator==(const AttendeeDraft&) const = default;
};
AttendeeDraft splitAttendeeDraft(std::string_view text);

// Every name in the field's text: the finished ones, then the trimmed draft when not empty.
std::vector<std::string> attendeeNamesFromDraft(std::string_view text);

// What tells two attendee names apart: the trimmed name, composed (NFC) and folded without a
// locale so that letter case and accents do not count.
std::string attendeeNameKey(std::string_view name);

// `existing` with each of `newNames`, trimmed, appended unless empty or already there by
// attendeeNameKey (entries appended earlier in the same call included). The existing entries stay
// as they are, in their order. Each name is folded once; `keyOf` is the folding, replaceable so
// that a benchmark can count the folds.
std::vector<std::string> mergeAttendeeNames(
    const std::vector<std::string>& newNames, std::vector<std::string> existing,
    std::string (*keyOf)(std::string_view) = attendeeNameKey);

}  // namespace korvane
