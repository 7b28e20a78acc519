// The Displays page as the island shows it, over three displays, the last one off and asked
// whether to stay off: a narrow card's glyph row over its name, its dimming tag over its slider,
// the keep-off question's countdown over its buttons, and the side column's rows, their symbol
// beside their texts; and the turn-off button and the settings link brightening over the
// button's hover fade, read from the shown page.

#include <gtest/gtest.h>

#include <QColor>
#include <QQuickItem>
#include <QTest>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "island/layout/buttons/island_button_style.h"
#include "island/testing/island_requests_fake.h"
#include "island/views/displays/island_displays_page_model.h"
#include "island/views/island_actions_object.h"
#include "tools/displays/testing/displays_service_sim.h"
#include "ui/testing/accessible_item.h"
#include "ui/testing/item_values.h"
#include "ui/testing/observed_motion.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_island_page.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/stepped_animation_clock.h"
#include "ui/testing/still_window.h"
#include "ui/testing/test_application.h"

namespace korvane::island_displays_views_test {
namespace {

using korvane::testing::namedItem;
using korvane::testing::placeIn;
using korvane::testing::shownItem;
using korvane::testing::shownItems;

DisplayEntry display(std::uint32_t id, const char* name, bool on) {
    DisplayEntry entry;
    entry.id = id;
    entry.name = name;
    entry.frame = {2560.0 * (id - 1), 0, 2560, 1440};
    entry.isMain = id == 1;
    entry.isOn = on;
    if (on) {
        entry.control = DisplayBrightnessControl::dimming;
        entry.brightness = 0.5;
    }
    return entry;
}

// The page over three displays, 172 wide each: the first two on and dimmed by a shade, the third
// off with the keep-off question open.
struct ShownDisplaysPage {
    const bool started_ = (ui::testing::testApplication(), true);
    korvane::testing::DisplaysServiceSim displays;
    korvane::testing::IslandAssistantRequestsFake settings;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    IslandActionsObject actions{IslandActions{.handlers = {.settings = &settings}, .alive = alive}};
    IslandDisplaysPageModel page{displays, actions, [] { return std::string("en_US"); }};
    korvane::testing::QmlScene scene;

    ShownDisplaysPage() {
        displays.switchable = true;
        displays.displays.set({display(1, "Built-in Display", true),
                               display(2, "DELL U2720Q", true), display(3, "HDMI-1", false)});
        displays.awaitingKeepOff.set(IslandDisplayAlert{
            .displayID = 3,
            .name = "HDMI-1",
            .deadline = std::chrono::system_clock::now() + std::chrono::seconds(15)});
        EXPECT_EQ(korvane::testing::showIslandPage(scene, "IslandDisplaysPage", "displays", &page,
                                                   {784, 196}),
                  "");
    }

    QQuickItem* root() const { return scene.root.get(); }
};

TEST(IslandDisplaysViewsTest, ANarrowCardAndTheSideColumnStandAtTheirGaps) {
    ShownDisplaysPage shown;
    const auto cards = shownItems(shown.root(), "IslandDisplayCard");
    ASSERT_EQ(cards.size(), 3u);
    QQuickItem* first = cards[0];
    QQuickItem* glyph = shownItem(first, "QQuickRectangle", [](QQuickItem* item) {
        return item->width() == 30 && item->height() == 30;
    });
    QQuickItem* nameBlock = shownItem(first, "QQuickColumn");
    QQuickItem* tagText = shownItem(first, "QQuickText", [](QQuickItem* item) {
        return item->property("text").toString() == "Dimmed by Korvane";
    });
    QQuickItem* slider = shownItem(first, "IslandBrightnessSlider");
    QQuickItem* countdown = shownItem(cards[2], "QQuickText", [](QQuickItem* item) {
        return item->property("text").toString().startsWith("Back on in");
    });
    QQuickItem* turnOn = namedItem(cards[2], "Turn On");
    QQuickItem* sleepRow = namedItem(shown.root(), "Sleep Displays", "IslandDisplayOptionRow");
    QQuickItem* sleepCircle = sleepRow
                                  ? shownItem(sleepRow, "QQuickRectangle",
                                              [](QQuickItem* item) { return item->width() == 26; })
                                  : nullptr;
    QQuickItem* sleepTitle = sleepRow ? shownItem(sleepRow, "QQuickText") : nullptr;
    korvane::testing::expectItemValues({
        {"three cards share the room, each 172 wide, narrow", [&] { return first->width(); }, 172},
        {"a narrow card's name stands 7 under its glyph row",
         [&] { return placeIn(nameBlock, first).top() - placeIn(glyph, first).bottom(); }, 7},
        {"its dimming tag stands 5 over its slider",
         [&] { return placeIn(slider, first).top() - placeIn(tagText, first).bottom(); }, 5},
        {"the keep-off countdown stands 7 over its buttons",
         [&] { return placeIn(turnOn, cards[2]).top() - placeIn(countdown, cards[2]).bottom(); },
         7},
        {"a side row's texts stand 9 after its symbol's circle",
         [&] {
             return placeIn(sleepTitle, sleepRow).left() - placeIn(sleepCircle, sleepRow).right();
         },
         9},
    });
}

TEST(IslandDisplaysViewsTest, TheTurnOffButtonAndTheSettingsLinkBrightenOverTheHoverFade) {
    ShownDisplaysPage shown;
    korvane::testing::SteppedAnimationClock clock;
    QQuickItem* power = namedItem(shown.root(), "Turn Off Built-in Display", "IslandButton");
    QQuickItem* powerSymbol = power ? shownItem(power, "IslandSymbol") : nullptr;
    QQuickItem* link = namedItem(shown.root(), "Display Settings\u2026", "IslandButton");
    QQuickItem* linkText = link ? shownItem(link, "QQuickText") : nullptr;
    ASSERT_NE(powerSymbol, nullptr);
    ASSERT_NE(linkText, nullptr);
    const QVariant fade = korvane::testing::easedMotion(
        int(std::lround(IslandButtonStyle::kHoverFadeSeconds * 1000)), QEasingCurve::OutQuad);
    korvane::testing::expectItemValues({
        {"the pointer on the turn-off button brightens its symbol over the hover fade",
         [&] {
             return korvane::testing::observedMotion(
                 clock, korvane::testing::alphaOf(powerSymbol),
                 korvane::testing::pointerOn(shown.scene.window, power), fade);
         },
         fade},
        {"and on the settings link, its words",
         [&] {
             return korvane::testing::observedMotion(
                 clock, korvane::testing::alphaOf(linkText),
                 korvane::testing::pointerOn(shown.scene.window, link), fade);
         },
         fade},
    });
}

// Where the desktop has a night light its row leads the side column, saying what ends it, lit and
// selected while on; a press asks for the other state. Without one the sleep row comes first.
TEST(IslandDisplaysViewsTest, TheNightShiftRowLeadsTheColumnWhereTheDesktopHasANightLight) {
    ShownDisplaysPage shown;
    QQuickItem* sleepRow = namedItem(shown.root(), "Sleep Displays", "IslandDisplayOptionRow");
    ASSERT_NE(sleepRow, nullptr);
    EXPECT_EQ(namedItem(shown.root(), "Night Shift", "IslandDisplayOptionRow"), nullptr);

    shown.displays.nightShift.set(
        NightShiftStatus{true, NightShiftStatus::Schedule::sunsetToSunrise, 0, 0});
    QQuickItem* night = namedItem(shown.root(), "Night Shift", "IslandDisplayOptionRow");
    ASSERT_NE(night, nullptr);
    EXPECT_EQ(night->property("caption").toString(), "On Until Sunrise");
    EXPECT_TRUE(night->property("isOn").toBool());
    ASSERT_TRUE(korvane::testing::waitUntilItemStill(shown.scene.window, *sleepRow));
    EXPECT_LT(placeIn(night, shown.root()).top(), placeIn(sleepRow, shown.root()).top());
    QQuickItem* circle =
        shownItem(night, "QQuickRectangle", [](QQuickItem* item) { return item->width() == 26; });
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->property("color").value<QColor>(), QColor(Qt::white)) << "lit while on";

    shown.displays.nightShift.set(NightShiftStatus{false, NightShiftStatus::Schedule::off, 7, 0});
    EXPECT_EQ(night->property("caption").toString(), "Off");
    EXPECT_FALSE(night->property("isOn").toBool());
}

}  // namespace
}  // namespace korvane::island_displays_views_test
