// The Weather widget over the weather store: the store's "not available" status when the
// service refuses the program, a young reading shown as conditions (dimmed while loading; the
// small widget's own layout when small), the attribution's link through the desktop action, and
// the refresh feed that runs only while the card is on screen.

#include "island/views/home/widgets/cards/island_weather_widget_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/icu_defaults.h"
#include "island/testing/island_requests_fake.h"
#include "island/views/island_actions_object.h"
#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"
#include "tools/weather/open_meteo/open_meteo_conditions.h"
#include "tools/weather/weather_store.h"
#include "tools/weather/weather_symbols.h"
#include "ui/pictures/symbol_image_provider.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

class IslandWeatherWidgetModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    // The widget writes in the user's locale; a Celsius one here.
    testing::ScopedIcuDefaults icu{"en_GB", "UTC"};
    ManualScheduler scheduler;
    testing::SettingsHarness harness;
    WeatherStore weather{harness.load(), scheduler};
    testing::IslandRequestsFake requests;
    IslandActionsObject actions{requests.record()};
    // Work that leaves the island, kept until the test lets it run (as over the lock screen).
    std::vector<std::function<void()>> desktop;
    IslandWeatherWidgetModel widget{weather, scheduler, actions,
                                    [this](std::function<void()> work) {
                                        desktop.push_back(std::move(work));
                                    }};

    void showLisbon(WeatherStatus status, std::string place = "Lisbon") {
        weather.status.set(status);
        weather.snapshot.set(WeatherSnapshot{.place = std::move(place),
                                             .celsius = 21,
                                             .highCelsius = 25,
                                             .lowCelsius = 14,
                                             .symbolName = "sun.max",
                                             .conditionText = "Sunny",
                                             .capturedAt = scheduler.now() - 1h});
    }
};

TEST_F(IslandWeatherWidgetModelTest, SaysWeatherIsNotAvailableWhenTheServiceRefusesIt) {
    weather.status.set(WeatherStatus::unavailable);
    EXPECT_EQ(widget.cardView(), "status");
    EXPECT_EQ(widget.message(), "Weather isn't available in this build.");
    EXPECT_TRUE(widget.iconDimmed());
    EXPECT_EQ(widget.actionTitle(), "") << "nothing can be done about it from the card";
}

TEST_F(IslandWeatherWidgetModelTest, ARefusedLocationIsSaidWithoutAButtonThatCouldNotHelp) {
    weather.status.set(WeatherStatus::locationDenied);
    EXPECT_EQ(widget.message(), "Location is off for Korvane.");
    EXPECT_EQ(widget.actionTitle(), "") << "the location's settings are not on this desktop";
    weather.status.set(WeatherStatus::failed);
    EXPECT_EQ(widget.actionTitle(), "Try Again");
}

TEST_F(IslandWeatherWidgetModelTest, ShowsAYoungReadingAndDimsItWhileLoading) {
    showLisbon(WeatherStatus::ready);
    EXPECT_EQ(widget.cardView(), "conditions");
    EXPECT_EQ(widget.condition(), "Sunny");
    EXPECT_EQ(widget.detail(), QString::fromUtf8("Lisbon \u00b7 H:25\u00b0 L:14\u00b0"));
    EXPECT_EQ(widget.cardOpacity(), 1);
    weather.status.set(WeatherStatus::loading);
    EXPECT_EQ(widget.cardOpacity(), 0.55);
}

TEST_F(IslandWeatherWidgetModelTest, TheSmallWidgetShowsAYoungReadingInItsOwnLayout) {
    widget.setCompact(true);
    EXPECT_EQ(widget.cardView(), "status") << "no reading: the compact card says why";
    showLisbon(WeatherStatus::loading, "");
    EXPECT_EQ(widget.cardView(), "compact");
    EXPECT_EQ(widget.place(), " ") << "an unnamed place keeps its line";
    EXPECT_EQ(widget.cardOpacity(), 0.55) << "dimmed while the store loads";
    weather.status.set(WeatherStatus::ready);
    EXPECT_EQ(widget.cardOpacity(), 1);
    // Six hours on the reading is too old for either size.
    scheduler.advanceBy(5h);
    weather.status.set(WeatherStatus::failed);
    EXPECT_EQ(widget.cardView(), "status");
    EXPECT_EQ(widget.actionTitle(), "Try Again");
    widget.setCompact(false);
    showLisbon(WeatherStatus::ready);
    EXPECT_EQ(widget.cardView(), "conditions");
    EXPECT_EQ(widget.place(), "Lisbon");
}

TEST_F(IslandWeatherWidgetModelTest, TheAttributionOpensTheServicesTermsOnTheDesktop) {
    showLisbon(WeatherStatus::ready);
    EXPECT_EQ(widget.attribution(), "Open-Meteo");
    ASSERT_TRUE(widget.attributionOpens()) << "the service's own terms before the store knows one";
    widget.openAttribution();
    ASSERT_EQ(desktop.size(), 1u) << "the link leaves the island through the desktop action";
    EXPECT_TRUE(requests.assistant.webAddresses.empty()) << "not before the desktop runs it";
    desktop.front()();
    EXPECT_EQ(requests.assistant.webAddresses,
              std::vector<std::string>{"https://open-meteo.com/en/terms"});

    weather.legalURL.set("https://example.org/weather-terms");
    widget.openAttribution();
    desktop.back()();
    EXPECT_EQ(requests.assistant.webAddresses.back(), "https://example.org/weather-terms");

    // A page that is no web address is never handed on.
    weather.legalURL.set("file:///etc/passwd");
    EXPECT_FALSE(widget.attributionOpens());
    widget.openAttribution();
    EXPECT_EQ(desktop.size(), 2u);
}

TEST_F(IslandWeatherWidgetModelTest, AsksForTheWeatherOnlyWhileShown) {
    EXPECT_EQ(scheduler.pendingTimerCount(), 0u);
    widget.setShown(true);
    widget.setShown(true);
    EXPECT_EQ(scheduler.pendingTimerCount(), 1u);
    widget.setShown(false);
    EXPECT_EQ(scheduler.pendingTimerCount(), 0u);
}

TEST_F(IslandWeatherWidgetModelTest, EveryConditionOfTheWeatherServiceDrawsItsFilledSymbol) {
    const ui::SymbolMap map = ui::SymbolImageProvider::programSymbolMap();
    const auto drawable = [&](std::string_view name) { return map.iconName(name).has_value(); };
    for (std::int64_t code = 0; code < 100; ++code) {
        for (bool daytime : {true, false}) {
            const OpenMeteoCondition condition = openMeteoCondition(code, daytime);
            if (condition.symbolName.empty())
                continue;
            EXPECT_EQ(weatherSymbolName(condition.symbolName, drawable),
                      condition.symbolName + ".fill")
                << code;
        }
    }
    EXPECT_TRUE(drawable("cloud.fill")) << "the symbol of an unknown condition";
}

}  // namespace
}  // namespace korvane
