#include "core/format/clock_time_text.h"

#include <gtest/gtest.h>

#include <chrono>

#include "core/testing/icu_defaults.h"

namespace korvane {
namespace {

using namespace std::chrono;

TEST(ClockTimeText, TimesAndDaysFollowTheLocaleAndTheZone) {
    // 23:30 UTC on 15 December 2026 is 00:30 on the 16th in Berlin.
    const WallTime lateEvening = sys_days(2026y / 12 / 15) + hours(23) + minutes(30);
    struct Case {
        const char* locale;
        const char* zone;
        const char* time;
        const char* day;
        const char* abbreviatedDay;
        const char* abbreviatedDayAndTime;
    };
    const Case cases[] = {
        {"en_US", "UTC", "11:30\u202FPM", "December 15, 2026", "Dec 15, 2026",
         "Dec 15, 2026, 11:30\u202FPM"},
        {"en_US", "Europe/Berlin", "12:30\u202FAM", "December 16, 2026", "Dec 16, 2026",
         "Dec 16, 2026, 12:30\u202FAM"},
        {"de_DE", "Europe/Berlin", "00:30", "16. Dezember 2026", "16.12.2026", "16.12.2026, 00:30"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shortTimeText(lateEvening, c.locale, c.zone), c.time) << c.locale << c.zone;
        EXPECT_EQ(longDateText(lateEvening, c.locale, c.zone), c.day) << c.locale << c.zone;
        EXPECT_EQ(abbreviatedDateText(lateEvening, c.locale, c.zone), c.abbreviatedDay)
            << c.locale << c.zone;
        EXPECT_EQ(abbreviatedDateTimeText(lateEvening, c.locale, c.zone), c.abbreviatedDayAndTime)
            << c.locale << c.zone;
    }
}

// A locale that names its hour cycle writes its times in it, as the reminders' and the weather's
// hours do: one clock on every page.
TEST(ClockTimeText, TimesCountHoursInTheLocalesHourCycle) {
    const WallTime afternoon = sys_days(2026y / 12 / 15) + hours(15) + minutes(7);
    EXPECT_EQ(shortTimeText(afternoon, "en_US@hours=h23", "UTC"), "15:07");
    EXPECT_EQ(shortTimeText(afternoon, "de_DE@hours=h12", "UTC"), "3:07\u202FPM");
    EXPECT_EQ(shortTimeText(afternoon, "en_GB@hours=h12", "UTC"), "3:07\u202Fpm");
}

TEST(ClockTimeText, MediumTimesHaveSecondsAndPosixDatesIgnoreTheLocale) {
    const WallTime moment = sys_days(2025y / 1 / 3) + hours(14) + minutes(5) + seconds(9);
    EXPECT_EQ(mediumTimeText(moment, "en_US", "UTC"), "2:05:09\u202FPM");
    EXPECT_EQ(mediumTimeText(moment, "de_DE", "Europe/Berlin"), "15:05:09");
    EXPECT_EQ(posixDateText(moment, "yyyy-MM-dd", "UTC"), "2025-01-03");
    EXPECT_EQ(posixDateText(moment, "yyyy-MM-dd HH", "Asia/Tokyo"), "2025-01-03 23");
    // Latin digits and the Gregorian year even where the process's locale has others.
    const testing::ScopedIcuDefaults arabic("ar_SA@calendar=islamic", "Asia/Riyadh");
    EXPECT_EQ(posixDateText(moment, "yyyy-MM-dd", "UTC"), "2025-01-03");
}

TEST(ClockTimeText, TheSameDayIsTheZonesCalendarDay) {
    const WallTime lateEvening = sys_days(2026y / 12 / 15) + hours(23) + minutes(30);
    const WallTime earlyMorning = sys_days(2026y / 12 / 15) + hours(1);
    const WallTime nextMorning = sys_days(2026y / 12 / 16) + hours(1);
    EXPECT_TRUE(onSameDay(lateEvening, earlyMorning, "UTC"));
    EXPECT_FALSE(onSameDay(lateEvening, nextMorning, "UTC"));
    // In Berlin 23:30 UTC is already the 16th, and 01:00 UTC still the 15th.
    EXPECT_FALSE(onSameDay(lateEvening, earlyMorning, "Europe/Berlin"));
    EXPECT_TRUE(onSameDay(lateEvening, nextMorning, "Europe/Berlin"));
    // A year apart is never the same day, though the day of the year is.
    EXPECT_FALSE(onSameDay(earlyMorning, earlyMorning + days(365), "UTC"));
}

TEST(ClockTimeText, MinutesIntoTheDayAreTheZones) {
    const WallTime lateEvening = sys_days(2026y / 12 / 15) + hours(23) + minutes(30);
    EXPECT_EQ(minutesIntoDay(lateEvening, "UTC"), 23 * 60 + 30);
    // 00:30 the next day in Berlin, 18:30 in New York.
    EXPECT_EQ(minutesIntoDay(lateEvening, "Europe/Berlin"), 30);
    EXPECT_EQ(minutesIntoDay(lateEvening, "America/New_York"), 18 * 60 + 30);
    EXPECT_EQ(minutesIntoDay(sys_days(2026y / 12 / 15), "UTC"), 0);
}

}  // namespace
}  // namespace korvane
