// Items that do their work as the frame is polished (rows, lists, layouts), laid over with a
// view-wide PolishBeforeFrame, draw each step of a motion of their view's width in one frame, in a
// window that keeps its size and in one whose width moves with the view's (which X resizes and
// exposes), and a view that comes into sight draws once: Qt Quick's software renderer drew a
// second frame, with nothing new in it, for their changes in the polish.

#include "ui/motion/polish_before_frame.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <cstdlib>
#include <string>

#include "core/testing/event_deadline.h"
#include "platform/linux/windows/frame_clock_animation_driver.h"
#include "platform/linux/windows/quick_renderer_choice.h"
#include "platform/testing/gui_application.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"
#include "ui/testing/width_motion.h"

namespace korvane {
namespace {

// A view of 600 points whose row, list and layout follow its width, with or without the polish
// before the frame. The list has no current row, whose highlight would follow the row's width on
// an animation of its own.
std::string viewOf(bool ahead) {
    return std::string(
               "import QtQuick\nimport QtQuick.Layouts\nimport Korvane.Ui\n"
               "Item {\n  id: view; width: 600; height: 200\n") +
           (ahead ? "  PolishBeforeFrame { target: view; wholeView: true }\n" : "") +
           "  Row { width: parent.width\n"
           "    Rectangle { width: parent.width / 2; height: 20; color: 'red' }\n"
           "    Rectangle { width: 40; height: 20; color: 'blue' } }\n"
           "  ListView { y: 30; width: parent.width; height: 100; model: 10; currentIndex: -1\n"
           "    delegate: Rectangle { width: ListView.view.width / 3; height: 20; color: 'green' } "
           "}\n"
           "  RowLayout { y: 140; width: parent.width; height: 40\n"
           "    Rectangle { Layout.fillWidth: true; Layout.fillHeight: true; color: 'gray' }\n"
           "    Text { text: 'Korvane' } } }\n";
}

// The view's width narrowed by 200 points over half a second, inside its window or, with
// `window`, with the window's width, whose motion then steps on the program's frame clock.
testing::WidthMotion narrowed(bool ahead, bool window = false) {
    testing::QmlScene scene;
    const std::string qml = viewOf(ahead);
    EXPECT_EQ(scene.load(qml.c_str(), QSize(700, 220)), "");
    if (!scene.root)
        return {};
    if (!window)
        return testing::moveWidth(scene, 400);
    platform::FrameClockAnimationDriver::followFramesOf(scene.window);
    return testing::moveWindowWidth(scene, 400);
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

// In a real window on a private X server, which X resizes and exposes at every step (and Qt Quick
// draws at once as it is exposed), as the program's windows are drawn without direct rendering.
TEST(PolishBeforeFrameInAResizedWindow, AViewFillingAWindowWhoseWidthMovesDrawsEachStepInOneFrame) {
    platform::useSoftwareRenderer();
    ::setenv("QT_XCB_GL_INTEGRATION", "none", 1);
    const std::string problem = platform::testing::guiApplicationOnPrivateDisplay();
    ASSERT_TRUE(problem.empty()) << problem;
    const testing::WidthMotion ahead = narrowed(true, true);
    ASSERT_GT(ahead.steps, 10);
    EXPECT_LE(ahead.frames, ahead.steps) << "frames drawn for " << ahead.steps << " steps";
    const testing::WidthMotion drawnTwice = narrowed(false, true);
    EXPECT_GT(drawnTwice.frames, drawnTwice.steps + drawnTwice.steps / 4)
        << "frames drawn for " << drawnTwice.steps << " steps";
}

// The frames a view draws as it comes into sight: a column whose gap follows whether a mark
// shows, which it does only once the whole view does.
int framesComingIntoSight(bool ahead) {
    testing::QmlScene scene;
    const std::string qml =
        std::string(
            "import QtQuick\nimport Korvane.Ui\n"
            "Item {\n  id: view; width: 600; height: 200; visible: false\n") +
        (ahead ? "  PolishBeforeFrame { target: view; wholeView: true }\n" : "") +
        "  Column { width: parent.width\n"
        "    Rectangle { id: mark; width: 20; height: 20; color: 'red' }\n"
        "    Item { width: 10; height: mark.visible ? 30 : 0 }\n"
        "    Rectangle { width: 20; height: 20; color: 'blue' } } }\n";
    EXPECT_EQ(scene.load(qml.c_str(), QSize(700, 220)), "");
    if (!scene.root)
        return 0;
    scene.window.show();
    QSignalSpy frames(&scene.window, &QQuickWindow::frameSwapped);
    EXPECT_TRUE(frames.wait(testing::kEventDeadlineMs)) << "the window drew nothing";
    while (frames.wait(200)) {
    }
    frames.clear();
    scene.root->setVisible(true);
    EXPECT_TRUE(frames.wait(testing::kEventDeadlineMs))
        << "the view drew nothing as it came into sight";
    while (frames.wait(200)) {
    }
    return static_cast<int>(frames.count());
}

TEST(PolishBeforeFrame, AViewComingIntoSightDrawsOneFrame) {
    ui::testing::testApplication();
    EXPECT_EQ(framesComingIntoSight(true), 1);
    EXPECT_GT(framesComingIntoSight(false), 1) << "what the test tells apart";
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
