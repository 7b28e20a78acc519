#pragma once

// icsParseCalendarText: the text of one iCalendar file as libical's component tree, read in one
// pass. libical's own reader of a text looks for the end of the line again for every 80 bytes it
// takes, so a line of 15 MB takes half a minute; here the lines are unfolded first (a line that
// begins with a blank continues the one before) and handed to libical's parser whole, one at a
// time. Components nested deeper than any real calendar nests them (a calendar, an event, an
// alarm) end the reading, since libical frees a component tree by recursion.
//
// The root component, owned by the caller (icalcomponent_free); none with the reason in
// `problem` when the text is no calendar, holds more than one, or nests too deep. Not
// thread-safe: libical's parser state.

#include <optional>
#include <string>
#include <string_view>

struct icalcomponent_impl;

namespace korvane::platform::internal {

// A calendar, an event or a time zone, and what they hold; deeper is no calendar of ours.
inline constexpr int kMaxIcsNesting = 8;

// The physical lines of an iCalendar text, in order and without their line ends, as the parser
// and the reminder writer both split it: a byte-order mark first is skipped; lines end with CR
// LF or LF, and in a text without any LF with CR alone.
class IcsPhysicalLines {
public:
    explicit IcsPhysicalLines(std::string_view text);
    // The next line; none after the last.
    std::optional<std::string_view> next();
    // Whether `line` continues the one before it (a fold: it begins with a blank).
    static bool continues(std::string_view line) {
        return !line.empty() && (line.front() == ' ' || line.front() == '\t');
    }

private:
    std::string_view rest_;
    char end_;
};

icalcomponent_impl* icsParseCalendarText(std::string_view text, std::string& problem);

}  // namespace korvane::platform::internal
