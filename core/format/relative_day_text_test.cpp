#include "core/format/relative_day_text.h"

#include <gtest/gtest.h>

#include <chrono>

namespace korvane {
namespace {

using namespace std::chrono_literals;

// The relative words count from the moment given, not from the computer's clock: a day of the
// past or of a picture is "Today" when it is the given moment's day, and the days around it read
// as dates.
TEST(RelativeDayTextTest, TodayYesterdayAndTomorrowCountFromTheGivenMoment) {
    const WallTime now = std::chrono::sys_days{std::chrono::year{2026} / 6 / 10} + 12h;
    const struct {
        WallTime moment;
        const char* timeZone;
        const char* text;
    } cases[] = {
        {now - 2h, "UTC", "Today"},
        {now - 24h, "UTC", "Yesterday"},
        {now + 24h, "UTC", "Tomorrow"},
        {now - 48h, "UTC", "Jun 8, 2026"},
        {now + 72h, "UTC", "Jun 13, 2026"},
        // 02:00 UTC on the 10th is still the 9th in New York, where noon UTC is the 10th.
        {now - 10h, "America/New_York", "Yesterday"},
        {now - 10h, "UTC", "Today"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(relativeDayText(c.moment, now, "en_US", c.timeZone), c.text) << c.text;
    EXPECT_EQ(relativeDayText(now, now, "de_DE", "UTC"), "Heute");
}

}  // namespace
}  // namespace korvane
