// The open island draws no frames while nothing on it changes: a hidden mark that animates or
// follows a clock (the downloads ring with nothing downloading, the assistant's recording dot
// while nothing listens) would make the window draw again and again, unseen.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <chrono>

#include "assistant/testing/assistant_coordinator_sim.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "island/island_model.h"
#include "island/presentation/island_display.h"
#include "island/testing/island_test_displays.h"
#include "island/views/shell/island_view_model.h"
#include "island/views/testing/island_view_scene.h"
#include "tools/downloads/testing/downloads_service_sim.h"
#include "ui/testing/still_window.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

TEST(IslandIdleFramesViewsTest, TheOpenIslandDrawsNothingWhileNothingChanges) {
    ui::testing::testApplication();
    IslandDisplay display = testing::standInIslandDisplay();
    ManualScheduler scheduler;
    IslandModel model(IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true), scheduler);
    testing::IslandAssistantGlanceSim glance;
    testing::DownloadsServiceSim downloads;
    IslandViewModel root(model, IslandViewParts{.assistant = &glance, .downloads = &downloads});
    model.show(IslandTab::meetings);
    model.presentation.set(IslandPresentation::expanded);

    testing::QmlScene scene;
    const auto problem = testing::showIslandView(scene, root);
    ASSERT_TRUE(problem.empty()) << problem;
    ASSERT_NE(testing::waitForShownItem(scene, "IslandAssistantButton"), nullptr);
    ASSERT_NE(testing::waitForShownItem(scene, "IslandDownloadsTabButton"), nullptr);
    // The opening's motion settles.
    ASSERT_TRUE(testing::waitUntilStill(scene.window)) << "the open island never stopped drawing";

    QSignalSpy frames(&scene.window, &QQuickWindow::frameSwapped);
    for (int second = 0; second < 3; ++second) {
        scheduler.advanceBy(1s);
        QTest::qWait(400);
    }
    EXPECT_EQ(frames.count(), 0) << "frames drawn over 1.2 s with nothing changing";

    // A download without a total shows the ring, which turns: the window draws again.
    downloads.activity.set({.count = 1, .completed = 5});
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return frames.count() > 3; }, korvane::testing::kEventDeadlineMs));
}

}  // namespace
}  // namespace korvane
