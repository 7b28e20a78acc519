// The grid over the lock screen over the first-run Home list: its cells where the panel's grid
// places them, each row centred on its own, read live from the settings; nothing while the
// displays sleep. A press acts at once for what works under the lock and otherwise waits for the
// unlock, as does work a card does outside the island; the up-next service runs while Up Next is
// drawn, and its stop leaves another view's hold alone. The song card, shown with nothing playing,
// stands its note 7 over "Nothing playing".

#include "island/views/lock_screen/island_lock_screen_view_model.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "core/time/iso8601.h"
#include "island/island_model.h"
#include "island/lock_screen/island_lock_screen_model.h"
#include "island/presentation/island_metrics.h"
#include "island/testing/island_requests_fake.h"
#include "island/views/home/widgets/cards/island_up_next_widget_model.h"
#include "island/views/island_actions_object.h"
#include "meetings/calendar/calendar_store.h"
#include "meetings/up_next/up_next_service.h"
#include "platform/sim/files/calendar_source_sim.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "settings/app_settings.h"
#include "settings/testing/settings_fixture.h"
#include "tools/battery/testing/battery_service_sim.h"
#include "ui/testing/item_values.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace lock_screen_view_model_test {

struct Deferred {
    IslandWidget widget;
    std::function<void()> action;
};

class IslandLockScreenViewModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    IslandLockScreenViewModelTest() {
        settings.islandHomeWidgets.set(IslandHomeWidgets::standard());
        settings.islandWeatherEnabled.set(true);
        island.features.set(IslandFeatures{true, false});
    }

    std::unique_ptr<IslandLockScreenViewModel> makeGrid() {
        IslandLockScreenContent content;
        content.context.model = &island;
        content.context.settings = &settings;
        content.context.upNext = &upNext;
        content.context.calendar = &calendar;
        content.context.battery = &battery;
        content.context.placement = IslandWidgetPlacement::lockScreen;
        content.model = &state;
        content.rows = 2;
        content.handoff.continueAfterUnlock = [this](IslandWidget widget,
                                                     std::function<void()> action) {
            deferred.push_back({widget, std::move(action)});
        };
        content.handoff.openPage = [this](IslandTab tab) { opened.push_back(tab); };
        auto grid = std::make_unique<IslandLockScreenViewModel>(std::move(content), actions);
        grid->setSize(832, 312);
        return grid;
    }

    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    ManualScheduler scheduler{*parseIso8601("2026-03-20T15:00:00Z")};
    IslandModel island{IslandMetrics{}, scheduler};
    IslandLockScreenModel state;
    platform::CalendarSourceSim source;
    platform::DefaultsDomainSim defaults{"test"};
    Setting<bool> calendarEnabled{defaults, "calendarEnabled", false};
    Setting<std::vector<std::string>> calendarWatchedIDs{defaults, "calendarWatchedIDs", {}};
    CalendarStore calendar{source, {calendarEnabled, calendarWatchedIDs}};
    UpNextService upNext{calendar, calendarWatchedIDs, scheduler};
    testing::BatteryServiceSim battery;
    testing::IslandRequestsFake requests;
    IslandActionsObject actions{requests.record()};
    std::vector<Deferred> deferred;
    std::vector<IslandTab> opened;
};

TEST_F(IslandLockScreenViewModelTest, PlacesTheAllowedWidgetsRowByRowAndFollowsTheHomeList) {
    using enum IslandWidget;
    auto grid = makeGrid();
    EXPECT_EQ(grid->shownForTest(),
              (std::vector{nowPlaying, weather, upNext, timer, stopwatch, keepAwake}));
    const QVariantList cells = grid->cells();
    ASSERT_EQ(cells.size(), 6);
    // A 784-wide grid has 6 columns of 124: three medium cells fill row 0, the three small ones
    // of row 1 move right by 198 to stand in its middle.
    const double expected[][3] = {{0, 0, 256},   {264, 0, 256},  {528, 0, 256},
                                  {198, 136, 124}, {330, 136, 124}, {462, 136, 124}};
    for (int i = 0; i < 6; ++i) {
        const QVariantMap cell = cells[i].toMap();
        EXPECT_EQ(cell["x"].toDouble(), expected[i][0]) << i;
        EXPECT_EQ(cell["y"].toDouble(), expected[i][1]) << i;
        EXPECT_EQ(cell["width"].toDouble(), expected[i][2]) << i;
        EXPECT_EQ(cell["height"].toDouble(), 128) << i;
        EXPECT_NE(cell["face"].value<QObject*>(), nullptr) << i;
        EXPECT_EQ(cell["songCard"].toBool(), i == 0) << "the medium Now Playing is the song card";
    }

    state.hint.set(timer);
    for (const QVariant& cell : grid->cells())
        EXPECT_EQ(cell.toMap()["hinted"].toBool(), cell.toMap()["widget"] == "timer");

    settings.islandWeatherEnabled.set(false);
    const std::vector<IslandWidget> withoutWeather = grid->shownForTest();
    EXPECT_EQ(std::count(withoutWeather.begin(), withoutWeather.end(), weather), 0)
        << "the list is read live";

    state.displaysAsleep.set(true);
    EXPECT_FALSE(grid->drawn());
    EXPECT_TRUE(grid->cells().isEmpty());
    state.displaysAsleep.set(false);
    EXPECT_EQ(grid->cells().size(), 5);
}

TEST_F(IslandLockScreenViewModelTest, APressActsAtOnceUnderTheLockOrWaitsForTheUnlock) {
    auto grid = makeGrid();
    grid->press("stopwatch");
    grid->press("keepAwake");
    EXPECT_EQ(requests.calls, (std::vector<std::string>{"press stopwatch", "press keepAwake"}));
    EXPECT_TRUE(deferred.empty()) << "no hint for what acts at once";

    grid->press("weather");
    ASSERT_EQ(deferred.size(), 1u);
    EXPECT_EQ(deferred[0].widget, IslandWidget::weather);
    EXPECT_EQ(island.tab.get(), IslandTab::home) << "nothing opens under the lock";
    deferred[0].action();
    EXPECT_EQ(island.tab.get(), IslandTab::weather);
    EXPECT_EQ(opened, (std::vector<IslandTab>{IslandTab::weather}));

    // Without a connected calendar Up Next opens Meetings without pointing the island at it.
    island.show(IslandTab::home);
    grid->press("upNext");
    ASSERT_EQ(deferred.size(), 2u);
    deferred[1].action();
    EXPECT_EQ(island.tab.get(), IslandTab::home);
    EXPECT_EQ(opened.back(), IslandTab::meetings);

    // Focus not known yet on this desktop: its press waits too.
    IslandHomeWidgets withFocus = IslandHomeWidgets::standard();
    withFocus.add(IslandWidget::focus);
    settings.islandHomeWidgets.set(withFocus);
    grid->press("focus");
    ASSERT_EQ(deferred.size(), 3u);
    EXPECT_EQ(deferred[2].widget, IslandWidget::focus);
    deferred[2].action();
    EXPECT_EQ(requests.calls.back(), "press focus");

    // The clipboard has a page but never shows over the lock screen.
    grid->press("clipboard");
    grid->press("noSuchWidget");
    EXPECT_EQ(deferred.size(), 3u);
}

TEST_F(IslandLockScreenViewModelTest, AButtonInsideACardWaitsForTheUnlockToLeaveTheIsland) {
    auto grid = makeGrid();
    auto* card = qobject_cast<IslandUpNextWidgetModel*>(grid->faceForTest(IslandWidget::upNext));
    ASSERT_NE(card, nullptr);
    card->connectCalendar();
    ASSERT_EQ(deferred.size(), 1u);
    EXPECT_EQ(deferred[0].widget, IslandWidget::upNext);
    EXPECT_EQ(source.accessRequests, 0) << "nothing leaves the island under the lock";
    deferred[0].action();
    EXPECT_EQ(source.accessRequests, 1);
}

TEST_F(IslandLockScreenViewModelTest, KeepsUpNextRunningOnlyWhileItIsDrawn) {
    auto grid = makeGrid();
    EXPECT_TRUE(upNext.isActive());
    state.displaysAsleep.set(true);
    EXPECT_FALSE(upNext.isActive()) << "the displays sleep";
    state.displaysAsleep.set(false);
    EXPECT_TRUE(upNext.isActive());

    IslandHomeWidgets withoutUpNext = IslandHomeWidgets::standard();
    for (auto& item : withoutUpNext.items)
        item.isVisible = item.isVisible && item.widget != IslandWidget::upNext;
    settings.islandHomeWidgets.set(withoutUpNext);
    EXPECT_FALSE(upNext.isActive()) << "Up Next left the lock-screen widgets";
    settings.islandHomeWidgets.set(IslandHomeWidgets::standard());
    EXPECT_TRUE(upNext.isActive());
    {
        // Another view's hold outlives the grid's: the grid's stop leaves it running.
        Subscription home = upNext.start();
        grid.reset();
        EXPECT_TRUE(upNext.isActive());
    }
    EXPECT_FALSE(upNext.isActive()) << "the panel came down";
}

TEST_F(IslandLockScreenViewModelTest, KeepsTheBatteryReadOnlyWhileItIsAmongTheDrawnWidgets) {
    auto grid = makeGrid();
    EXPECT_EQ(battery.pollsHeld, 0) << "Battery is not on the first-run Home";

    IslandHomeWidgets withBattery = IslandHomeWidgets::standard();
    withBattery.add(IslandWidget::battery);
    settings.islandHomeWidgets.set(withBattery);
    EXPECT_EQ(battery.pollsHeld, 1);
    EXPECT_EQ(battery.polls.back(), std::chrono::seconds(10));
    settings.islandHomeWidgets.set(withBattery);
    EXPECT_EQ(battery.pollsHeld, 1) << "a redraw keeps the one poll";

    state.displaysAsleep.set(true);
    EXPECT_EQ(battery.pollsHeld, 0) << "the displays sleep";
    state.displaysAsleep.set(false);
    EXPECT_EQ(battery.pollsHeld, 1);
    grid.reset();
    EXPECT_EQ(battery.pollsHeld, 0) << "the panel came down";
}

TEST_F(IslandLockScreenViewModelTest, TheSongCardSaysNothingPlaysUnderItsNote) {
    auto grid = makeGrid();
    korvane::testing::QmlScene scene;
    ASSERT_EQ(
        scene.loadFile(
            "qrc:/qt/qml/Korvane/Island/IslandLockScreenView.qml", {832, 312},
            {{"viewModel", QVariant::fromValue(grid.get())}, {"width", 832}, {"height", 312}}),
        "");
    scene.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));
    QQuickItem* words = korvane::testing::shownItem(
        scene.root.get(), "QQuickText",
        [](QQuickItem* text) { return text->property("text").toString() == "Nothing playing"; });
    QQuickItem* stack = words ? words->parentItem() : nullptr;
    QQuickItem* note = stack ? korvane::testing::shownItem(stack, "SymbolIcon_") : nullptr;
    using korvane::testing::valueOf;
    korvane::testing::expectItemValues({
        {"the note is 30 points", [&] { return valueOf(note, "size"); }, 30},
        {"7 over the words", [&] { return korvane::testing::gapAfter(stack, 0, Qt::Vertical); }, 7},
        {"which are 14 points",
         [&] {
             return words ? QVariant(words->property("font").value<QFont>().pixelSize())
                          : QVariant();
         },
         14},
    });
}

}  // namespace lock_screen_view_model_test
}  // namespace korvane
