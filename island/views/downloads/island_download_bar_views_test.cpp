// A download's progress bar through a download's life, on the test's animation clock: without a
// total it sweeps along the track while it runs (its width known only once it is laid out, as in
// a row), stands still as a grey quarter at the leading edge while held, sweeps again from the
// leading edge when it goes on, and once its total is known fills from the leading edge to its
// fraction, in the accent, with no sweep left over.

#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QQuickItem>
#include <QTest>
#include <memory>
#include <vector>

#include "core/testing/event_deadline.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/stepped_animation_clock.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

constexpr double kWidth = 130;

class IslandDownloadBarViewsTest : public ::testing::Test {
protected:
    IslandDownloadBarViewsTest() {
        // The bar is made before its row gives it a width.
        const auto problem = scene.load(
            "import Korvane.Island\nIslandDownloadBar { width: 0; height: 3; moving: true }\n",
            {160, 20});
        EXPECT_TRUE(problem.empty()) << problem;
        scene.window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&scene.window, testing::kEventDeadlineMs));
        bar()->setWidth(kWidth);
    }

    QQuickItem* bar() const { return scene.root.get(); }
    // The capsules drawn on the track, the fill or the sweep.
    std::vector<QQuickItem*> capsules() const {
        std::vector<QQuickItem*> shown = testing::shownItems(bar(), "QQuickRectangle");
        std::erase(shown, bar());
        return shown;
    }
    void frames(qint64 ms) {
        for (qint64 moved = 0; moved < ms; moved += 16) {
            clock->step(16);
            QCoreApplication::processEvents();
        }
    }

    const bool started_ = (ui::testing::testApplication(), true);
    std::unique_ptr<testing::SteppedAnimationClock> clock =
        std::make_unique<testing::SteppedAnimationClock>();
    testing::QmlScene scene;
};

TEST_F(IslandDownloadBarViewsTest, WithoutATotalItSweepsWhileRunningAndRestsAtTheLeadingEdgeHeld) {
    ASSERT_TRUE(clock->waitForMotion()) << "a running bar without a total does not move";
    ASSERT_EQ(capsules().size(), 1u);
    QQuickItem* sweep = capsules().front();
    EXPECT_EQ(sweep->width(), kWidth / 4);
    const double start = sweep->x();
    EXPECT_LE(start, 0) << "the sweep comes in from before the leading edge";
    frames(700);
    EXPECT_GT(sweep->x(), start + kWidth / 4) << "halfway through its pass, it has moved along";
    frames(700);
    EXPECT_LT(sweep->x(), start + kWidth / 8) << "and starts again from the leading side";

    // Stalled: a still grey quarter at the leading edge, however far the sweep had come.
    frames(500);
    bar()->setProperty("moving", false);
    QCoreApplication::processEvents();
    ASSERT_EQ(capsules().size(), 1u);
    QQuickItem* held = capsules().front();
    EXPECT_EQ(held->x(), 0);
    EXPECT_EQ(held->width(), kWidth / 4);
    EXPECT_NEAR(held->property("color").value<QColor>().alphaF(), 0.45, 0.005);
    frames(300);
    EXPECT_EQ(capsules(), std::vector<QQuickItem*>{held});
    EXPECT_EQ(held->x(), 0) << "a held bar stands still";

    // Going on, a new sweep starts from the leading edge.
    bar()->setProperty("moving", true);
    ASSERT_TRUE(clock->waitForMotion());
    ASSERT_EQ(capsules().size(), 1u);
    EXPECT_LE(capsules().front()->x(), 0);
}

TEST_F(IslandDownloadBarViewsTest, OnceItsTotalIsKnownItFillsFromTheLeadingEdge) {
    ASSERT_TRUE(clock->waitForMotion());
    frames(900);
    bar()->setProperty("fraction", 0.6);
    frames(400);
    ASSERT_EQ(capsules().size(), 1u) << "no sweep is left over the fill";
    QQuickItem* fill = capsules().front();
    EXPECT_EQ(fill->x(), 0) << "the fill is drawn from the leading edge, not shifted along";
    EXPECT_NEAR(fill->width(), 0.6 * kWidth, 0.5);
    EXPECT_EQ(fill->property("color").value<QColor>().alphaF(), 1) << "in the accent";

    // At 0 % a dot as wide as the bar is high.
    bar()->setProperty("fraction", 0.0);
    frames(400);
    EXPECT_EQ(capsules().front()->width(), 3);
}

}  // namespace
}  // namespace korvane
