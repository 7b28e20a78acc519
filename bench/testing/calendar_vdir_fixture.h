#pragma once

// A vdir calendar folder for the calendar benchmarks: `events` events in one .ics file each,
// spread over four calendars; the single ones over `singleDays` days from 2026-03-16, the first
// `recurring` of them series by `rule` begun a year earlier on one of `recurringDays` days from
// the 16th; each is 30 minutes long with two attendees.

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

namespace korvane::bench {

inline void writeCalendarVdirFixture(const std::filesystem::path& root, int events, int recurring,
                                     int singleDays = 14, int recurringDays = 5,
                                     const char* rule = "FREQ=WEEKLY") {
    for (int i = 0; i < events; ++i) {
        const std::filesystem::path folder = root / fmt::format("calendar-{}", i % 4);
        std::filesystem::create_directories(folder);
        const bool repeats = i < recurring;
        const int offset = repeats ? i % recurringDays : i % singleDays;
        const int month = 3 + (16 + offset - 1) / 31;
        const int day = (16 + offset - 1) % 31 + 1;
        const int hour = 7 + i % 11;
        std::ofstream(folder / fmt::format("event-{}.ics", i))
            << "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Korvane bench//EN\r\nBEGIN:VEVENT\r\n"
            << fmt::format("UID:event-{}@bench\r\nSUMMARY:Meeting {}\r\n", i, i)
            << fmt::format("DTSTART;TZID=Europe/Berlin:{}{:02}{:02}T{:02}0000\r\n",
                           repeats ? 2025 : 2026, month, day, hour)
            << fmt::format("DTEND;TZID=Europe/Berlin:{}{:02}{:02}T{:02}3000\r\n",
                           repeats ? 2025 : 2026, month, day, hour)
            << (repeats ? fmt::format("RRULE:{}\r\n", rule) : std::string())
            << "ORGANIZER;CN=Ann:mailto:ann@example.com\r\n"
            << "ATTENDEE;CN=Ann;PARTSTAT=ACCEPTED:mailto:ann@example.com\r\n"
            << "ATTENDEE;CN=Bo:mailto:bo@example.com\r\n"
            << "DESCRIPTION:Join https://zoom.us/j/" << i << "\r\n"
            << "END:VEVENT\r\nEND:VCALENDAR\r\n";
    }
}

}  // namespace korvane::bench
