// The Weather card's look: conditions while the reading is young (dimmed unless ready), the
// status view with its message or action otherwise, temperatures in the locale's unit, high and
// low only together, and readings that are no weather.

#include "island/home/widgets/cards/island_weather_card_look.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

namespace korvane {
namespace {

using namespace std::chrono_literals;
using WeatherCardView = IslandWeatherCardLook::View;
using WeatherCardAction = IslandWeatherCardLook::Action;

WeatherSnapshot weatherReadingAt(WallTime capturedAt) {
    return WeatherSnapshot{.place = "Lisbon",
                           .celsius = 21.4,
                           .highCelsius = 25,
                           .lowCelsius = 14,
                           .symbolName = "sun.max",
                           .conditionText = "Sunny",
                           .capturedAt = capturedAt};
}

// The symbols the views can draw, as far as these cases need them.
bool drawable(std::string_view symbol) {
    return symbol == "sun.max.fill" || symbol == "cloud.fill";
}

TEST(IslandWeatherCardLookTest, ShowsConditionsWhileTheReadingIsYoung) {
    const WallTime now{std::chrono::hours(500000)};
    const struct {
        std::chrono::seconds age;
        WeatherStatus status;
        WeatherCardView view;
        double opacity;
    } cases[] = {
        {5h + 59min, WeatherStatus::ready, WeatherCardView::conditions, 1},
        {5h + 59min, WeatherStatus::loading, WeatherCardView::conditions, 0.55},
        {5h + 59min, WeatherStatus::failed, WeatherCardView::conditions, 0.55},
        {-2h, WeatherStatus::ready, WeatherCardView::conditions, 1},
        {6h, WeatherStatus::ready, WeatherCardView::status, 1},
    };
    for (const auto& c : cases) {
        const auto look =
            islandWeatherCardLook(c.status, weatherReadingAt(now - c.age), now, "en_GB", drawable);
        EXPECT_EQ(look.view, c.view) << c.age.count();
        EXPECT_EQ(look.opacity, c.opacity) << c.age.count();
        if (c.view == WeatherCardView::conditions) {
            EXPECT_EQ(look.symbol, "sun.max.fill") << "the condition's filled symbol";
            EXPECT_EQ(look.temperature, "21\u00b0");
            EXPECT_EQ(look.highLow, "H:25\u00b0 L:14\u00b0");
            EXPECT_FALSE(look.spinner);
            EXPECT_EQ(look.action, WeatherCardAction::none);
        }
    }
}

TEST(IslandWeatherCardLookTest, TheStatusViewSaysWhyAndOffersWhatHelps) {
    const struct {
        WeatherStatus status;
        const char* message;
        WeatherCardAction action;
        bool spinner;
        bool dimmed;
    } cases[] = {
        {WeatherStatus::idle, "Getting the weather\u2026", WeatherCardAction::none, false, false},
        {WeatherStatus::loading, "Getting the weather\u2026", WeatherCardAction::none, true, false},
        {WeatherStatus::ready, "Getting the weather\u2026", WeatherCardAction::none, false, false},
        {WeatherStatus::needsLocation, "", WeatherCardAction::useLocation, false, false},
        {WeatherStatus::locationDenied, "Location is off for Korvane.",
         WeatherCardAction::openSettings, false, false},
        {WeatherStatus::failed, "", WeatherCardAction::tryAgain, false, false},
        {WeatherStatus::unavailable, "Weather isn't available in this build.",
         WeatherCardAction::none, false, true},
    };
    for (const auto& c : cases) {
        const auto look =
            islandWeatherCardLook(c.status, std::nullopt, WallTime{}, "en_US", drawable);
        EXPECT_EQ(look.view, WeatherCardView::status);
        EXPECT_EQ(look.message, c.message) << static_cast<int>(c.status);
        EXPECT_EQ(look.action, c.action) << static_cast<int>(c.status);
        EXPECT_EQ(look.spinner, c.spinner) << static_cast<int>(c.status);
        EXPECT_EQ(look.iconDimmed, c.dimmed) << static_cast<int>(c.status);
    }
}

TEST(IslandWeatherCardLookTest, TemperaturesFollowTheLocaleAndStayWithinReason) {
    EXPECT_EQ(weatherTemperatureText(20, "en_US"), "68\u00b0");
    EXPECT_EQ(weatherTemperatureText(20, "de_DE"), "20\u00b0");
    EXPECT_EQ(weatherTemperatureText(-0.3, "de_DE"), "0\u00b0");
    // Halves round to even: 18.5 reads 18, 19.5 reads 20.
    EXPECT_EQ(weatherTemperatureText(18.5, "de_DE"), "18\u00b0");
    EXPECT_EQ(weatherTemperatureText(19.5, "de_DE"), "20\u00b0");
    EXPECT_EQ(weatherTemperatureText(-0.5, "de_DE"), "0\u00b0");
    for (double wild : {std::nan(""), std::numeric_limits<double>::infinity(), 1e300, -400.0})
        EXPECT_EQ(weatherTemperatureText(wild, "de_DE"), "--\u00b0") << wild;
    WeatherSnapshot reading = weatherReadingAt(WallTime{});
    reading.lowCelsius.reset();
    EXPECT_FALSE(islandWeatherHighLowText(reading, "en_US"));
}

}  // namespace
}  // namespace korvane
