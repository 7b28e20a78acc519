// The day headings of the Meetings page, in en_US and de_DE, around a change of summer time in
// New York (8 March 2026).

#include <gtest/gtest.h>

#include <chrono>

#include "core/testing/icu_defaults.h"
#include "meetings/page/island_meeting_agenda.h"

namespace korvane {
namespace {

using namespace std::chrono;

// 14:00 local time in New York on that day (EST before 8 March 2026, EDT after).
WallTime newYorkAfternoon(year_month_day day) {
    const bool summer = sys_days(day) >= sys_days(2026y / March / 8);
    return sys_days(day) + hours(summer ? 18 : 19);
}

TEST(IslandMeetingDayTitleTest, NamesTodayYesterdayAndTomorrowElseWeekdayOrYear) {
    korvane::testing::ScopedIcuDefaults defaults("en_US", "America/New_York");
    const MeetingDayCalendar calendar("America/New_York");
    const WallTime now = newYorkAfternoon(2026y / March / 8);
    struct Case {
        WallTime day;
        const char* title;
    };
    const Case cases[] = {
        {now, "Today · Mar 8"},
        // 00:30 and 23:30 local on the same day.
        {sys_days(2026y / March / 8) + hours(5) + minutes(30), "Today · Mar 8"},
        {sys_days(2026y / March / 9) + hours(3) + minutes(30), "Today · Mar 8"},
        {newYorkAfternoon(2026y / March / 7), "Yesterday · Mar 7"},
        {newYorkAfternoon(2026y / March / 9), "Tomorrow · Mar 9"},
        {newYorkAfternoon(2026y / March / 10), "Tue, Mar 10"},
        {newYorkAfternoon(2026y / January / 2), "Fri, Jan 2"},
        {newYorkAfternoon(2025y / December / 31), "Dec 31, 2025"},
        {newYorkAfternoon(2027y / January / 1), "Jan 1, 2027"},
    };
    for (const Case& item : cases)
        EXPECT_EQ(IslandMeetingAgenda::dayTitle(item.day, now, calendar), item.title);

    korvane::testing::ScopedIcuDefaults::useLocale("de_DE");
    EXPECT_EQ(IslandMeetingAgenda::dayTitle(now, now, calendar), "Today · 8. März");
    EXPECT_EQ(IslandMeetingAgenda::dayTitle(newYorkAfternoon(2025y / December / 31), now, calendar),
              "31. Dez. 2025");
}

TEST(IslandMeetingDayTitleTest, DaysAreCalendarDaysAcrossSummerTime) {
    const MeetingDayCalendar calendar("America/New_York");
    const WallTime sunday = newYorkAfternoon(2026y / March / 8);
    EXPECT_EQ(calendar.startOfDay(sunday), sys_days(2026y / March / 8) + hours(5));
    EXPECT_EQ(calendar.startOfNextDay(sunday), sys_days(2026y / March / 9) + hours(4))
        << "the day of the change lasts 23 hours";
    const auto saturday = calendar.addingDays(calendar.startOfDay(sunday), -1);
    ASSERT_TRUE(saturday);
    EXPECT_EQ(*saturday, sys_days(2026y / March / 7) + hours(5));
    const auto monday = calendar.addingDays(calendar.startOfDay(sunday), 1);
    ASSERT_TRUE(monday);
    EXPECT_EQ(*monday, sys_days(2026y / March / 9) + hours(4));
    EXPECT_TRUE(calendar.isSameDay(sunday, sys_days(2026y / March / 9) + hours(3)));
    EXPECT_FALSE(calendar.isSameDay(sunday, sys_days(2026y / March / 9) + hours(4)));
    EXPECT_TRUE(calendar.isSameYear(sunday, newYorkAfternoon(2026y / December / 31)));
    EXPECT_FALSE(calendar.isSameYear(sunday, newYorkAfternoon(2027y / January / 1)));
}

}  // namespace
}  // namespace korvane
