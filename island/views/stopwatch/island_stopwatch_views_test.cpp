// The stopwatch's button as the island's tools row shows it, over a paused stopwatch: its symbol
// and time 5 apart on a capsule padded 9 on either side, read from the shown button; and its
// strip in the folded island, drawing once a second while it runs.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <optional>
#include <string>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "island/island_model.h"
#include "island/presentation/island_display.h"
#include "island/testing/island_requests_fake.h"
#include "island/views/island_actions_object.h"
#include "island/views/stopwatch/island_stopwatch_view_model.h"
#include "tools/stopwatch/stopwatch_service.h"
#include "tools/stopwatch/testing/stopwatch_service_sim.h"
#include "ui/testing/item_values.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/still_window.h"
#include "ui/testing/test_application.h"

namespace korvane::island_stopwatch_views_test {
namespace {

class StandingStopwatch final : public StopwatchService {
public:
    void toggle() override {}
    void refreshTickAnchor() override {}
    double tick() const override { return 0; }
};

IslandMetrics stopwatchMetrics() {
    IslandDisplay display;
    display.frame = {0, 0, 1440, 900};
    display.menuBarHeight = 24;
    return IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true);
}

TEST(IslandStopwatchViewsTest, TheButtonsSymbolAndTimeStandFiveApart) {
    ui::testing::testApplication();
    ManualScheduler scheduler;
    IslandModel model{stopwatchMetrics(), scheduler};
    StandingStopwatch stopwatch;
    stopwatch.stopwatch.set(Stopwatch{65, std::nullopt});
    testing::IslandRequestsFake requests;
    IslandActionsObject actions{requests.record()};
    IslandStopwatchViewModel view{model, stopwatch, actions};
    korvane::testing::QmlScene scene;
    ASSERT_EQ(scene.loadFile("qrc:/qt/qml/Korvane/Island/IslandStopwatchButton.qml", {120, 40},
                             {{"stopwatch", QVariant::fromValue(&view)}}),
              "");
    scene.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));
    QQuickItem* capsule = scene.root->property("contentItem").value<QQuickItem*>();
    QQuickItem* label = capsule ? korvane::testing::shownItem(capsule, "QQuickRow") : nullptr;
    ASSERT_EQ(view.standing(), IslandStopwatchViewModel::Paused);
    korvane::testing::expectItemValues({
        {"its symbol and time stand 5 apart", [&] { return korvane::testing::gapAfter(label, 0); },
         5},
        {"on a capsule padded 9 on either side", [&] { return capsule->width() - label->width(); },
         18},
    });
}

// The running stopwatch's strip draws once a second, as its time changes, and nothing between.
TEST(IslandStopwatchViewsTest, TheRunningStripDrawsOnceASecond) {
    ui::testing::testApplication();
    ManualScheduler scheduler;
    IslandModel model{stopwatchMetrics(), scheduler};
    testing::StopwatchServiceSim stopwatch;
    stopwatch.stopwatch.set(Stopwatch{0, 0.0});
    stopwatch.tickAnchor.set(scheduler.now());
    testing::IslandRequestsFake requests;
    IslandActionsObject actions{requests.record()};
    IslandStopwatchViewModel view{model, stopwatch, actions};
    korvane::testing::QmlScene scene;
    ASSERT_EQ(scene.loadFile("qrc:/qt/qml/Korvane/Island/IslandStopwatchStrip.qml", {180, 32},
                             {{"stopwatch", QVariant::fromValue(&view)},
                              {"width", 180},
                              {"height", 32}}),
              "");
    scene.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));
    ASSERT_EQ(view.standing(), IslandStopwatchViewModel::Running);
    // Half a second on, between two ticks: each step of a second then crosses one.
    stopwatch.now += 0.5;
    scheduler.advanceBy(std::chrono::milliseconds(500));
    ASSERT_TRUE(korvane::testing::waitUntilStill(scene.window));

    int frames = 0;
    QObject::connect(&scene.window, &QQuickWindow::frameSwapped, &scene.window, [&] { ++frames; });
    constexpr int kSeconds = 3;
    for (int second = 1; second <= kSeconds; ++second) {
        const int drawn = frames;
        const QString before = view.timeText();
        stopwatch.now += 1;
        scheduler.advanceBy(std::chrono::seconds(1));
        ASSERT_NE(view.timeText(), before) << "the time changes on the tick";
        // The change is drawn, however late a busy machine draws it, and then nothing more.
        ASSERT_TRUE(QTest::qWaitFor([&] { return frames >= drawn + 1; },
                                    korvane::testing::kEventDeadlineMs));
        ASSERT_TRUE(korvane::testing::waitUntilStill(scene.window));
        EXPECT_LE(frames - drawn, 2) << "the strip drew between the seconds";
    }
}

}  // namespace
}  // namespace korvane::island_stopwatch_views_test
