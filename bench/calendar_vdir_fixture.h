#pragma once

// A vdir calendar folder for the calendar benchmarks: `events` events in one .ics file each,
// spread over four calendars and the two weeks from 2026-03-16, of which `recurring` are weekly
// series begun a year earlier; each is 30 minutes long with two attendees.

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

namespace korvane::bench {

inline void writeCalendarVdirFixture(const std::filesystem::path& root, int events, int recurring) {
    for (int i = 0; i < events; ++i) {
        const std::filesystem::path folder = root / fmt::format("calendar-{}", i % 4);
        std::filesystem::create_directories(folder);
        const bool repeats = i < recurring;
        const int day = repeats ? 16 + i % 5 : 16 + i % 14;
        const int hour = 7 + i % 11;
        std::ofstream(folder / fmt::format("event-{}.ics", i))
            << "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Korvane bench//EN\r\nBEGIN:VEVENT\r\n"
            << fmt::format("UID:event-{}@bench\r\nSUMMARY:Meeting {}\r\n", i, i)
            << fmt::format("DTSTART;TZID=Europe/Berlin:{}03{:02}T{:02}0000\r\n",
                           repeats ? 2025 : 2026, day, hour)
            << fmt::format("DTEND;TZID=Europe/Berlin:{}03{:02}T{:02}3000\r\n",
                           repeats ? 2025 : 2026, day, hour)
            << (repeats ? "RRULE:FREQ=WEEKLY\r\n" : "")
            << "ORGANIZER;CN=Ann:mailto:ann@example.com\r\n"
            << "ATTENDEE;CN=Ann;PARTSTAT=ACCEPTED:mailto:ann@example.com\r\n"
            << "ATTENDEE;CN=Bo:mailto:bo@example.com\r\n"
            << "DESCRIPTION:Join https://zoom.us/j/" << i << "\r\n"
            << "END:VEVENT\r\nEND:VCALENDAR\r\n";
    }
}

}  // namespace korvane::bench
