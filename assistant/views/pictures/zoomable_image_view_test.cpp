// The picture view of the viewers, driven by the mouse: a press that moves no more than 3 points
// in a straight line is a click; one that moves further is a drag from then on, which pans a
// picture larger than the view one to one with the pointer and clicks nothing.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>
#include <memory>
#include <vector>

#include "assistant/views/pictures/image_zoom_model.h"
#include "capture/screenshots/assistant/image_zoom_controller.h"
#include "core/testing/event_deadline.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

// A 600 x 400 picture in a view that pans by dragging and sends its clicks, sized to 300 x 200
// once it is made over its zoom, as the viewers lay it out.
constexpr char kView[] = R"(
import QtQuick
import Korvane.Assistant

ZoomableImageView {
    property int clicks: 0
    imageSize: Qt.size(600, 400)
    pansByDragging: true
    clickable: true
    onClicked: clicks += 1
}
)";

struct Drag {
    const char* what;
    // Whether the picture is shown at its own size, larger than the view, or fitted into it.
    bool actualSize;
    // Where the pointer goes after the press, from the press.
    std::vector<QPoint> path;
    int clicks;
    // How far the picture moved on screen.
    QPointF panned;
};

TEST(ZoomableImageViewTest, APressClicksWithinThreePointsAndDragsThePictureBeyondThem) {
    ui::testing::testApplication();
    const Drag drags[] = {
        {"a press released where it went down", true, {}, 1, {0, 0}},
        {"one that moved 3 points", true, {{3, 0}}, 1, {0, 0}},
        {"one that moved 2 across and 2 down, 2.8 in a line", true, {{2, 2}}, 1, {0, 0}},
        {"one that moved 3 across and 1 down, 3.2 in a line", true, {{3, 1}}, 0, {3, 1}},
        {"one that moved 20 across and 10 down", true, {{20, 10}}, 0, {20, 10}},
        {"one that went 6 points away and came back", true, {{6, 0}, {0, 0}}, 0, {0, 0}},
        {"one over a picture that fits", false, {{20, 10}}, 0, {0, 0}},
    };
    for (const Drag& drag : drags) {
        auto controller = std::make_shared<ImageZoomController>(1);
        ImageZoomModel zoom(controller);
        korvane::testing::QmlScene scene;
        ASSERT_EQ(scene.load(kView, {300, 200}, {{"zoom", QVariant::fromValue(&zoom)}}), "");
        scene.root->setSize({300, 200});
        scene.window.show();
        ASSERT_TRUE(
            QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));
        QQuickItem& view = *scene.root;
        if (drag.actualSize)
            controller->setMagnification(1, std::nullopt, false);
        const QPointF before(view.property("contentX").toDouble(),
                             view.property("contentY").toDouble());
        const QPoint at(150, 100);
        QPoint last = at;
        QTest::mousePress(&scene.window, Qt::LeftButton, {}, at);
        for (const QPoint& offset : drag.path)
            QTest::mouseMove(&scene.window, last = at + offset);
        QTest::mouseRelease(&scene.window, Qt::LeftButton, {}, last);
        const QPointF after(view.property("contentX").toDouble(),
                            view.property("contentY").toDouble());
        EXPECT_EQ(view.property("clicks").toInt(), drag.clicks) << drag.what;
        EXPECT_EQ(before - after, drag.panned) << drag.what;
    }
}

}  // namespace
}  // namespace korvane
