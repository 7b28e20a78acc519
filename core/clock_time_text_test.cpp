#include "core/clock_time_text.h"

#include <gtest/gtest.h>

#include <chrono>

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
    };
    const Case cases[] = {
        {"en_US", "UTC", "11:30\u202FPM", "December 15, 2026"},
        {"en_US", "Europe/Berlin", "12:30\u202FAM", "December 16, 2026"},
        {"de_DE", "Europe/Berlin", "00:30", "16. Dezember 2026"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shortTimeText(lateEvening, c.locale, c.zone), c.time) << c.locale << c.zone;
        EXPECT_EQ(longDateText(lateEvening, c.locale, c.zone), c.day) << c.locale << c.zone;
    }
}

}  // namespace
}  // namespace korvane
