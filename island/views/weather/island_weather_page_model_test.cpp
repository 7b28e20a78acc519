// The Weather page's model over the weather store: the cards for a reading under six hours old
// and the empty state otherwise, buttons that act through the page's callbacks (and none where
// nothing can be opened), the page's minute moving the times on, and the refresh at once and
// every 300 seconds only while the page is held; and each condition the weather service names
// drawn as its own picture.

#include "island/views/weather/island_weather_page_model.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <map>
#include <set>

#include "core/scheduling/manual_scheduler.h"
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

class IslandWeatherPageModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    IslandWeatherActions callbacks() {
        return {.connectLocation = [this] { calls.push_back("connectLocation"); },
                .reload = [this] { calls.push_back("reload"); },
                .retry = [this] { calls.push_back("retry"); },
                .openSettings = [this] { calls.push_back("openSettings"); },
                .open = [this](const std::string& url) { calls.push_back("open " + url); },
                .openLocationPrivacy = [this] { calls.push_back("openLocationPrivacy"); }};
    }
    WeatherSnapshot readingAged(std::chrono::seconds age) {
        WeatherSnapshot reading{.place = "Lisbon",
                                .celsius = 21,
                                .symbolName = "sun.max",
                                .conditionText = "Sunny",
                                .capturedAt = scheduler.now() - age,
                                .timeZoneIdentifier = "Europe/Lisbon"};
        reading.alerts = std::vector{WeatherAlertInfo{
            .summary = "Heat", .source = "IPMA", .detailsURL = "file:///etc/passwd"}};
        return reading;
    }

    ManualScheduler scheduler;
    testing::SettingsHarness harness;
    WeatherStore weather{harness.load(), scheduler};
    std::vector<std::string> calls;
    IslandWeatherPageModel page{weather, *harness.settings, scheduler, callbacks(),
                                [] { return std::string("en_US"); }};
};

TEST_F(IslandWeatherPageModelTest, WithoutARecentReadingTheEmptyStateOffersTheStepThatHelps) {
    EXPECT_FALSE(page.showsCards());
    weather.status.set(WeatherStatus::needsLocation);
    const auto pressEach = [&] {
        for (const QVariant& button : page.empty().value("buttons").toList())
            page.act(button.toMap().value("action").toString());
    };
    EXPECT_EQ(page.empty().value("message"),
              "Allow Korvane to use your location, or type a town in Settings.");
    pressEach();
    EXPECT_EQ(calls, (std::vector<std::string>{"connectLocation", "openSettings"}));
    calls.clear();
    weather.status.set(WeatherStatus::locationDenied);
    pressEach();
    EXPECT_EQ(calls, (std::vector<std::string>{"openLocationPrivacy", "openSettings"}))
        << "each button calls its own callback once";

    weather.snapshot.set(readingAged(21600s));
    EXPECT_FALSE(page.showsCards()) << "six hours old";
    weather.snapshot.set(readingAged(21599s));
    EXPECT_TRUE(page.showsCards());
}

TEST_F(IslandWeatherPageModelTest, ADesktopWithoutLocationSettingsGetsNoButtonForThem) {
    IslandWeatherActions actions = callbacks();
    actions.hasLocationPrivacy = [] { return false; };
    IslandWeatherPageModel withoutPrivacy{weather, *harness.settings, scheduler, actions,
                                          [] { return std::string("en_US"); }};
    weather.status.set(WeatherStatus::locationDenied);
    EXPECT_EQ(withoutPrivacy.empty().value("message"), "Location is off for Korvane.");
    const QVariantList buttons = withoutPrivacy.empty().value("buttons").toList();
    ASSERT_EQ(buttons.size(), 1) << "a press that would open nothing is not offered";
    EXPECT_EQ(buttons.front().toMap().value("action"), "openSettings");
}
TEST_F(IslandWeatherPageModelTest, TheCardsShowTheReadingAndOpenOnlyWebAddresses) {
    weather.status.set(WeatherStatus::ready);
    weather.snapshot.set(readingAged(10min));
    EXPECT_EQ(page.now().value("placeName"), "Lisbon");
    EXPECT_EQ(page.headline().value("kind"), "alert");
    page.openAlert();
    EXPECT_TRUE(calls.empty()) << "an alert address that is no web address is not opened";
    page.openAttribution();
    EXPECT_EQ(calls, std::vector<std::string>{"open https://open-meteo.com/en/terms"});
    weather.status.set(WeatherStatus::failed);
    EXPECT_EQ(page.headline().value("kind"), "problem");
    EXPECT_EQ(page.forecastOpacity(), 0.55);
    page.act(page.headline().value("buttonAction").toString());
    EXPECT_EQ(calls.back(), "retry");
    weather.status.set(WeatherStatus::loading);
    page.reload();
    EXPECT_EQ(calls.back(), "retry") << "no reload while a reading is on its way";
}

TEST_F(IslandWeatherPageModelTest, WhileHeldTheMinuteMovesAndTheWeatherRefreshesEveryFiveMinutes) {
    weather.status.set(WeatherStatus::ready);
    weather.snapshot.set(readingAged(0s));
    EXPECT_EQ(page.now().value("updated"), "Updated just now");
    scheduler.advanceBy(10min);
    EXPECT_EQ(page.now().value("updated"), "Updated just now") << "no clock while hidden";
    EXPECT_EQ(scheduler.pendingTimerCount(), 0u);

    page.hold();
    EXPECT_EQ(page.now().value("updated"), "Updated 10 min. ago");
    EXPECT_EQ(scheduler.pendingTimerCount(), 2u) << "the minute and the refresh";
    scheduler.advanceBy(1min);
    EXPECT_EQ(page.now().value("updated"), "Updated 11 min. ago");
    page.release();
    EXPECT_EQ(scheduler.pendingTimerCount(), 0u);
}

// Each symbol the service's conditions name, by day and by night, draws as a picture of its own
// and never as another's: "Partly Cloudy" was drawn as the plain sun of "Clear".
TEST(IslandWeatherSymbolsTest, EachConditionOfTheServiceDrawsItsOwnPicture) {
    ui::testing::testApplication();
    const ui::SymbolMap map = ui::SymbolImageProvider::programSymbolMap();
    ui::SymbolImageCache cache;
    ui::SymbolImageProvider provider(map, ui::SymbolImageProvider::kProgramIconFolder, cache);
    const auto exists = [&](std::string_view name) { return map.iconName(name).has_value(); };
    std::map<std::string, std::string> conditionsOf;  // the drawn symbol, and the conditions
    for (std::int64_t code = 0; code < 100; ++code)
        for (const bool day : {true, false}) {
            const OpenMeteoCondition condition = openMeteoCondition(code, day);
            if (condition.symbolName.empty())
                continue;
            std::string& names = conditionsOf[weatherSymbolName(condition.symbolName, exists)];
            names += (names.empty() ? "" : ", ") + condition.text + (day ? "" : " (night)");
        }
    ASSERT_GE(conditionsOf.size(), 13u);
    std::map<QByteArray, std::string> drawnAs;
    for (const auto& [symbol, conditions] : conditionsOf) {
        ASSERT_TRUE(map.iconName(symbol)) << symbol << " of " << conditions;
        const QImage picture = provider.requestImage(QString::fromStdString(symbol + "/ffffff"),
                                                     nullptr, QSize(48, 48));
        const QByteArray pixels(reinterpret_cast<const char*>(picture.constBits()),
                                picture.sizeInBytes());
        EXPECT_NE(pixels.count('\0'), pixels.size()) << symbol << " draws nothing";
        const auto [drawn, added] = drawnAs.emplace(pixels, symbol + " (" + conditions + ")");
        EXPECT_TRUE(added) << symbol << " (" << conditions << ") draws as " << drawn->second;
    }
}

}  // namespace
}  // namespace korvane
