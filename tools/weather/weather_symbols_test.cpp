// The symbol drawn for a condition (its filled variant first, the cloud when none exists) and the
// temperature unit a locale shows weather in.

#include "tools/weather/weather_symbols.h"

#include <gtest/gtest.h>

#include <set>

namespace korvane {
namespace {

TEST(WeatherSymbolsTest, TheFilledVariantIsPreferredAndTheCloudStandsInForNone) {
    const std::set<std::string, std::less<>> catalogue{"sun.max", "sun.max.fill", "moon.stars",
                                                       "cloud.rain.fill"};
    const auto exists = [&](std::string_view name) { return catalogue.contains(name); };
    const struct {
        const char* name;
        const char* drawn;
    } cases[] = {
        {"", "cloud.fill"},
        {"sun.max", "sun.max.fill"},
        {"moon.stars", "moon.stars"},
        {"cloud.rain.fill", "cloud.rain.fill"},
        {"cloud.bolt.fill", "cloud.fill"},
        {"tornado", "cloud.fill"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(weatherSymbolName(c.name, exists), c.drawn) << c.name;
}

TEST(WeatherSymbolsTest, FahrenheitWhereTheLocaleShowsFreezingAsThirtyTwo) {
    const struct {
        const char* locale;
        WeatherTemperatureUnit unit;
    } cases[] = {
        {"en_US", WeatherTemperatureUnit::fahrenheit},
        {"de_DE", WeatherTemperatureUnit::celsius},
        {"en_GB", WeatherTemperatureUnit::celsius},
        // Eastern Arabic digits, in a region that shows weather in Fahrenheit.
        {"ar_US", WeatherTemperatureUnit::fahrenheit},
        {"ar_EG", WeatherTemperatureUnit::celsius},
    };
    for (const auto& c : cases)
        EXPECT_EQ(weatherTemperatureUnit(c.locale), c.unit) << c.locale;
}

}  // namespace
}  // namespace korvane
