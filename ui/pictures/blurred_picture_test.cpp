#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QTest>

#include "core/testing/event_deadline.h"
#include "ui/pictures/blurred_picture_item.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

// A picture of `size`, red left of `edge` and blue right of it.
QImage redThenBlue(QSize size, int edge) {
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(0, 0, edge, size.height(), Qt::red);
    painter.fillRect(edge, 0, size.width() - edge, size.height(), Qt::blue);
    return picture;
}

// Blurred by 40 (a standard deviation of 20 points) in a 200 x 100 frame, the picture is worked
// at a fifth of its size, where the same blur spans 4 pixels: a pixel 22.5 points left of the
// edge stands 1.125 deviations from it and keeps 87 % of its red.
TEST(BlurredPictureTest, AnEdgeBlursAcrossTheRadiusAndThePictureStaysOpaqueToItsBorders) {
    const QImage blurred = blurredPicture(redThenBlue({200, 100}, 100), {200, 100}, 40);
    ASSERT_EQ(blurred.size(), QSize(40, 20));
    const auto red = [&](int x) { return qRed(blurred.pixel(x, 10)); };
    const auto blue = [&](int x) { return qBlue(blurred.pixel(x, 10)); };
    EXPECT_NEAR(red(15), 0.87 * 255, 12) << "a deviation from the edge";
    EXPECT_NEAR(blue(24), 0.87 * 255, 12) << "the same on the other side";
    EXPECT_GT(red(0), 250) << "five deviations away";
    EXPECT_NEAR(red(19) + red(20), 255, 6) << "mixed evenly across the edge";
    for (int x = 1; x < 40; ++x)
        EXPECT_LE(red(x), red(x - 1)) << x;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(qAlpha(blurred.pixel(x, y)), 255) << x << ", " << y;
}

TEST(BlurredPictureTest, ThePictureIsCutFromItsMiddleToTheFramesProportions) {
    // Green, red, blue thirds of a wide picture in a square frame: only the red third fills it,
    // and a blur that reads beyond the edges as the edge brings no green or blue in.
    QImage picture(300, 100, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(0, 0, 100, 100, Qt::green);
    painter.fillRect(100, 0, 100, 100, Qt::red);
    painter.fillRect(200, 0, 100, 100, Qt::blue);
    painter.end();
    for (const double radius : {0.0, 6.0}) {
        const QImage blurred = blurredPicture(picture, {50, 50}, radius);
        ASSERT_EQ(blurred.size(), QSize(50, 50)) << radius;
        for (const QPoint at : {QPoint(0, 0), QPoint(49, 25), QPoint(25, 25), QPoint(0, 49)})
            EXPECT_EQ(blurred.pixelColor(at), QColor(Qt::red))
                << radius << " at " << at.x() << ", " << at.y();
    }
    EXPECT_TRUE(blurredPicture(QImage(), {50, 50}, 40).isNull());
    EXPECT_TRUE(blurredPicture(picture, {0, 50}, 40).isNull());
}

TEST(BlurredPictureTest, TheItemDrawsTheBlurOverItsWholeSize) {
    ui::testing::testApplication();
    testing::QmlScene scene;
    ASSERT_EQ(scene.load(R"(
        import QtQuick
        import Korvane.Ui
        Rectangle {
            property alias picture: picture
            width: 200; height: 100
            color: "black"
            BlurredPicture { id: picture; anchors.fill: parent; radius: 40 }
        }
    )",
                         {200, 100}),
              "");
    auto* item = scene.item<BlurredPictureItem>("picture");
    ASSERT_NE(item, nullptr);
    item->setImage(redThenBlue({400, 200}, 200));
    scene.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window, testing::kEventDeadlineMs));
    const QImage drawn = scene.window.grabWindow();
    EXPECT_GT(qRed(drawn.pixel(2, 50)), 240);
    EXPECT_GT(qBlue(drawn.pixel(197, 97)), 240);
    const QColor middle = drawn.pixelColor(100, 50);
    EXPECT_NEAR(middle.red(), 128, 20);
    EXPECT_NEAR(middle.blue(), 128, 20);
}

}  // namespace
}  // namespace korvane
