// libFuzzer target for the calendar reader: the bytes are one calendar file, parsed as the vdir
// adapter parses it and expanded over a day and over a week within the reader's bounds. Nothing
// may crash, hang or run past the bounds, and every occurrence handed back must overlap its
// range. Build it with fuzz/CMakeLists.txt and run it with `make fuzz`.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/linux/files/internal/ics_calendar_file.h"
#include "platform/linux/files/internal/ics_expansion_budget.h"

using namespace korvane;
using namespace korvane::platform;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ::setenv("TZ", "Europe/Berlin", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> problems;
    const auto file = platform::internal::IcsCalendarFile::parse(
        std::string_view(reinterpret_cast<const char*>(data), size), problems, systemClock());
    if (!file)
        return 0;
    const WallTime day(std::chrono::seconds(1'773'619'200));  // 2026-03-16T00:00:00Z
    for (const auto length : {std::chrono::hours(24), std::chrono::hours(24 * 7)}) {
        platform::internal::IcsExpansionBudget budget{CalendarReadLimits{}, systemClock()};
        for (const CalendarSourceEvent& event :
             file->occurrences(day, day + length, "work/fuzz.ics", {"me@example.com"}, budget)) {
            const bool overlaps = event.start < day + length &&
                                  (event.end > day || (event.start == event.end && event.start >= day));
            if (!overlaps) {
                std::fprintf(stderr, "an occurrence outside its range\n");
                std::abort();
            }
        }
    }
    return 0;
}
