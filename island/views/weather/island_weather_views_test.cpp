// The Weather page as the island shows it, over the weather store holding a fresh reading with a
// day of hours, their sunrises and sunsets and ten days: the cards' widths, insets and rows, the
// forecast's strip, hairline and daily row, the hour columns (a sunrise or sunset 4 points wider
// on either side), the strip's edge fades with their page buttons, which fade in over 0.15 s as
// the pointer comes, a page button's step gliding on the 0.35 s spring, and the refresh arrow and
// the attribution brightening over the button's hover fade, read from the shown page.

#include <gtest/gtest.h>

#include <QColor>
#include <QQuickItem>
#include <QTest>
#include <QVariantMap>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "island/layout/buttons/island_button_style.h"
#include "island/views/weather/island_weather_page_model.h"
#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"
#include "tools/weather/weather_store.h"
#include "ui/testing/accessible_item.h"
#include "ui/testing/item_values.h"
#include "ui/testing/observed_motion.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_island_page.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/stepped_animation_clock.h"
#include "ui/testing/test_application.h"

namespace korvane::island_weather_views_test {
namespace {

using namespace std::chrono_literals;
using korvane::testing::easedMotion;
using korvane::testing::namedItem;
using korvane::testing::placeIn;
using korvane::testing::shownItem;
using korvane::testing::shownItems;
using korvane::testing::springMotion;
using korvane::testing::valueOf;

constexpr int kPageWidth = 784;
constexpr int kPageHeight = 208;

// The Weather page over a store holding a reading taken ten minutes ago in Lisbon: 26 hours with
// their sunrises and sunsets, and ten days.
struct ShownWeatherPage {
    const bool started_ = (ui::testing::testApplication(), true);
    ManualScheduler scheduler;
    korvane::testing::SettingsHarness harness;
    WeatherStore weather{harness.load(), scheduler};
    IslandWeatherPageModel page{weather, *harness.settings, scheduler,
                                IslandWeatherActions{.connectLocation = [] {},
                                                     .reload = [] {},
                                                     .retry = [] {},
                                                     .openSettings = [] {},
                                                     .open = [](const std::string&) {},
                                                     .openLocationPrivacy = [] {}},
                                [] { return std::string("en_US"); }};
    korvane::testing::QmlScene scene;

    ShownWeatherPage() {
        weather.status.set(WeatherStatus::ready);
        weather.snapshot.set(reading());
        EXPECT_EQ(korvane::testing::showIslandPage(scene, "IslandWeatherPage", "weather", &page,
                                                   {kPageWidth, kPageHeight}),
                  "");
    }

    WeatherSnapshot reading() const {
        WeatherSnapshot reading{.place = "Lisbon",
                                .celsius = 21,
                                .highCelsius = 24,
                                .lowCelsius = 14,
                                .symbolName = "sun.max",
                                .conditionText = "Sunny",
                                .capturedAt = scheduler.now() - 10min,
                                .timeZoneIdentifier = "Europe/Lisbon"};
        const WallTime hour = std::chrono::floor<std::chrono::hours>(scheduler.now());
        for (int i = 0; i < 26; ++i)
            reading.hours.push_back(WeatherHour{.date = hour + i * 1h,
                                                .celsius = 18.0 + i % 6,
                                                .symbolName = "cloud.sun",
                                                .conditionText = "Partly Cloudy"});
        const WallTime day = std::chrono::floor<std::chrono::days>(scheduler.now());
        for (int i = 0; i < 10; ++i)
            reading.days.push_back(WeatherDay{.date = day + i * 24h,
                                              .highCelsius = 24,
                                              .lowCelsius = 14,
                                              .symbolName = "cloud.sun",
                                              .conditionText = "Partly Cloudy",
                                              .sunrise = day + i * 24h + 6h + 12min,
                                              .sunset = day + i * 24h + 20h + 5min});
        return reading;
    }

    QQuickItem* root() const { return scene.root.get(); }
};

// The first hour column and the first sunrise or sunset of the strip.
QQuickItem* columnOf(QQuickItem* strip, bool sunEvent) {
    if (!strip)
        return nullptr;
    for (QQuickItem* column : shownItems(strip, "IslandWeatherColumn"))
        if (column->property("column").toMap().value("sunEvent").toBool() == sunEvent)
            return column;
    return nullptr;
}

TEST(IslandWeatherViewsTest, TheCardsStandAtTheirSizesAndTheStripPagesOnItsSpring) {
    ShownWeatherPage shown;
    ASSERT_TRUE(shown.page.showsCards());
    const std::vector<QQuickItem*> cards = shownItems(shown.root(), "IslandCard_");
    ASSERT_EQ(cards.size(), 2u);
    QQuickItem* nowCard = shownItem(cards[0], "IslandWeatherNowCard");
    QQuickItem* forecast = shownItem(cards[1], "IslandWeatherForecastCard");
    QQuickItem* place = namedItem(shown.root(), "Lisbon");
    QQuickItem* refresh = namedItem(shown.root(), "Refresh");
    QQuickItem* headline = forecast ? shownItem(forecast, "IslandWeatherHeadline") : nullptr;
    QQuickItem* strip = forecast ? shownItem(forecast, "IslandWeatherHourlyStrip") : nullptr;
    QQuickItem* later = namedItem(shown.root(), "Later Hours");
    korvane::testing::SteppedAnimationClock clock;
    // The pointer starts off the page, wherever an earlier test of this process left it, and the
    // fades its coming started (the page buttons over the strip) end before any is watched.
    QTest::mouseMove(&shown.scene.window, QPoint(-1, -1));
    clock.run(1000);
    const auto seen = [&](QQuickItem* item, const char* property,
                          const std::function<void()>& change, const QVariant& motion) {
        return korvane::testing::observedMotion(clock, item, property, change, motion);
    };
    korvane::testing::expectItemValues({
        {"the now card is 214 wide", [&] { return valueOf(cards[0], "width"); }, 214},
        {"10 points stand between the cards",
         [&] {
             return placeIn(cards[1], shown.root()).left() -
                    placeIn(cards[0], shown.root()).right();
         },
         10},
        {"the place's row stands 14 in from the now card's left and 11 below its top",
         [&] { return placeIn(place ? place->parentItem() : nullptr, nowCard).topLeft(); },
         QPointF(14, 11)},
        {"and is 20 high", [&] { return valueOf(place ? place->parentItem() : nullptr, "height"); },
         20},
        {"the refresh button is 22 across", [&] { return valueOf(refresh, "width"); }, 22},
        {"and stands 14 in from the card's right",
         [&] { return valueOf(nowCard, "width").toDouble() - placeIn(refresh, nowCard).right(); },
         14},
        {"the headline stands 12 in from the forecast card's corner",
         [&] { return placeIn(headline, forecast).topLeft(); }, QPointF(12, 12)},
        {"and is 20 high", [&] { return valueOf(headline, "height"); }, 20},
        {"the strip stands 8 below the headline",
         [&] { return placeIn(strip, forecast).top() - placeIn(headline, forecast).bottom(); }, 8},
        {"and is 70 high", [&] { return valueOf(strip, "height"); }, 70},
        {"an hour's column is at least 48 wide",
         [&] { return valueOf(columnOf(strip, false), "width"); }, 48},
        {"a sunrise or sunset is 48 and 4 on either side",
         [&] { return valueOf(columnOf(strip, true), "width"); }, 56},
        {"the strip's later edge fades over 30 points",
         [&] { return valueOf(later ? later->parentItem() : nullptr, "width"); }, 30},
        {"its page button is 22 across", [&] { return valueOf(later, "width"); }, 22},
        {"and stands 4 in from the strip's edge",
         [&] { return valueOf(strip, "width").toDouble() - placeIn(later, strip).right(); }, 4},
        {"the page button fades in over 0.15 s, easing out, as the pointer comes over the strip",
         [&] {
             return seen(
                 later, "opacity",
                 [&] {
                     QTest::mouseMove(&shown.scene.window,
                                      strip->mapToScene(QPointF(100, 35)).toPoint());
                 },
                 easedMotion(150, QEasingCurve::OutQuad));
         },
         easedMotion(150, QEasingCurve::OutQuad)},
        {"a press on it glides the hours on, on the 0.35 s spring",
         [&] {
             QQuickItem* list = strip ? shownItem(strip, "QQuickListView") : nullptr;
             return seen(
                 list, "contentX",
                 [&] {
                     QTest::mouseClick(&shown.scene.window, Qt::LeftButton, {},
                                       later->mapToScene(QPointF(11, 11)).toPoint());
                 },
                 springMotion(0.35));
         },
         springMotion(0.35)},
    });
}

TEST(IslandWeatherViewsTest, TheRefreshArrowAndTheAttributionBrightenOverTheHoverFade) {
    ShownWeatherPage shown;
    korvane::testing::SteppedAnimationClock clock;
    QQuickItem* refresh = namedItem(shown.root(), "Refresh", "IslandButton");
    QQuickItem* arrow = refresh ? shownItem(refresh, "IslandSymbol") : nullptr;
    QQuickItem* link = namedItem(shown.root(), "Weather Data Attribution", "IslandButton");
    QQuickItem* linkText = link ? link->property("contentItem").value<QQuickItem*>() : nullptr;
    ASSERT_NE(arrow, nullptr);
    ASSERT_NE(linkText, nullptr);
    const QVariant fade = easedMotion(int(std::lround(IslandButtonStyle::kHoverFadeSeconds * 1000)),
                                      QEasingCurve::OutQuad);
    korvane::testing::expectItemValues({
        {"the pointer on the refresh button brightens its arrow over the button's hover fade",
         [&] {
             return korvane::testing::observedMotion(
                 clock, korvane::testing::alphaOf(arrow),
                 korvane::testing::pointerOn(shown.scene.window, refresh), fade);
         },
         fade},
        {"and on the attribution, its words",
         [&] {
             return korvane::testing::observedMotion(
                 clock, korvane::testing::alphaOf(linkText),
                 korvane::testing::pointerOn(shown.scene.window, link), fade);
         },
         fade},
    });
}

}  // namespace
}  // namespace korvane::island_weather_views_test
