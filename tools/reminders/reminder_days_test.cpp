#include "tools/reminders/reminder_days.h"

#include <gtest/gtest.h>

#include "core/time/iso8601.h"

namespace korvane {
namespace {

WallTime at(const char* iso) {
    return parseIso8601(iso).value_or(WallTime{});
}

TEST(ReminderDaysTest, CountsCalendarDaysInTheTimeZone) {
    const struct {
        const char* to;
        const char* from;
        const char* zone;
        int days;
    } cases[] = {
        {"2026-06-10T21:00:00Z", "2026-06-10T06:00:00Z", "Europe/Berlin", 0},
        // 23:30 UTC is already the next day in Berlin, still the same day in New York.
        {"2026-06-10T23:30:00Z", "2026-06-10T08:00:00Z", "Europe/Berlin", 1},
        {"2026-06-10T23:30:00Z", "2026-06-10T16:00:00Z", "America/New_York", 0},
        {"2026-06-09T00:00:00Z", "2026-06-10T12:00:00Z", "UTC", -1},
        {"2027-01-05T08:00:00Z", "2026-06-10T08:00:00Z", "UTC", 209},
        // Across the spring change of the clocks, a 23-hour day still counts once.
        {"2026-03-30T09:00:00Z", "2026-03-28T09:00:00Z", "Europe/Berlin", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(daysBetween(at(c.to), at(c.from), c.zone), c.days) << c.to;
}

}  // namespace
}  // namespace korvane
