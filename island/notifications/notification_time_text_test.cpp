#include "island/notifications/notification_time_text.h"

#include <gtest/gtest.h>

#include "core/time/iso8601.h"

namespace korvane {
namespace {

WallTime notificationMoment(const char* iso) {
    const auto parsed = parseIso8601(iso);
    EXPECT_TRUE(parsed) << iso;
    return parsed.value_or(WallTime{});
}

TEST(NotificationTimeTextTest, SameDayWeekAndOlderReadDifferently) {
    // Wednesday 10 June 2026, 15:00 in Berlin.
    const WallTime now = notificationMoment("2026-06-10T13:00:00Z");
    const struct {
        const char* arrived;
        const char* text;
    } cases[] = {
        {"2026-06-10T07:05:00Z", "9:05\u202FAM"},          // earlier today: the time alone
        {"2026-06-09T21:30:00Z", "Tue 11:30\u202FPM"},     // yesterday: weekday and time
        {"2026-06-04T08:00:00Z", "Thu 10:00\u202FAM"},     // six days ago
        {"2026-06-03T08:00:00Z", "Jun 3, 10:00\u202FAM"},  // a week ago: day and month
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            notificationTimeText(notificationMoment(c.arrived), now, "en_US", "Europe/Berlin"),
            c.text)
            << c.arrived;
    }
    EXPECT_EQ(notificationFullDateText(notificationMoment("2026-06-03T08:00:00Z"), "en_US",
                                       "Europe/Berlin"),
              "Wednesday, June 3, 2026 at 10:00\u202FAM");
}

}  // namespace
}  // namespace korvane
