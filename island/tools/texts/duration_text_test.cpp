#include "island/tools/texts/duration_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/format/percent_text.h"
#include "core/testing/icu_defaults.h"
#include "island/tools/battery/battery_texts.h"

namespace korvane {
namespace {

constexpr const char* kEnglish = "en_US";
using TextFunction = std::string (*)(double, std::string_view);

struct Case {
    double seconds;
    const char* expected;
};

void expectTexts(TextFunction function, std::initializer_list<Case> cases) {
    for (const Case& item : cases)
        EXPECT_EQ(function(item.seconds, kEnglish), item.expected) << "seconds " << item.seconds;
}

TEST(DurationTextTest, ShortRoundsUpAndSwitchesToHoursAndMinutesFromAMinute) {
    expectTexts(shortDurationText, {{0, "0 sec"},
                                    {59, "59 sec"},
                                    {58.1, "59 sec"},
                                    {59.2, "1 min"},
                                    {-5, "0 sec"},
                                    {61, "2 min"},
                                    {3600, "1 hr"},
                                    {3599, "1 hr"},
                                    {3661, "1 hr, 2 min"},
                                    {7320, "2 hr, 2 min"}});
}

TEST(DurationTextTest, FullRoundsToNearestAndHidesZeroUnits) {
    expectTexts(fullDurationText, {{0, "0 sec"},
                                   {59.4, "59 sec"},
                                   {59.5, "1 min"},
                                   {-3, "0 sec"},
                                   {3605, "1 hr, 5 sec"},
                                   {3723, "1 hr, 2 min, 3 sec"}});
}

TEST(DurationTextTest, SpelledSecondsWriteTheUnitInFullAndNeverGoBelowZero) {
    EXPECT_EQ(spelledSecondsText(3, kEnglish), "3 seconds");
    EXPECT_EQ(spelledSecondsText(1, kEnglish), "1 second");
    EXPECT_EQ(spelledSecondsText(90, kEnglish), "90 seconds");
    EXPECT_EQ(spelledSecondsText(-2, kEnglish), "0 seconds");
}

TEST(DurationTextTest, ClockCutsToWholeSecondsAndAddsHoursFromAnHour) {
    expectTexts(clockDurationText, {{245, "4:05"},
                                    {59.9, "0:59"},
                                    {3599, "59:59"},
                                    {3600, "1:00:00"},
                                    {3723, "1:02:03"},
                                    {-10, "0:00"}});
}

TEST(DurationTextTest, NarrowShowsOneUnitRoundedUpToMinutesThenDownToHours) {
    expectTexts(narrowDurationText, {{0, "0s"},
                                     {45, "45s"},
                                     {59.1, "1m"},
                                     {61, "2m"},
                                     {3540, "59m"},
                                     {3541, "1h"},
                                     {5400, "1h"},
                                     {7141, "2h"}});
}

TEST(DurationTextTest, AdaptiveUsesUnitsForWholeHoursOrMinutesAndAClockOtherwise) {
    expectTexts(adaptiveDurationText, {{0, "0 sec"},
                                       {3600, "1 hr"},
                                       {7200, "2 hr"},
                                       {300, "5 min"},
                                       {120, "2 min"},
                                       {119.6, "2 min"},
                                       {3660, "1:01:00"},
                                       {125, "2:05"},
                                       {90, "1:30"},
                                       {5400, "1:30:00"}});
}

// Seconds without a 64-bit whole value give the text for 0 rather than a garbage count.
TEST(DurationTextTest, NonFiniteOrOutOfRangeSecondsGiveTheTextForZero) {
    const double inputs[] = {std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             1e19,
                             -1e19,
                             std::numeric_limits<double>::max()};
    for (double seconds : inputs) {
        EXPECT_EQ(shortDurationText(seconds, kEnglish), "0 sec") << seconds;
        EXPECT_EQ(fullDurationText(seconds, kEnglish), "0 sec") << seconds;
        EXPECT_EQ(clockDurationText(seconds, kEnglish), "0:00") << seconds;
        EXPECT_EQ(narrowDurationText(seconds, kEnglish), "0s") << seconds;
        EXPECT_EQ(adaptiveDurationText(seconds, kEnglish), "0 sec") << seconds;
    }
}

TEST(DurationTextTest, LargestCountsStayPositiveWithoutOverflow) {
    // The largest double below 2^63: adding 59 for the minute rounding must not wrap around.
    const double largest = std::nextafter(9223372036854775808.0, 0.0);
    const std::string narrow = narrowDurationText(largest, kEnglish);
    EXPECT_EQ(narrow.back(), 'h');
    EXPECT_EQ(narrow.find('-'), std::string::npos);
    EXPECT_EQ(clockDurationText(largest, kEnglish).find('-'), std::string::npos);
}

TEST(DurationTextTest, UnitTextIsTheAbbreviatedWordWithoutDigitsOrSpaces) {
    EXPECT_EQ(durationUnitText(TimerDial::Unit::hours, kEnglish), "hr");
    EXPECT_EQ(durationUnitText(TimerDial::Unit::minutes, kEnglish), "min");
    EXPECT_EQ(durationUnitText(TimerDial::Unit::seconds, kEnglish), "sec");
}

TEST(DurationTextTest, TextsFollowTheLocale) {
    EXPECT_EQ(fullDurationText(3605, "de_DE"), "1 Std., 5 Sek.");
    EXPECT_EQ(durationUnitText(TimerDial::Unit::minutes, "de-DE"), "Min.");
    // Bengali writes its own digits ("২ মিনিট" for two minutes); the unit word keeps none of them.
    EXPECT_NE(shortDurationText(120, "bn").find("\u09e8"), std::string::npos);
    EXPECT_EQ(durationUnitText(TimerDial::Unit::minutes, "bn"), "\u09ae\u09bf\u09a8\u09bf\u099f");
}

// Texts asked for without a locale (the reminder cards' quick-time chips) are in the user's format
// locale: "1 hr", not ICU's root "1 h".
TEST(DurationTextTest, AnEmptyLocaleIsTheUsersFormatLocale) {
    testing::ScopedIcuDefaults defaults("en_US", "UTC");
    EXPECT_EQ(shortDurationText(3600, ""), "1 hr");
    EXPECT_EQ(fullDurationText(3605, ""), "1 hr, 5 sec");
    EXPECT_EQ(narrowDurationText(45, ""), narrowDurationText(45, kEnglish));
    EXPECT_EQ(durationUnitText(TimerDial::Unit::hours, ""), "hr");
    testing::ScopedIcuDefaults::useLocale("de_DE");
    EXPECT_EQ(shortDurationText(3600, ""), "1 Std.");
    EXPECT_EQ(formatPercent(50, ""), formatPercent(50, "de_DE"));
    EXPECT_EQ(formatWatts(2.5, 1, ""), formatWatts(2.5, 1, "de_DE"));
}

}  // namespace
}  // namespace korvane
