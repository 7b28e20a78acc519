#pragma once

// Calendar files that ask for endless work (rules that would expand without end, parts nested
// deep, tens of thousands of exclusions), each with one event of 2026-03-16, for the calendar
// reader's bounds tests and benchmarks. Test code only.

#include <fmt/format.h>

#include <string>
#include <vector>

namespace korvane::platform::testing {

inline std::string boundsCalendar(const std::string& body) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Korvane tests//EN\r\n" + body +
           "END:VCALENDAR\r\n";
}

inline std::string boundsEvent(const std::string& uid, const std::string& lines,
                               const std::string& start =
                                   "DTSTART:20260316T090000Z\r\n"
                                   "DTEND:20260316T093000Z\r\n") {
    return "BEGIN:VEVENT\r\nUID:" + uid + "\r\n" + start + lines + "END:VEVENT\r\n";
}

struct HostileCalendar {
    const char* name;
    std::string text;
};

inline std::vector<HostileCalendar> hostileCalendars() {
    std::string hundredRules;
    for (int i = 1; i <= 100; ++i)
        hundredRules += fmt::format("RRULE:FREQ=SECONDLY;INTERVAL={}\r\n", i);
    std::string nested;
    for (int i = 0; i < 10'000; ++i)
        nested += "BEGIN:X-DEEP\r\n";
    std::string exclusions;
    for (int i = 0; i < 60'000; ++i)
        exclusions += fmt::format("EXDATE:2026{:02}{:02}T090000Z\r\n", 1 + i % 12, 1 + i % 28);
    return {
        {"every second of 30 February",
         boundsCalendar(boundsEvent("never", "RRULE:FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=30\r\n"))},
        {"a hundred rules of every second", boundsCalendar(boundsEvent("many", hundredRules))},
        {"every second, counted, since 1970",
         boundsCalendar(boundsEvent("counted", "RRULE:FREQ=SECONDLY;COUNT=2000000000\r\n",
                                    "DTSTART:19700101T000000Z\r\n"))},
        {"every minute of a century-long event",
         boundsCalendar(boundsEvent("long", "RRULE:FREQ=MINUTELY\r\n",
                                    "DTSTART:20260101T000000Z\r\nDTEND:21260101T000000Z\r\n"))},
        {"parts nested ten thousand deep", boundsCalendar(nested)},
        {"sixty thousand exclusions", boundsCalendar(boundsEvent("excluded", exclusions))},
    };
}

}  // namespace korvane::platform::testing
