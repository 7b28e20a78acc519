// Items that do their work as the frame is polished (rows, lists, layouts), laid over with a
// view-wide PolishBeforeFrame, draw each step of a motion of their view's width in one frame: Qt
// Quick's software renderer drew a second one, with nothing new in it, for their changes in the
// polish.

#include "ui/motion/polish_before_frame.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <string>

#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"
#include "ui/testing/width_motion.h"

namespace korvane {
namespace {

// A view of 600 points whose row, list and layout follow its width, with or without the polish
// before the frame.
std::string viewOf(bool ahead) {
    return std::string(
               "import QtQuick\nimport QtQuick.Layouts\nimport Korvane.Ui\n"
               "Item {\n  id: view; width: 600; height: 200\n") +
           (ahead ? "  PolishBeforeFrame { target: view; wholeView: true }\n" : "") +
           "  Row { width: parent.width\n"
           "    Rectangle { width: parent.width / 2; height: 20; color: 'red' }\n"
           "    Rectangle { width: 40; height: 20; color: 'blue' } }\n"
           "  ListView { y: 30; width: parent.width; height: 100; model: 10\n"
           "    delegate: Rectangle { width: ListView.view.width / 3; height: 20; color: 'green' } "
           "}\n"
           "  RowLayout { y: 140; width: parent.width; height: 40\n"
           "    Rectangle { Layout.fillWidth: true; Layout.fillHeight: true; color: 'gray' }\n"
           "    Text { text: 'Korvane' } } }\n";
}

// The view's width narrowed by 200 points over half a second.
testing::WidthMotion narrowed(bool ahead) {
    testing::QmlScene scene;
    const std::string qml = viewOf(ahead);
    EXPECT_EQ(scene.load(qml.c_str(), QSize(700, 220)), "");
    if (!scene.root)
        return {};
    return testing::moveWidth(scene, 400);
}

TEST(PolishBeforeFrame, AViewFollowingAMovingWidthDrawsEachStepOfTheMotionInOneFrame) {
    ui::testing::testApplication();
    const testing::WidthMotion ahead = narrowed(true);
    ASSERT_GT(ahead.steps, 10);
    EXPECT_LE(ahead.frames, ahead.steps) << "frames drawn for " << ahead.steps << " steps";
    // Without it the software renderer draws extra frames: what the test tells apart.
    const testing::WidthMotion drawnTwice = narrowed(false);
    EXPECT_GT(drawnTwice.frames, drawnTwice.steps + drawnTwice.steps / 4)
        << "frames drawn for " << drawnTwice.steps << " steps";
}

TEST(PolishBeforeFrame, NamesTheKindsThatWorkAsTheyArePolished) {
    ui::testing::testApplication();
    testing::QmlScene scene;
    ASSERT_EQ(scene.load("import QtQuick\nimport QtQuick.Layouts\nItem {\n"
                         "  property Item row: Row {}\n  property Item list: ListView {}\n"
                         "  property Item layout: ColumnLayout {}\n"
                         "  property Item plain: Rectangle {}\n  property Item text: Text {} }\n",
                         QSize(10, 10)),
              "");
    for (const char* worked : {"row", "list", "layout"})
        EXPECT_TRUE(PolishBeforeFrame::polishesItsWork(*scene.item<QQuickItem>(worked))) << worked;
    for (const char* plain : {"plain", "text"})
        EXPECT_FALSE(PolishBeforeFrame::polishesItsWork(*scene.item<QQuickItem>(plain))) << plain;
}

}  // namespace
}  // namespace korvane
