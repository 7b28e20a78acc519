// The band's Weather button: its alert dot, tooltip and spoken value for a fresh, an old and a
// missing reading.

#include "island/weather/island_weather_tab_look.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using namespace std::chrono_literals;

constexpr WallTime kTabNoon = WallTime(std::chrono::sys_days{std::chrono::year{2026} / 6 / 15}) + 12h;

WeatherSnapshot tabReadingAged(std::chrono::seconds age) {
    WeatherSnapshot reading{.celsius = 21, .conditionText = "Sunny", .capturedAt = kTabNoon - age};
    reading.alerts = std::vector{
        WeatherAlertInfo{.summary = "Wind", .severity = WeatherAlertSeverity::minor},
        WeatherAlertInfo{.summary = "Heat", .severity = WeatherAlertSeverity::severe}};
    return reading;
}

TEST(IslandWeatherTabLookTest, TheDotTellsTheMostSevereAlertOfAReadingUnderAnHourOld) {
    auto look = islandWeatherTabLook(tabReadingAged(10min), kTabNoon, "de_DE");
    EXPECT_EQ(look.dot, islandWeatherAlertTint(WeatherAlertSeverity::severe));
    EXPECT_EQ(look.help, "Weather \u2014 21\u00b0, Sunny\nHeat");
    EXPECT_EQ(look.value, "21\u00b0, Sunny, Heat");

    look = islandWeatherTabLook(tabReadingAged(2h), kTabNoon, "de_DE");
    EXPECT_FALSE(look.dot) << "alerts count for an hour";
    EXPECT_EQ(look.help, "Weather \u2014 21\u00b0, Sunny");

    for (const auto& none : {std::optional<WeatherSnapshot>(), std::optional(tabReadingAged(6h))}) {
        look = islandWeatherTabLook(none, kTabNoon, "de_DE");
        EXPECT_EQ(look, (IslandWeatherTabLook{.help = "Weather"}));
    }
}

}  // namespace
}  // namespace korvane
