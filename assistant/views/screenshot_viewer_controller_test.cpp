#include "assistant/views/screenshot_viewer_controller.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQuickWindow>

#include "capture/screenshots/assistant_screenshot.h"
#include "ui/testing/png_bytes.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

std::string png(QSize size, Qt::GlobalColor colour) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return ui::testing::pngBytes(image);
}

AssistantScreenshot picture(std::string archive) {
    return AssistantScreenshot{.id = Uuid::random(),
                               .archiveData = std::move(archive),
                               .captureScale = 2,
                               .thumbnail = {{30, 20}, png({30, 20}, Qt::blue)}};
}

TEST(ScreenshotViewerController, TheWindowTakesThePicturesPointSizeWithinTheScreen) {
    EXPECT_EQ(ScreenshotViewerController::windowSize({2880, 1800}, 2, {1440, 860}),
              QSize(1376, 860));
    EXPECT_EQ(ScreenshotViewerController::windowSize({800, 600}, 1, {1440, 860}), QSize(800, 600));
    EXPECT_EQ(ScreenshotViewerController::windowSize({400, 3000}, 1, {1440, 860}), QSize(114, 860))
        << "a tall picture keeps its proportions";
    EXPECT_EQ(ScreenshotViewerController::windowSize({}, 1, {}), QSize(1280, 800));
}

TEST(ScreenshotViewerController, OneWindowRaisedForTheSamePictureReplacedForAnother) {
    ui::testing::testApplication();
    ScreenshotViewerController viewer;
    const AssistantScreenshot first = picture(png({400, 200}, Qt::red));
    viewer.show(first);
    ASSERT_NE(viewer.window(), nullptr);
    QQuickWindow* shown = viewer.window();
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->title(), "Screenshot");
    EXPECT_EQ(shown->size(), QSize(200, 100)) << "its size in points";
    viewer.show(first);
    EXPECT_EQ(viewer.window(), shown);

    const AssistantScreenshot broken = picture("not a picture");
    EXPECT_EQ(ScreenshotViewerController::fullPicture(broken).size(), QSize(30, 20))
        << "the preview stands in";
    viewer.show(broken);
    EXPECT_EQ(viewer.shownID(), broken.id);
    viewer.close();
    EXPECT_EQ(viewer.window(), nullptr);
    EXPECT_EQ(viewer.shownID(), std::nullopt);
    viewer.close();
}

TEST(ScreenshotViewerController, ThePictureOpensAgainAfterTheUserClosedItsWindow) {
    ui::testing::testApplication();
    ScreenshotViewerController viewer;
    const AssistantScreenshot shot = picture(png({400, 200}, Qt::red));
    viewer.show(shot);
    ASSERT_NE(viewer.window(), nullptr);
    viewer.window()->close();
    EXPECT_EQ(viewer.window(), nullptr);
    EXPECT_EQ(viewer.shownID(), std::nullopt);

    viewer.show(shot);
    ASSERT_NE(viewer.window(), nullptr);
    EXPECT_TRUE(viewer.window()->isVisible());
    EXPECT_EQ(viewer.shownID(), shot.id);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace korvane
