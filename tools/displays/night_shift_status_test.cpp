#include "tools/displays/night_shift_status.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using Schedule = NightShiftStatus::Schedule;
using Ends = platform::NightLightReading::Ends;

TEST(NightShiftStatusTest, TheCaptionSaysWhatEndsTheNightLight) {
    const struct {
        NightShiftStatus status;
        int at;  // minutes past midnight
        const char* label;
    } cases[] = {
        {{false, Schedule::sunsetToSunrise, 0, 0}, 22 * 60, "Off"},
        {{true, Schedule::sunsetToSunrise, 0, 0}, 22 * 60, "On Until Sunrise"},
        {{true, Schedule::custom, 7, 0}, 22 * 60, "On Until Tomorrow"},
        {{true, Schedule::custom, 7, 0}, 6 * 60 + 59, "On Until Later Today"},
        {{true, Schedule::off, 7, 0}, 7 * 60, "On Until Tomorrow"},
        {{true, Schedule::off, 7, 30}, 7 * 60 + 29, "On Until Later Today"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.status.label(c.at), c.label) << c.at;
}

TEST(NightShiftStatusTest, TheDesktopsNightLightReadsAsItsSchedule) {
    EXPECT_EQ(nightShiftStatusOf(std::nullopt), std::nullopt);
    EXPECT_EQ(nightShiftStatusOf(platform::NightLightReading{true, Ends::atSunrise}),
              (NightShiftStatus{true, Schedule::sunsetToSunrise, 0, 0}));
    EXPECT_EQ(nightShiftStatusOf(platform::NightLightReading{true, Ends::atScheduleEnd, 6, 30}),
              (NightShiftStatus{true, Schedule::custom, 6, 30}));
    // The program's own ends the next morning at 7.
    EXPECT_EQ(nightShiftStatusOf(platform::NightLightReading{false, Ends::whenSwitchedOff}),
              (NightShiftStatus{false, Schedule::off, 7, 0}));
    EXPECT_EQ(minutesUntilOwnNightLightEnds(6 * 60), 60);
    EXPECT_EQ(minutesUntilOwnNightLightEnds(22 * 60), 9 * 60);
    EXPECT_EQ(minutesUntilOwnNightLightEnds(7 * 60), 24 * 60) << "at 7, the next 7";
}

}  // namespace
}  // namespace korvane
