// The Weather widget as Home shows it, medium and small, over a young reading of a named place:
// the type of the symbol, the temperature, the condition and the place in each size, and the
// data's attribution under the readings of both, whose link opens the service's terms, read from
// the shown card.

#include <gtest/gtest.h>

#include <QColor>
#include <QQuickItem>
#include <QTest>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "core/testing/icu_defaults.h"
#include "island/testing/island_requests_fake.h"
#include "island/views/home/widgets/cards/island_weather_widget_model.h"
#include "island/views/island_actions_object.h"
#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"
#include "tools/weather/weather_store.h"
#include "ui/testing/accessible_item.h"
#include "ui/testing/item_values.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/test_application.h"

namespace korvane::island_weather_card_views_test {
namespace {

using namespace std::chrono_literals;
using korvane::testing::expectItemValues;
using korvane::testing::namedItem;
using korvane::testing::shownItem;
using korvane::testing::valueOf;

// The card over a widget of its own, `width` by 128 (small: 128 by 128), shown.
struct ShownWeatherCard {
    const bool started_ = (ui::testing::testApplication(), true);
    korvane::testing::ScopedIcuDefaults icu{"en_GB", "UTC"};
    ManualScheduler scheduler;
    korvane::testing::SettingsHarness harness;
    WeatherStore weather{harness.load(), scheduler};
    korvane::testing::IslandRequestsFake requests;
    IslandActionsObject actions{requests.record()};
    int desktopRuns = 0;
    IslandWeatherWidgetModel widget{weather, scheduler, actions,
                                    [this](const std::function<void()>& work) {
                                        ++desktopRuns;
                                        work();
                                    }};
    korvane::testing::QmlScene scene;

    explicit ShownWeatherCard(bool small) {
        weather.status.set(WeatherStatus::ready);
        weather.snapshot.set(WeatherSnapshot{.place = "Lisbon",
                                             .celsius = 21.4,
                                             .highCelsius = 25,
                                             .lowCelsius = 14,
                                             .symbolName = "sun.max",
                                             .conditionText = "Sunny",
                                             .capturedAt = scheduler.now() - 1h});
        widget.setCompact(small);
        const int width = small ? 128 : 260;
        const std::string problem =
            scene.loadFile("qrc:/qt/qml/Korvane/Island/IslandWeatherCard.qml", {width, 128},
                           {{"face", QVariant::fromValue(&widget)},
                            {"width", width},
                            {"height", 128}});
        EXPECT_EQ(problem, "");
        scene.window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));
    }
    QQuickItem* named(const QString& name, const char* type = "") const {
        return namedItem(scene.root.get(), name, type);
    }
    QQuickItem* symbol() const {
        return shownItem(scene.root.get(), "SymbolIcon",
                         [](QQuickItem* icon) { return icon->property("symbol") == "sun.max.fill"; });
    }
    // The shown text that reads `text`.
    QQuickItem* text(const QString& text) const {
        return shownItem(scene.root.get(), "QQuickText",
                         [&](QQuickItem* item) { return item->property("text") == text; });
    }
    QVariant pixelSize(QQuickItem* item) const {
        return item ? QVariant(item->property("font").value<QFont>().pixelSize()) : QVariant();
    }
    // The alpha of its colour, to the hundredth its eight bits hold.
    QVariant alpha(QQuickItem* item) const {
        return item ? QVariant(std::round(item->property("color").value<QColor>().alphaF() * 100) /
                               100)
                    : QVariant();
    }
};

TEST(IslandWeatherCardViewsTest, EachSizeShowsItsReadingInItsOwnType) {
    ShownWeatherCard medium(false);
    ShownWeatherCard small(true);
    const QString degrees = QString::fromUtf8("21\u00b0");
    expectItemValues({
        {"the medium card's symbol is 28", [&] { return valueOf(medium.symbol(), "size"); }, 28},
        {"its temperature 28", [&] { return medium.pixelSize(medium.text(degrees)); }, 28},
        {"its condition 14", [&] { return medium.pixelSize(medium.text("Sunny")); }, 14},
        {"its place beside the high and low, 11",
         [&] {
             return medium.pixelSize(
                 medium.text(QString::fromUtf8("Lisbon \u00b7 H:25\u00b0 L:14\u00b0")));
         },
         11},
        {"the small widget's symbol is 22", [&] { return valueOf(small.symbol(), "size"); }, 22},
        {"its temperature 24", [&] { return small.pixelSize(small.text(degrees)); }, 24},
        {"at 90 %", [&] { return small.alpha(small.text(degrees)); }, 0.9},
        {"its condition 12", [&] { return small.pixelSize(small.text("Sunny")); }, 12},
        {"its place alone, 11", [&] { return small.pixelSize(small.text("Lisbon")); }, 11},
        {"at 50 %", [&] { return small.alpha(small.text("Lisbon")); }, 0.5},
    });
}

TEST(IslandWeatherCardViewsTest, BothSizesNameTheirDataSourceAndItsLinkOpensItsTerms) {
    for (bool small : {false, true}) {
        ShownWeatherCard card(small);
        QQuickItem* link = card.named("Weather Data Attribution", "IslandWeatherAttribution");
        ASSERT_NE(link, nullptr) << (small ? "small" : "medium") << ": no attribution shows";
        QQuickItem* name = shownItem(link, "QQuickText");
        EXPECT_EQ(valueOf(name, "text"), "Open-Meteo");
        EXPECT_EQ(card.pixelSize(name), 9);
        QQuickItem* below = card.text(small ? "Lisbon" : "Sunny");
        ASSERT_NE(below, nullptr);
        EXPECT_GT(link->mapToScene({0, 0}).y(), below->mapToScene({0, 0}).y())
            << "it stands under the readings";
        EXPECT_LE(link->mapToScene({0, link->height()}).y(), 128) << "inside the card";

        QTest::mouseClick(&card.scene.window, Qt::LeftButton, {},
                          link->mapToScene({link->width() / 2, link->height() / 2}).toPoint());
        EXPECT_EQ(card.desktopRuns, 1);
        EXPECT_EQ(card.requests.assistant.webAddresses,
                  std::vector<std::string>{"https://open-meteo.com/en/terms"});
    }
}

}  // namespace
}  // namespace korvane::island_weather_card_views_test
