// The forecast card's and the empty state's look: which card the page shows, the headline's
// choice and sentences, the minute chart's bars, the hour and day columns, the strip's page
// steps and the empty state's buttons.

#include "island/weather/island_weather_forecast_look.h"

#include <gtest/gtest.h>

#include "core/testing/pinned_time_zone.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using Kind = IslandWeatherHeadlineLook::Kind;
using Action = IslandWeatherAction;

const auto kEverySymbol = [](std::string_view) { return true; };
constexpr WallTime kForecastNoon = WallTime(std::chrono::sys_days{std::chrono::year{2026} / 6 / 15}) + 12h;

WeatherSnapshot forecastReadingAt(WallTime capturedAt) {
    return WeatherSnapshot{.place = "Lisbon", .capturedAt = capturedAt, .timeZoneIdentifier = "UTC"};
}

WeatherAlertInfo forecastAlertOf(WeatherAlertSeverity severity, const char* summary) {
    return {.summary = summary, .source = "IPMA", .severity = severity,
            .detailsURL = "https://example.org/alert"};
}

TEST(IslandWeatherForecastLookTest, TheCardsShowForAReadingUnderSixHoursOld) {
    EXPECT_FALSE(islandWeatherShowsCards(std::nullopt, kForecastNoon));
    EXPECT_TRUE(islandWeatherShowsCards(forecastReadingAt(kForecastNoon - 21599s), kForecastNoon));
    EXPECT_FALSE(islandWeatherShowsCards(forecastReadingAt(kForecastNoon - 21600s), kForecastNoon));
    EXPECT_TRUE(islandWeatherShowsCards(forecastReadingAt(kForecastNoon + 30s), kForecastNoon));
}

TEST(IslandWeatherForecastLookTest, TheHeadlineTellsAProblemThenAnAlertThenTheNextHour) {
    WeatherSnapshot reading = forecastReadingAt(kForecastNoon);
    reading.alerts = std::vector{forecastAlertOf(WeatherAlertSeverity::minor, "Wind"),
                                 forecastAlertOf(WeatherAlertSeverity::severe, "Heat")};
    reading.alerts->front().region = "Lisboa";

    auto look = islandWeatherHeadlineLook(reading, WeatherStatus::failed, kForecastNoon, "en_US");
    EXPECT_EQ(look.kind, Kind::problem);
    EXPECT_EQ(look.problem.button, (IslandWeatherButton{"Try Again", Action::retry}));

    look = islandWeatherHeadlineLook(reading, WeatherStatus::loading, kForecastNoon, "en_US");
    EXPECT_EQ(look.kind, Kind::alert);
    EXPECT_EQ(look.alert.summary, "Heat");
    EXPECT_EQ(look.otherAlerts, 1);
    EXPECT_EQ(look.alertHelp, "Heat \u00b7 IPMA");
    EXPECT_EQ(look.alertTint, islandWeatherAlertTint(WeatherAlertSeverity::extreme));

    // An hour old, the alerts no longer count; rain in the coming hour does.
    std::vector<WeatherMinute> minutes;
    for (int i = 0; i < 60; ++i)
        minutes.push_back({.date = kForecastNoon + 1h + i * 1min,
                           .precipitationChance = i >= 7 ? 0.8 : 0.0,
                           .millimetresPerHour = i >= 7 ? 2.0 : 0.0,
                           .precipitation = WeatherPrecipitation::snow});
    reading.minutes = minutes;
    look = islandWeatherHeadlineLook(reading, WeatherStatus::ready, kForecastNoon + 1h, "en_US");
    EXPECT_EQ(look.kind, Kind::nextHour);
    EXPECT_EQ(look.text, "Snow starting in 7 min");
    EXPECT_EQ(look.symbol, "snowflake");

    reading.minutes.reset();
    reading.hours = {WeatherHour{.date = kForecastNoon + 1h},
                     WeatherHour{.date = kForecastNoon + 4h, .precipitationChance = 0.6,
                                 .precipitation = WeatherPrecipitation::hail}};
    look = islandWeatherHeadlineLook(reading, WeatherStatus::ready, kForecastNoon + 1h, "en_US");
    EXPECT_EQ(look.kind, Kind::likely);
    EXPECT_EQ(look.text, "Precipitation likely around 4\u202fPM");
    EXPECT_EQ(look.symbol, "cloud.sleet.fill");
    // Where the clock counts 24 hours the sentence writes the time, not the bare hour.
    look = islandWeatherHeadlineLook(reading, WeatherStatus::ready, kForecastNoon + 1h, "en_GB");
    EXPECT_EQ(look.text, "Precipitation likely around 16:00");

    reading.hours.clear();
    look = islandWeatherHeadlineLook(reading, WeatherStatus::ready, kForecastNoon + 1h, "en_US");
    EXPECT_EQ(look.kind, Kind::title);
    EXPECT_EQ(look.text, "Hourly Forecast");
}

TEST(IslandWeatherForecastLookTest, TheSentencesOfTheComingHour) {
    using N = WeatherNextHour::Kind;
    EXPECT_EQ(weatherNextHourText({N::stopping, WeatherPrecipitation::rain, 12}),
              "Rain stopping in 12 min");
    EXPECT_EQ(weatherNextHourText({N::continuing, WeatherPrecipitation::hail, 0}),
              "Precipitation for the next hour");
    EXPECT_EQ(weatherNextHourText({N::continuing, WeatherPrecipitation::none, 0}),
              "Rain for the next hour");
    EXPECT_EQ(weatherLikelyPrecipitationText(WeatherPrecipitation::snow, "3 PM"),
              "Snow likely around 3 PM");
}

TEST(IslandWeatherForecastLookTest, TheChartDrawsTheUpcomingMinutesAsBars) {
    std::vector<WeatherMinute> minutes;
    minutes.push_back({.date = kForecastNoon - 90s, .precipitationChance = 1, .millimetresPerHour = 9});
    minutes.push_back({.date = kForecastNoon - 30s, .precipitationChance = 1, .millimetresPerHour = 1.9});
    minutes.push_back({.date = kForecastNoon, .precipitationChance = 0.3, .millimetresPerHour = 0});
    minutes.push_back({.date = kForecastNoon + 1min, .precipitationChance = 0.25, .millimetresPerHour = 5});
    minutes.push_back({.date = kForecastNoon + 2min, .precipitationChance = 0.3, .millimetresPerHour = 20});
    for (int i = 0; i < 70; ++i)
        minutes.push_back({.date = kForecastNoon + (3 + i) * 1min});
    const auto bars = islandWeatherNextHourBars(minutes, kForecastNoon, 96, 14);
    ASSERT_EQ(bars.size(), 60u);
    EXPECT_TRUE(bars[0].wet);
    EXPECT_DOUBLE_EQ(bars[0].height, 7) << "1.9 mm/h stands at half the height";
    EXPECT_EQ(bars[0].opacity, 1);
    EXPECT_FALSE(bars[1].wet);
    EXPECT_FALSE(bars[2].wet);
    EXPECT_EQ(bars[2].height, 1);
    EXPECT_EQ(bars[3].height, 14);
    EXPECT_DOUBLE_EQ(bars[3].opacity, 0.545);
    EXPECT_DOUBLE_EQ(bars[59].x, 96 - 1.6);
    EXPECT_DOUBLE_EQ(bars[59].width, 1.1);
    EXPECT_TRUE(islandWeatherNextHourBars({}, kForecastNoon, 96, 14).empty());
}

TEST(IslandWeatherForecastLookTest, HourAndDayColumns) {
    testing::PinnedTimeZone zone("UTC");
    WeatherSnapshot reading = forecastReadingAt(kForecastNoon);
    reading.hours = {
        WeatherHour{.date = kForecastNoon, .celsius = 20, .symbolName = "sun.max",
                    .conditionText = "Clear", .precipitationChance = 0.14},
        WeatherHour{.date = kForecastNoon + 1h, .celsius = 19.5, .symbolName = "cloud.rain",
                    .conditionText = "Rain", .precipitationChance = 0.25},
        WeatherHour{.date = kForecastNoon + 2h, .celsius = 18},
    };
    reading.days = {WeatherDay{.date = kForecastNoon - 12h, .highCelsius = 25, .lowCelsius = 14,
                               .conditionText = "Clear", .precipitationChance = 0.95,
                               .sunset = kForecastNoon + 1h + 30min},
                    WeatherDay{.date = kForecastNoon + 12h, .highCelsius = 22, .lowCelsius = 12,
                               .conditionText = "Rain"}};
    const auto hours = islandWeatherHourColumns(reading, kForecastNoon, "en_US", kEverySymbol);
    ASSERT_EQ(hours.size(), 4u);
    EXPECT_EQ(hours[0].label, "Now");
    EXPECT_TRUE(hours[0].emphasized);
    EXPECT_EQ(hours[0].precipitation, " ");
    EXPECT_EQ(hours[1].label, "1\u202fPM");
    EXPECT_EQ(hours[1].precipitation, "30%");
    EXPECT_EQ(hours[1].summary, "1\u202fPM: Rain, 67\u00b0, 30% chance of precipitation");
    EXPECT_TRUE(hours[2].sunEvent);
    EXPECT_EQ(hours[2].symbol, "sunset.fill");
    EXPECT_EQ(hours[2].summary, "Sunset 1:30\u202fPM");
    // A locale of 24 hours writes the hour bare, which the summary read on the bus says with its
    // minutes.
    const auto british = islandWeatherHourColumns(reading, kForecastNoon, "en_GB", kEverySymbol);
    ASSERT_EQ(british.size(), 4u);
    EXPECT_EQ(british[1].label, "13");
    EXPECT_TRUE(british[1].summary.starts_with("13:00: Rain, ")) << british[1].summary;

    const auto days = islandWeatherDayColumns(reading, kForecastNoon, "en_US", kEverySymbol);
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].label, "Today");
    EXPECT_EQ(days[0].precipitation, "100%");
    EXPECT_EQ(days[0].summary, "Today: Clear, High 77\u00b0, low 57\u00b0, 100% chance of precipitation");
    EXPECT_EQ(days[1].label, "Tue");
    EXPECT_EQ(days[1].summary, "Tuesday: Rain, High 72\u00b0, low 54\u00b0");
}

TEST(IslandWeatherForecastLookTest, AStripPageStepLandsOnTheEndsNearThem) {
    struct Case {
        double offset, overflow, width;
        bool later;
        double expected;
    };
    for (const Case& c : {
             Case{0, 400, 60, true, 48},      // a narrow strip pages by 48, not 12
             Case{0, 400, 300, true, 252},
             Case{60, 400, 80, false, 0},     // ending under 24 from the start
             Case{300, 400, 120, true, 372},
             Case{310, 400, 120, true, 400},  // ending under 24 before the end
             Case{380, 400, 300, true, 400},
         })
        EXPECT_EQ(islandWeatherStripStep(c.offset, c.overflow, c.width, c.later), c.expected)
            << c.offset << " " << c.width;
}

TEST(IslandWeatherForecastLookTest, TheEmptyStateSaysWhyAndOffersTheStep) {
    struct Case {
        WeatherStatus status;
        std::vector<Action> actions;
        bool spinner;
    };
    for (const Case& c : {
             Case{WeatherStatus::needsLocation, {Action::connectLocation, Action::openSettings}, false},
             Case{WeatherStatus::locationDenied, {Action::openPrivacySettings, Action::openSettings}, false},
             Case{WeatherStatus::failed, {Action::retry}, false},
             Case{WeatherStatus::unavailable, {}, false},
             Case{WeatherStatus::loading, {}, true},
             // Nothing is being fetched: a reading too old to show and an idle store say they
             // wait for the weather without a spinner.
             Case{WeatherStatus::idle, {}, false},
             Case{WeatherStatus::ready, {}, false},
         }) {
        const auto look = islandWeatherEmptyLook(c.status, true);
        std::vector<Action> actions;
        for (const auto& button : look.buttons)
            actions.push_back(button.action);
        EXPECT_EQ(actions, c.actions) << static_cast<int>(c.status);
        EXPECT_EQ(look.spinner, c.spinner);
    }
    const auto off = islandWeatherEmptyLook(WeatherStatus::unavailable, true);
    EXPECT_EQ(off.symbol, "cloud.fill");
    EXPECT_EQ(off.symbolOpacity, 0.4);

    // With no settings to type a town in, neither the message nor a button offers one.
    const auto noTown = islandWeatherEmptyLook(WeatherStatus::needsLocation, false);
    EXPECT_EQ(noTown.message, "Allow Korvane to use your location.");
    ASSERT_EQ(noTown.buttons.size(), 1u);
    EXPECT_EQ(noTown.buttons[0].action, Action::connectLocation);
    const auto deniedNoTown = islandWeatherEmptyLook(WeatherStatus::locationDenied, false);
    ASSERT_EQ(deniedNoTown.buttons.size(), 1u);
    EXPECT_EQ(deniedNoTown.buttons[0].action, Action::openPrivacySettings);
    EXPECT_EQ(islandWeatherEmptyLook(WeatherStatus::needsLocation, true).message,
              "Allow Korvane to use your location, or type a town in Settings.");
}

}  // namespace
}  // namespace korvane
