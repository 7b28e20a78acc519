#pragma once

// IcsCalendarFile: one iCalendar file of a vdir calendar, parsed once with libical and kept, so
// that a range fetch over unchanged files parses nothing again. It gives every occurrence of its
// events that overlaps a range: repeating events expanded (RRULE, RDATE, EXDATE), occurrences
// moved or changed by a RECURRENCE-ID entry applied, times read in their TZID's zone (an
// embedded VTIMEZONE, else the system's zone data, each evaluated only around the times asked,
// IcsTimeZone; an unknown zone and floating times are local time). The text is read in one pass
// (icsParseCalendarText) and every expansion counts against a budget (IcsExpansionBudget).
// Not thread-safe (libical, the zones' kept spans); the calendar adapter's worker thread.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/clock.h"
#include "platform/files/calendar_source.h"

namespace korvane::platform::internal {

class IcsExpansionBudget;
class IcsTimeZone;

class IcsCalendarFile {
public:
    // The parsed file, or none when the text is no complete calendar (not iCalendar, or cut off
    // before its end). `problems` gets one line for the file or for each event left out (an
    // event without a start), without names or content. Reading the events' own times counts
    // against a budget of the default limits on `clock`.
    static std::unique_ptr<IcsCalendarFile> parse(std::string_view text,
                                                  std::vector<std::string>& problems,
                                                  const Clock& clock);
    ~IcsCalendarFile();

    // The occurrences overlapping [from, to) (a zero-length one when it starts inside), without
    // their calendar. `itemID` identifies the file (for events without a UID); `ownAddresses`
    // holds the user's own addresses in lower case, without "mailto:". The file begins a level
    // of `budget` (beginFile); once the budget is exhausted the answer is incomplete, and
    // budget.bound() says which level ran out.
    std::vector<CalendarSourceEvent> occurrences(WallTime from, WallTime to,
                                                 const std::string& itemID,
                                                 const std::set<std::string>& ownAddresses,
                                                 IcsExpansionBudget& budget) const;

    struct Event;

private:
    IcsCalendarFile();

    struct Root;
    std::unique_ptr<Root> root_;
    std::vector<Event> events_;
    // The zones of the file's TZIDs, each made once; none for a TZID no zone answers.
    std::map<std::string, std::unique_ptr<IcsTimeZone>> zones_;
};

}  // namespace korvane::platform::internal
