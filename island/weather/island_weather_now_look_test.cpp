// The now card's look: the place's name and local time, the dimmed reading, the detail tiles'
// values and sentences (wind and its gusts, humidity, UV and sun protection, precipitation, the
// next sun event), the attribution link and the reading's age.

#include "island/weather/island_weather_now_look.h"

#include <gtest/gtest.h>

#include "core/testing/pinned_time_zone.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

const auto kEveryNowSymbol = [](std::string_view) { return true; };
constexpr WallTime kNowNoon = WallTime(std::chrono::sys_days{std::chrono::year{2026} / 6 / 15}) + 12h;

WeatherSnapshot nowReadingAt(WallTime capturedAt) {
    WeatherSnapshot reading{.place = "Lisbon",
                            .celsius = 21.4,
                            .highCelsius = 25,
                            .lowCelsius = 14,
                            .symbolName = "cloud.sun",
                            .conditionText = "Partly Cloudy",
                            .capturedAt = capturedAt,
                            .timeZoneIdentifier = "UTC"};
    reading.details = WeatherDetails{.apparentCelsius = 18.5,
                                     .humidity = 0.555,
                                     .dewPointCelsius = 9,
                                     .uvIndex = 6,
                                     .uvCategoryText = "High",
                                     .wind = {.kilometresPerHour = 10,
                                              .gustKilometresPerHour = 15,
                                              .directionDegrees = 90,
                                              .compass = "E"}};
    return reading;
}

TEST(IslandWeatherNowLookTest, ThePlaceItsLocalTimeAndTheReadingDimmedForAProblem) {
    testing::PinnedTimeZone zone("UTC");
    WeatherSnapshot reading = nowReadingAt(kNowNoon);
    reading.place.clear();
    auto look = islandWeatherNowLook(reading, WeatherStatus::failed, std::nullopt, false, kNowNoon,
                                     "en_US", kEveryNowSymbol);
    EXPECT_EQ(look.placeName, "My Location");
    EXPECT_TRUE(look.showsLocationSymbol);
    EXPECT_FALSE(look.localTime) << "the same offset as the computer's";
    EXPECT_EQ(look.readingOpacity, 0.55);
    EXPECT_EQ(look.symbol, "cloud.sun.fill");
    EXPECT_EQ(look.highLow, "H:77\u00b0 L:57\u00b0");
    EXPECT_EQ(look.attributionURL, "https://open-meteo.com/en/terms");
    EXPECT_EQ(look.tiles.size(), 6u);

    reading.place = "Tokyo";
    reading.timeZoneIdentifier = "Asia/Tokyo";
    reading.highCelsius.reset();
    look = islandWeatherNowLook(reading, WeatherStatus::loading, "javascript:alert(1)", true,
                                kNowNoon, "en_US", kEveryNowSymbol);
    EXPECT_FALSE(look.showsLocationSymbol);
    EXPECT_EQ(look.localTime, "9:00\u202fPM");
    EXPECT_EQ(look.localTimeHelp, "Local time in Tokyo");
    EXPECT_EQ(look.readingOpacity, 1);
    EXPECT_TRUE(look.refreshing);
    EXPECT_FALSE(look.highLow);
    EXPECT_EQ(look.attributionURL, "") << "only a web address is opened";
}

TEST(IslandWeatherNowLookTest, TheAgeOfAReading) {
    EXPECT_EQ(weatherUpdatedText(kNowNoon - 59s, kNowNoon, "en_US"), "Updated just now");
    EXPECT_EQ(weatherUpdatedText(kNowNoon + 30s, kNowNoon, "en_US"), "Updated just now");
    EXPECT_EQ(weatherUpdatedText(kNowNoon - 60s, kNowNoon, "en_US"), "Updated 1 min. ago");
}

TEST(IslandWeatherNowLookTest, TheWindTileTellsGustsFiveAboveTheMeanAndPointsWithTheAir) {
    struct Case {
        double speed;
        std::optional<double> gust;
        std::optional<double> arrow;
        const char* description;
    };
    for (const Case& c : {
             Case{10, 15, 90, "Wind 10 km/h from E, gusts up to 15 km/h"},
             Case{10, 14.9, 90, "Wind 10 km/h from E"},
             Case{1, std::nullopt, 90, "Wind 1 km/h from E"},
             Case{0.9, std::nullopt, std::nullopt, "Wind 1 km/h from E"},
         }) {
        WeatherSnapshot reading = nowReadingAt(kNowNoon);
        reading.details->wind.kilometresPerHour = c.speed;
        reading.details->wind.gustKilometresPerHour = c.gust;
        const auto tiles = islandWeatherDetailTiles(reading, *reading.details, kNowNoon, "en_GB");
        EXPECT_EQ(tiles[2].arrowDegrees, c.arrow) << c.speed;
        EXPECT_EQ(tiles[2].description, c.description);
    }
}

TEST(IslandWeatherNowLookTest, FeelsLikeHumidityAndPrecipitationTiles) {
    WeatherSnapshot reading = nowReadingAt(kNowNoon);
    auto tiles = islandWeatherDetailTiles(reading, *reading.details, kNowNoon, "de_DE");
    EXPECT_EQ(tiles[0].value, "18\u00b0") << "halves to even";
    EXPECT_EQ(tiles[1].value, "56\u00a0%");
    EXPECT_EQ(tiles[1].description, "Humidity 56\u00a0%, dew point 9\u00b0");
    EXPECT_EQ(tiles[3].symbol, "drop.fill") << "no hours: nothing expected, as rain";
    EXPECT_EQ(tiles[5].empty, true) << "no sun event ahead keeps an empty cell";

    for (int i = 0; i < 13; ++i)
        reading.hours.push_back(WeatherHour{.date = kNowNoon + i * 1h,
                                            .precipitation = i < 10 ? WeatherPrecipitation::snow
                                                                    : WeatherPrecipitation::rain,
                                            .precipitationMillimetres = 1,
                                            .snowfallMillimetres = 2});
    tiles = islandWeatherDetailTiles(reading, *reading.details, kNowNoon, "de_DE");
    EXPECT_EQ(tiles[3].symbol, "snowflake");
    EXPECT_EQ(tiles[3].description, "2,6 cm expected in the next 24 hours")
        << "snowfall in the locale's unit for snow";
}

TEST(IslandWeatherNowLookTest, UvTintsAndTheSunProtectionLine) {
    struct Tint {
        std::int64_t uv;
        double red;
    };
    for (const Tint& t : {Tint{-1, 0.3}, Tint{2, 0.3}, Tint{3, 1}, Tint{5, 1}, Tint{6, 1},
                          Tint{8, 1}, Tint{10, 1}, Tint{11, 0.75}})
        EXPECT_EQ(islandWeatherUvTint(t.uv).red, t.red) << t.uv;
    EXPECT_EQ(islandWeatherUvTint(5).green, 0.84);
    EXPECT_EQ(islandWeatherUvTint(7).green, 0.58);
    EXPECT_EQ(islandWeatherUvTint(8).green, 0.27);

    testing::PinnedTimeZone zone("UTC");
    WeatherSnapshot reading = nowReadingAt(kNowNoon);
    const WallTime morning = kNowNoon - 3h;
    for (const auto& [offset, uv] : {std::pair{0h, 3}, std::pair{1h, 2}, std::pair{2h, 4}})
        reading.hours.push_back(WeatherHour{.date = kNowNoon + offset, .uvIndex = uv});
    const auto before = islandWeatherDetailTiles(reading, *reading.details, morning, "en_GB");
    EXPECT_EQ(before[4].description, "UV index 6, High\nUse sun protection 12:00\u201315:00");
    const auto inside = islandWeatherDetailTiles(reading, *reading.details, kNowNoon + 1h, "en_GB");
    EXPECT_EQ(inside[4].description, "UV index 6, High\nUse sun protection until 15:00");
    const auto after = islandWeatherDetailTiles(reading, *reading.details, kNowNoon + 3h, "en_GB");
    EXPECT_EQ(after[4].description, "UV index 6, High");
}

}  // namespace
}  // namespace korvane
