// The texts of a reading's values: hours alone on the hour, times in the place's zone, wind and
// precipitation in the locale's units with the digits they need, and chances as tens of percent.

#include "tools/weather/weather_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/time/iso8601.h"

namespace korvane {
namespace {

WallTime onUtcClock(const char* text) {
    return *parseIso8601(text);
}

// ICU writes a narrow no-break space before the day period; the cases read plain spaces.
std::string plain(std::string text) {
    for (const std::string space : {"\u202f", "\u00a0"})
        for (std::size_t at; (at = text.find(space)) != std::string::npos;)
            text.replace(at, space.size(), " ");
    return text;
}

TEST(WeatherTextsTest, AWholeHourShowsAsTheHourAlone) {
    EXPECT_EQ(plain(weatherHourText(onUtcClock("2026-03-20T15:00:00Z"), "UTC", "en_US")), "3 PM");
    EXPECT_EQ(plain(weatherHourText(onUtcClock("2026-03-20T15:00:45Z"), "UTC", "en_US")), "3 PM")
        << "seconds are not looked at";
    EXPECT_EQ(plain(weatherHourText(onUtcClock("2026-03-20T15:30:00Z"), "UTC", "en_US")),
              "3:30 PM");
    EXPECT_EQ(weatherHourText(onUtcClock("2026-03-20T15:00:00Z"), "UTC", "de_DE"), "15 Uhr");
    // A zone half an hour off UTC puts 15:00 UTC at 20:30.
    EXPECT_EQ(weatherHourText(onUtcClock("2026-03-20T15:00:00Z"), "Asia/Kolkata", "de_DE"),
              "20:30");
}

// In a sentence a time reads as the locale writes a time: never as the bare hour number that a
// 24-hour locale's hour column shows ("Rain likely around 06").
TEST(WeatherTextsTest, ATimeInASentenceIsWrittenAsTheLocaleWritesATime) {
    const WallTime six = onUtcClock("2026-03-20T06:00:00Z");
    EXPECT_EQ(weatherHourText(six, "UTC", "en_GB"), "06") << "the hour column's own text";
    const struct {
        WallTime moment;
        const char* locale;
        const char* text;
    } cases[] = {
        {six, "en_GB", "06:00"},
        {six, "en_US", "6 AM"},
        {six, "de_DE", "06 Uhr"},
        {six, "en_US@hours=h23", "06:00"},
        {onUtcClock("2026-03-20T06:30:00Z"), "en_GB", "06:30"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plain(weatherSentenceTimeText(c.moment, "UTC", c.locale)), c.text) << c.locale;
}

TEST(WeatherTextsTest, TimesAndWeekdaysAreThePlacesOwn) {
    const WallTime lateUtc = onUtcClock("2026-03-20T23:30:00Z");  // a Friday in UTC
    EXPECT_EQ(weatherTimeText(lateUtc, "UTC", "de_DE"), "23:30");
    EXPECT_EQ(weatherTimeText(lateUtc, "Asia/Tokyo", "de_DE"), "08:30");
    EXPECT_EQ(weekdayText(lateUtc, "UTC", "en_US"), "Friday");
    EXPECT_EQ(weekdayText(lateUtc, "Asia/Tokyo", "en_US"), "Saturday");
    EXPECT_EQ(shortWeekdayText(lateUtc, "Asia/Tokyo", "en_US"), "Sat");
}

TEST(WeatherTextsTest, WindAndPrecipitationTakeTheLocalesUnits) {
    EXPECT_EQ(windSpeedText(10.4, "de_DE"), "10 km/h");
    EXPECT_EQ(windSpeedText(10.4, "en_US"), "6 mph");
    const struct {
        double millimetres;
        bool snow;
        const char* locale;
        const char* text;
    } cases[] = {
        {12.34, false, "de_DE", "12 mm"},  {2.34, false, "en_GB", "2.3 mm"},
        {0.46, false, "en_GB", "0.5 mm"},  {2.0, false, "en_GB", "2 mm"},
        {0.46, false, "en_US", "0.02 in"}, {40, true, "en_GB", "4 cm"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(precipitationAmountText(c.millimetres, c.snow, c.locale), c.text)
            << c.millimetres << " " << c.locale;
}

TEST(WeatherTextsTest, ChancesAreTensOfPercentFromTwenty) {
    const struct {
        double chance;
        std::optional<std::int64_t> percent;
    } cases[] = {
        {0.14, std::nullopt},
        {0.149, std::nullopt},
        {0.15, 20},
        {0.25, 30},
        {0.34, 30},
        {0.95, 100},
        {1.0, 100},
        {std::nan(""), std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {1e300, std::nullopt},
        {-0.5, std::nullopt},
        {1.2, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(precipitationChancePercent(c.chance), c.percent) << c.chance;
}

}  // namespace
}  // namespace korvane
