// The stopwatch's button as the island's tools row shows it, over a paused stopwatch: its symbol
// and time 5 apart on a capsule padded 9 on either side, read from the shown button.

#include <gtest/gtest.h>

#include <QQuickItem>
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
#include "ui/testing/item_values.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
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

}  // namespace
}  // namespace korvane::island_stopwatch_views_test
