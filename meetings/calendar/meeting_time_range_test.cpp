#include "meetings/calendar/meeting_time_range.h"

#include <gtest/gtest.h>

#include <chrono>

namespace korvane {
namespace {

using namespace std::chrono;

TEST(MeetingTimeRangeTest, JoinsBothShortTimesWithAnEnDash) {
    const WallTime start = sys_days(2026y / 12 / 15) + hours(9);
    EXPECT_EQ(meetingTimeRange(start, start + minutes(30), "en_US", "UTC"),
              "9:00\u202FAM \u2013 9:30\u202FAM");
    EXPECT_EQ(meetingTimeRange(start, start + minutes(30), "de_DE", "Europe/Berlin"),
              "10:00 \u2013 10:30");
}

}  // namespace
}  // namespace korvane
