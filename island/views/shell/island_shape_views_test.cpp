// The island's outline draws each step of its motion in one frame: Qt Quick's software renderer
// would draw a second, with nothing new in it, when the shape worked out its path as the frame
// was polished.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

TEST(IslandShapeViewsTest, AStepOfItsNumbersIsDrawnInOneFrame) {
    ui::testing::testApplication();
    testing::QmlScene scene;
    const auto problem = scene.load(
        "import Korvane.Island\nIslandShape { ear: 6; topRadius: 8; bottomRadius: 12; "
        "bodyWidth: 120; bodyHeight: 30 }\n",
        QSize(400, 200));
    ASSERT_TRUE(problem.empty()) << problem;
    scene.window.show();
    QSignalSpy frames(&scene.window, &QQuickWindow::frameSwapped);
    ASSERT_TRUE(frames.wait(5000)) << "the window drew nothing";
    // The first frames settle.
    while (frames.wait(200)) {
    }

    for (int step = 1; step <= 3; ++step) {
        frames.clear();
        // A step of the motion moves every number at once.
        scene.root->setProperty("ear", 6 + step);
        scene.root->setProperty("bottomRadius", 12 + step);
        scene.root->setProperty("bodyWidth", 120 + 20 * step);
        scene.root->setProperty("bodyHeight", 30 + 10 * step);
        ASSERT_TRUE(frames.wait(2000)) << "step " << step << " was not drawn";
        EXPECT_FALSE(frames.wait(200)) << "step " << step << " drew a second frame";
        EXPECT_EQ(frames.count(), 1) << "step " << step;
    }
}

}  // namespace
}  // namespace korvane
