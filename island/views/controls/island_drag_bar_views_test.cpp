// The island's drag bar as its views show it: a 4-point track centred in the height its caller
// gives, a fill of at least 4 points in the bar's tint, and a drag that moves the fill with the
// pointer while it reports every step (a continuous bar) or only where it ends, past either end
// reporting 0 or 1; a bar that is not interactive takes no pointer.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <vector>

#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

class IslandDragBarViewsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    // A bar 200 wide and 18 high at (10, 10) of a 220 x 40 window.
    QQuickItem* load(bool continuous, bool interactive = true) {
        const std::string problem = scene.load(R"(
            import QtQuick
            import Korvane.Island
            Rectangle {
                property alias bar: bar
                color: "black"
                IslandDragBar {
                    id: bar
                    x: 10; y: 10; width: 200; height: 18
                    value: 0.2
                    tint: "red"
                }
            }
        )",
                                               {220, 40});
        EXPECT_EQ(problem, "");
        if (!problem.empty())
            return nullptr;
        auto* bar = scene.item<QQuickItem>("bar");
        bar->setProperty("continuous", continuous);
        bar->setProperty("interactive", interactive);
        scene.window.show();
        return bar;
    }

    static QQuickItem* part(QQuickItem* bar, const char* name) {
        return bar->findChild<QQuickItem*>(QString::fromLatin1(name));
    }

    static std::vector<double> reported(const QSignalSpy& spy) {
        std::vector<double> fractions;
        for (const auto& arguments : spy)
            fractions.push_back(arguments.at(0).toDouble());
        return fractions;
    }

    testing::QmlScene scene;
};

TEST_F(IslandDragBarViewsTest, TheTrackIsFourPointsInTheMiddleAndTheFillNeverLessThanFour) {
    QQuickItem* bar = load(true);
    ASSERT_NE(bar, nullptr);
    QQuickItem* track = part(bar, "dragBarTrack");
    QQuickItem* fill = part(bar, "dragBarFill");
    ASSERT_TRUE(track && fill);
    EXPECT_DOUBLE_EQ(track->height(), 4);
    EXPECT_DOUBLE_EQ(track->y(), 7) << "centred in the 18 points the caller gives";
    EXPECT_DOUBLE_EQ(fill->height(), 4);
    EXPECT_EQ(fill->property("color").value<QColor>(), QColor(Qt::red));
    const struct {
        double value;
        double fill;
    } cases[] = {{0.2, 40}, {0, 4}, {1.7, 200}, {-1, 4}};
    for (const auto& c : cases) {
        bar->setProperty("value", c.value);
        EXPECT_DOUBLE_EQ(fill->width(), c.fill) << "value " << c.value;
    }
}

TEST_F(IslandDragBarViewsTest, ADragMovesTheFillAndReportsEveryStepOrOnlyItsEnd) {
    const struct {
        const char* name;
        bool continuous;
        std::vector<double> reports;
    } cases[] = {
        {.name = "continuous", .continuous = true, .reports = {0.2, 0.4, 0.6, 0.6}},
        {.name = "on release only", .continuous = false, .reports = {0.6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QQuickItem* bar = load(c.continuous);
        ASSERT_NE(bar, nullptr);
        bar->setProperty("value", 0.9);
        QQuickItem* fill = part(bar, "dragBarFill");
        QSignalSpy changes(bar, SIGNAL(changeRequested(double)));
        // From 0.2 of the bar to 0.6, its x 10 in the window.
        QTest::mousePress(&scene.window, Qt::LeftButton, {}, QPoint(50, 19));
        QTest::mouseMove(&scene.window, QPoint(90, 12));
        QTest::mouseMove(&scene.window, QPoint(130, 25));
        EXPECT_DOUBLE_EQ(fill->width(), 120) << "the fill follows the pointer, not the value";
        QTest::mouseRelease(&scene.window, Qt::LeftButton, {}, QPoint(130, 25));
        EXPECT_EQ(reported(changes), c.reports);
        EXPECT_DOUBLE_EQ(fill->width(), 180) << "the value again once let go";
    }
}

TEST_F(IslandDragBarViewsTest, ADragPastEitherEndReportsTheEndAndAnInertBarNothing) {
    QQuickItem* bar = load(false);
    ASSERT_NE(bar, nullptr);
    QSignalSpy changes(bar, SIGNAL(changeRequested(double)));
    QTest::mousePress(&scene.window, Qt::LeftButton, {}, QPoint(100, 19));
    QTest::mouseMove(&scene.window, QPoint(218, 19));
    QTest::mouseRelease(&scene.window, Qt::LeftButton, {}, QPoint(218, 19));
    QTest::mousePress(&scene.window, Qt::LeftButton, {}, QPoint(100, 19));
    QTest::mouseMove(&scene.window, QPoint(2, 19));
    QTest::mouseRelease(&scene.window, Qt::LeftButton, {}, QPoint(2, 19));
    EXPECT_EQ(reported(changes), (std::vector<double>{1, 0}));

    bar->setProperty("interactive", false);
    QTest::mousePress(&scene.window, Qt::LeftButton, {}, QPoint(100, 19));
    QTest::mouseMove(&scene.window, QPoint(150, 19));
    QTest::mouseRelease(&scene.window, Qt::LeftButton, {}, QPoint(150, 19));
    EXPECT_EQ(changes.size(), 2) << "an inert bar takes no click nor drag";
    EXPECT_DOUBLE_EQ(part(bar, "dragBarFill")->width(), 40);
}

}  // namespace
}  // namespace korvane
