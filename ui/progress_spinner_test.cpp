// The small progress mark turns while it shows and stops where it is hidden, so that a window
// holding a hidden one (a list's "Looking for apps…" row) stops drawing once nothing changes; and
// a turning one draws a frame for each step of the animation clock, never more.

#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include "core/testing/event_deadline.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/stepped_animation_clock.h"
#include "ui/testing/still_window.h"
#include "ui/testing/test_application.h"

namespace korvane::ui {
namespace {

constexpr char kHiddenSpinner[] = R"(
import QtQuick
import Korvane.Ui

Item {
    width: 120; height: 80
    property alias row: row
    Row {
        id: row
        visible: false
        ProgressSpinner { width: 16; height: 16 }
        Text { text: "Looking…" }
    }
}
)";

TEST(ProgressSpinnerTest, TurnsWhileItShowsAndLetsItsWindowRestWhileHidden) {
    ui::testing::testApplication();
    korvane::testing::QmlScene scene;
    ASSERT_EQ(scene.load(kHiddenSpinner, QSize(120, 80)), "");
    scene.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));
    EXPECT_TRUE(korvane::testing::waitUntilStill(scene.window))
        << "a hidden spinner keeps its window drawing";

    int frames = 0;
    QObject::connect(&scene.window, &QQuickWindow::frameSwapped, &scene.window,
                     [&frames] { ++frames; });
    scene.item<QQuickItem>("row")->setVisible(true);
    EXPECT_TRUE(
        QTest::qWaitFor([&frames] { return frames >= 10; }, korvane::testing::kEventDeadlineMs))
        << "a shown spinner turns";

    scene.item<QQuickItem>("row")->setVisible(false);
    EXPECT_TRUE(korvane::testing::waitUntilStill(scene.window))
        << "a spinner hidden again keeps its window drawing";
}

// A shown spinner draws when its animation clock steps, one frame a step, and rests while the
// clock stands: the style's spinner turned on an animator, which asked for the next frame as soon
// as one was drawn, 193 frames a second where the display has 60 (unbounded where frames are drawn
// at once).
TEST(ProgressSpinnerTest, DrawsOneFrameForEachStepOfTheAnimationClock) {
    ui::testing::testApplication();
    korvane::testing::SteppedAnimationClock clock;
    korvane::testing::QmlScene scene;
    ASSERT_EQ(scene.load("import QtQuick\nimport Korvane.Ui\n"
                         "Item { ProgressSpinner { width: 16; height: 16 } }",
                         QSize(40, 40)),
              "");
    scene.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));
    // Qt starts the animation clock at its next event.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return clock.isRunning(); }, korvane::testing::kEventDeadlineMs))
        << "a shown spinner does not turn";
    EXPECT_TRUE(korvane::testing::waitUntilStill(scene.window))
        << "a spinner draws while its animation clock stands";

    constexpr int kSteps = 10;
    QSignalSpy frames(&scene.window, &QQuickWindow::frameSwapped);
    for (int step = 0; step < kSteps; ++step) {
        const qsizetype before = frames.size();
        clock.step(16);
        ASSERT_TRUE(QTest::qWaitFor([&] { return frames.size() > before; },
                                    korvane::testing::kEventDeadlineMs))
            << "step " << step << " of the clock drew nothing";
    }
    ASSERT_TRUE(korvane::testing::waitUntilStill(scene.window));
    EXPECT_EQ(frames.size(), kSteps) << "frames beyond the clock's steps";
}

}  // namespace
}  // namespace korvane::ui
