#pragma once

// IcsCalendarFile: one iCalendar file of a vdir calendar, parsed once with libical and kept, so
// that a range fetch over unchanged files parses nothing again. It gives every occurrence of its
// events that overlaps a range: repeating events expanded (RRULE, RDATE, EXDATE), occurrences
// moved or changed by a RECURRENCE-ID entry applied, times read in their TZID's zone (an
// embedded VTIMEZONE, else the system's zone data; an unknown zone and floating times are local
// time). Not thread-safe (libical's zone cache); the calendar adapter calls it on the main thread.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/clock.h"
#include "platform/calendar_source.h"

namespace korvane::platform::internal {

class IcsCalendarFile {
public:
    // The parsed file, or none when the text is no complete calendar (not iCalendar, or cut off
    // before its end). `problems` gets one line for the file or for each event left out (an
    // event without a start), without names or content.
    static std::unique_ptr<IcsCalendarFile> parse(std::string_view text,
                                                  std::vector<std::string>& problems);
    ~IcsCalendarFile();

    // The occurrences overlapping [from, to) (a zero-length one when it starts inside), without
    // their calendar. `itemID` identifies the file (for events without a UID); `ownAddresses`
    // holds the user's own addresses in lower case, without "mailto:".
    std::vector<CalendarSourceEvent> occurrences(WallTime from, WallTime to,
                                                 const std::string& itemID,
                                                 const std::set<std::string>& ownAddresses) const;

    struct Event;

private:
    IcsCalendarFile();

    struct Root;
    std::unique_ptr<Root> root_;
    std::vector<Event> events_;
};

}  // namespace korvane::platform::internal
