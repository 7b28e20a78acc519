// Items that do their work as the frame is polished (rows, lists, layouts), laid over with a
// view-wide PolishBeforeFrame, draw each step of a motion of their view's width in one frame: Qt
// Quick's software renderer drew a second one, with nothing new in it, for their changes in the
// polish.

#include "ui/motion/polish_before_frame.h"

#include <gtest/gtest.h>

#include <QPropertyAnimation>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <string>

#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

// A view of 600 points whose row, list and layout follow its width, with or without the polish
// before the frame.
std::string viewOf(bool ahead) {
    return std::string("import QtQuick\nimport QtQuick.Layouts\nimport Korvane.Ui\n"
                       "Item {\n  id: view; width: 600; height: 200\n") +
           (ahead ? "  PolishBeforeFrame { target: view; wholeView: true }\n" : "") +
           "  Row { width: parent.width\n"
           "    Rectangle { width: parent.width / 2; height: 20; color: 'red' }\n"
           "    Rectangle { width: 40; height: 20; color: 'blue' } }\n"
           "  ListView { y: 30; width: parent.width; height: 100; model: 10\n"
           "    delegate: Rectangle { width: ListView.view.width / 3; height: 20; color: 'green' } }\n"
           "  RowLayout { y: 140; width: parent.width; height: 40\n"
           "    Rectangle { Layout.fillWidth: true; Layout.fillHeight: true; color: 'gray' }\n"
           "    Text { text: 'Korvane' } } }\n";
}

struct Motion {
    int steps = 0;
    int frames = 0;
};

// The view's width narrowed by 200 points over half a second, as a spring moves a page: the
// steps of the motion and the frames drawn meanwhile.
Motion narrowed(bool ahead) {
    testing::QmlScene scene;
    const std::string qml = viewOf(ahead);
    EXPECT_EQ(scene.load(qml.c_str(), QSize(700, 220)), "");
    if (!scene.root)
        return {};
    scene.window.show();
    QSignalSpy frames(&scene.window, &QQuickWindow::frameSwapped);
    EXPECT_TRUE(frames.wait(5000)) << "the window drew nothing";
    // The first frames settle.
    while (frames.wait(200)) {
    }
    Motion motion;
    QObject::connect(scene.root.get(), &QQuickItem::widthChanged, [&] { ++motion.steps; });
    frames.clear();
    QPropertyAnimation animation(scene.root.get(), "width");
    animation.setEndValue(400);
    animation.setDuration(500);
    animation.start();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return animation.state() == QAbstractAnimation::Stopped; }, 60000));
    // The last step's frames.
    (void)frames.wait(200);
    motion.frames = static_cast<int>(frames.count());
    return motion;
}

TEST(PolishBeforeFrame, AViewFollowingAMovingWidthDrawsEachStepOfTheMotionInOneFrame) {
    ui::testing::testApplication();
    const Motion ahead = narrowed(true);
    ASSERT_GT(ahead.steps, 10);
    EXPECT_LE(ahead.frames, ahead.steps) << "frames drawn for " << ahead.steps << " steps";
    // Without it the software renderer draws extra frames: what the test tells apart.
    const Motion drawnTwice = narrowed(false);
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
        EXPECT_TRUE(PolishBeforeFrame::polishesItsWork(*scene.item<QQuickItem>(worked)))
            << worked;
    for (const char* plain : {"plain", "text"})
        EXPECT_FALSE(PolishBeforeFrame::polishesItsWork(*scene.item<QQuickItem>(plain))) << plain;
}

}  // namespace
}  // namespace korvane
