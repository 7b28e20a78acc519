#include "assistant/views/pictures/screenshot_viewer_controller.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>

#include "assistant/views/pictures/picture_thumbnail_item.h"
#include "assistant/views/pictures/screenshot_viewer_view_model.h"
#include "capture/screenshots/assistant/image_zoom_controller.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "platform/sim/display/screens_sim.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/files/file_chooser_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "platform/sim/media/picture_codec_sim.h"
#include "platform/sim/windows/desktop_windows_sim.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using platform::PictureCodecSim;

TEST(ScreenshotViewerContentSize, FitsWithinMostOfTheScreenNeverEnlargedAndNoSmallerThan320By240) {
    struct Case {
        const char* what;
        Size picture;
        Size area;
        Size content;
    };
    const Case cases[] = {
        {"a small picture keeps the smallest size", {100, 50}, {1440, 900}, {320, 240}},
        {"a large one is scaled by 0.246", {4000, 3000}, {1440, 900}, {984, 738}},
        {"one that fits keeps its size", {800, 600}, {1440, 900}, {800, 600}},
        {"a long one keeps the smallest height", {4000, 100}, {1440, 900}, {1238.4, 240}},
        {"no picture size takes most of the area", {0, 0}, {1440, 900}, {1238.4, 738}},
        {"without a screen the area is 1280 by 800", {2000, 2000}, {1280, 800}, {656, 656}},
    };
    for (const Case& test : cases) {
        const Size content = ScreenshotViewerController::contentSize(test.picture, test.area);
        EXPECT_NEAR(content.width, test.content.width, 1e-9) << test.what;
        EXPECT_NEAR(content.height, test.content.height, 1e-9) << test.what;
    }
}

// The engine the viewer's windows draw with; declared before the viewer, so it outlives them.
struct PictureViewerEngine : QQmlEngine {
    PictureViewerEngine() { addImportPath(QStringLiteral("qrc:/qt/qml")); }
};

AssistantScreenshot shot(std::string archive, platform::PictureSize pixels = {400, 200}) {
    return AssistantScreenshot{.id = Uuid::random(),
                               .archiveData = std::move(archive),
                               .pixelSize = pixels,
                               .captureScale = 2,
                               .thumbnail = {{30, 20}, PictureCodecSim::picture({30, 20})}};
}

template <class T>
T* findIn(QQuickItem* item) {
    if (auto* found = qobject_cast<T*>(item))
        return found;
    for (QQuickItem* child : item->childItems()) {
        if (T* found = findIn<T>(child))
            return found;
    }
    return nullptr;
}

// The first visible item whose property `name` reads `value`; none without one.
QQuickItem* itemWith(QQuickItem* item, const char* name, const QString& value) {
    if (item->isVisible() && item->property(name).toString() == value)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = itemWith(child, name, value))
            return found;
    }
    return nullptr;
}

class ScreenshotViewerControllerTest : public ::testing::Test {
protected:
    // Decodes what was asked and opens its window.
    void settle() {
        while (work.runAll() + mainQueue.runPending() > 0) {
        }
    }
    QQuickWindow* showAndWait(const AssistantScreenshot& screenshot) {
        viewer.show(screenshot);
        settle();
        QQuickWindow* window = viewer.window();
        if (window) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(window, korvane::testing::kEventDeadlineMs));
        }
        return window;
    }

    const bool started_ = (ui::testing::testApplication(), true);
    platform::PasteboardSim pasteboard;
    platform::FileChooserSim chooser;
    PictureCodecSim codec;
    platform::ScreensSim screens;
    platform::DesktopWindowsSim windows;
    platform::DefaultsDomainSim defaults{"app.korvane"};
    Setting<bool> hidden{defaults, "hideFromScreenSharing", false};
    ManualExecutor work;
    ManualScheduler mainQueue;
    PictureViewerEngine engine;
    ScreenshotViewerController viewer{ScreenshotViewerEnvironment{
        engine, {pasteboard, chooser, codec, work, mainQueue}, &screens, &windows, &hidden}};
};

TEST_F(ScreenshotViewerControllerTest, OpensOneWindowOnTheActiveScreenOnceThePictureIsDecoded) {
    screens.setScreens({{{0, 0, 800, 800}, {0, 30, 800, 770}}});
    const AssistantScreenshot first = shot(PictureCodecSim::picture({400, 200}));
    viewer.show(first);
    EXPECT_EQ(viewer.window(), nullptr) << "decoded first, off the main thread";
    QQuickWindow* window = showAndWait(first);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->title(), "Screenshot");
    EXPECT_EQ(window->size(), QSize(320, 240)) << "a 200 x 100 point picture, no smaller";
    EXPECT_EQ(window->minimumSize(), QSize(320, 240));
    EXPECT_EQ(window->flags() & Qt::WindowType_Mask, Qt::Tool) << "a utility window";
    EXPECT_TRUE(window->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(windows.keptOnEveryDesktop().back(), window);
    EXPECT_EQ(window->geometry().center(), QPoint(399, 414)) << "centred on the free area";

    ASSERT_NE(viewer.zoom(), nullptr);
    EXPECT_DOUBLE_EQ(viewer.zoom()->magnification.get(), 1) << "never enlarged";
    viewer.zoom()->zoomIn();
    viewer.show(first);
    EXPECT_EQ(viewer.window(), window) << "the same picture comes to the front";
    EXPECT_DOUBLE_EQ(viewer.zoom()->magnification.get(), 1.25) << "keeping its zoom";

    const AssistantScreenshot second = shot(PictureCodecSim::picture({3000, 1500}));
    viewer.show(second);
    EXPECT_EQ(viewer.window(), window) << "the old window stays until the new picture is ready";
    settle();
    ASSERT_NE(viewer.window(), nullptr);
    EXPECT_NE(viewer.window(), window);
    EXPECT_EQ(viewer.shownID(), second.id);
    EXPECT_EQ(viewer.window()->size(), QSize(688, 344)) << "86 % of the free width";

    viewer.close();
    EXPECT_EQ(viewer.window(), nullptr);
    EXPECT_EQ(viewer.shownID(), std::nullopt);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ScreenshotViewerControllerTest, APictureThatDoesNotDecodeShowsItsPreview) {
    QQuickWindow* window = showAndWait(shot("not a picture"));
    ASSERT_NE(window, nullptr);
    ASSERT_NE(viewer.viewModel(), nullptr);
    EXPECT_EQ(viewer.viewModel()->picture().image().size(), QSize(30, 20));
    EXPECT_EQ(viewer.viewModel()->pictureSize(), QSizeF(30, 20));
}

TEST_F(ScreenshotViewerControllerTest, ItsKeysZoomCopySaveAndClose) {
    const AssistantScreenshot picture = shot(PictureCodecSim::picture({4000, 2000}));
    QQuickWindow* window = showAndWait(picture);
    ASSERT_NE(window, nullptr);
    ImageZoomController& zoom = *viewer.zoom();
    const double fit = zoom.fitMagnification.get();
    ASSERT_LT(fit, 1);
    EXPECT_DOUBLE_EQ(zoom.magnification.get(), fit) << "opens at fit";

    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        double magnification;
    };
    const Case cases[] = {
        {"Ctrl+= zooms in", Qt::Key_Equal, Qt::ControlModifier, fit * 1.25},
        {"Ctrl++ zooms in", Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, fit * 1.25},
        {"Ctrl+- zooms out", Qt::Key_Minus, Qt::ControlModifier, fit / 1.25},
        {"Ctrl+0 shows the actual size", Qt::Key_0, Qt::ControlModifier, 1},
    };
    for (const Case& test : cases) {
        QTest::keyClick(window, Qt::Key_9, Qt::ControlModifier);
        ASSERT_DOUBLE_EQ(zoom.magnification.get(), fit) << "Ctrl+9 fits";
        QTest::keyClick(window, test.key, test.modifiers);
        EXPECT_DOUBLE_EQ(zoom.magnification.get(), test.magnification) << test.what;
    }

    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    settle();
    EXPECT_EQ(pasteboard.png(), "sim-png 4000x2000 dpi144") << "Ctrl+C copies the full picture";
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(chooser.requests.size(), 1u) << "Ctrl+S asks where to save";
    EXPECT_EQ(chooser.requests[0].saveExtension, "png");
    chooser.answer({});

    const std::pair<Qt::Key, Qt::KeyboardModifiers> closers[] = {
        {Qt::Key_Escape, Qt::NoModifier},
        {Qt::Key_W, Qt::ControlModifier},
        {Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier},
    };
    for (const auto& [key, modifiers] : closers) {
        window = showAndWait(picture);
        ASSERT_NE(window, nullptr) << "the same picture opens again in a new window";
        QTest::keyClick(window, key, modifiers);
        EXPECT_EQ(viewer.window(), nullptr)
            << QKeySequence(key | modifiers).toString().toStdString();
        EXPECT_EQ(viewer.shownID(), std::nullopt);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ScreenshotViewerControllerTest, TheBarShowsTheCaptureSizeOnlyWhenItIsKnown) {
    QQuickWindow* window = showAndWait(shot(PictureCodecSim::picture({400, 200})));
    ASSERT_NE(window, nullptr);
    QQuickItem* content = window->contentItem();
    for (const char* label : {"Zoom Out", "Zoom in", "Actual size", "Copy Image", "Save Image…"})
        EXPECT_NE(itemWith(content, "label", label), nullptr) << label;
    EXPECT_NE(itemWith(content, "text", QStringLiteral("400 × 200")), nullptr);
    EXPECT_NE(itemWith(content, "text", QStringLiteral("100%")), nullptr);

    // The 200 x 100 point picture lies in the middle of the 320 x 240 window at 100 %.
    auto* picture = findIn<PictureThumbnailItem>(content);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->mapRectToScene(QRectF(0, 0, picture->width(), picture->height())),
              QRectF(60, 70, 200, 100));

    window = showAndWait(shot(PictureCodecSim::picture({400, 200}), {0, 0}));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(itemWith(window->contentItem(), "text", QStringLiteral("0 × 0")), nullptr);
    EXPECT_NE(itemWith(window->contentItem(), "label", QStringLiteral("Copy Image")), nullptr);
}

TEST_F(ScreenshotViewerControllerTest, ADoubleClickTogglesAboutThePointerAndResizingFollowsTheFit) {
    QQuickWindow* window = showAndWait(shot(PictureCodecSim::picture({4000, 2000})));
    ASSERT_NE(window, nullptr);
    ImageZoomController& zoom = *viewer.zoom();
    auto* picture = findIn<PictureThumbnailItem>(window->contentItem());
    ASSERT_NE(picture, nullptr);
    const double fit = zoom.fitMagnification.get();
    ASSERT_LT(fit, 1);

    const QPoint pointer(300, 200);
    const QPointF under = picture->mapFromScene(pointer);
    QTest::mouseDClick(window, Qt::LeftButton, {}, pointer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return zoom.magnification.get() != fit; },
                                korvane::testing::kEventDeadlineMs));
    EXPECT_DOUBLE_EQ(zoom.magnification.get(), std::max(2 * fit, 1.0));
    const QPointF now = picture->mapToScene(under);
    EXPECT_NEAR(now.x(), pointer.x(), 1) << "the clicked point stays under the pointer";
    EXPECT_NEAR(now.y(), pointer.y(), 1);

    QTest::mouseDClick(window, Qt::LeftButton, {}, pointer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return zoom.isAtFit(); }, korvane::testing::kEventDeadlineMs))
        << "and back to fit";

    window->resize(800, 500);
    ASSERT_TRUE(QTest::qWaitFor([&] { return zoom.fitMagnification.get() == 0.4; },
                                korvane::testing::kEventDeadlineMs));
    EXPECT_DOUBLE_EQ(zoom.magnification.get(), 0.4) << "at fit, it stays fitted";
    EXPECT_EQ(picture->mapRectToScene(QRectF(0, 0, picture->width(), picture->height())),
              QRectF(0, 50, 800, 400))
        << "centred top to bottom";

    QTest::keyClick(window, Qt::Key_Equal, Qt::ControlModifier);
    window->resize(600, 500);
    ASSERT_TRUE(QTest::qWaitFor([&] { return zoom.fitMagnification.get() == 0.3; },
                                korvane::testing::kEventDeadlineMs));
    EXPECT_DOUBLE_EQ(zoom.magnification.get(), 0.5) << "zoomed, only the fit changes";
    EXPECT_NE(itemWith(window->contentItem(), "label", QStringLiteral("Zoom to fit")), nullptr);
}

TEST_F(ScreenshotViewerControllerTest, APinchZoomsAboutThePointBetweenTheFingers) {
    QQuickWindow* window = showAndWait(shot(PictureCodecSim::picture({4000, 2000})));
    ASSERT_NE(window, nullptr);
    ImageZoomController& zoom = *viewer.zoom();
    auto* picture = findIn<PictureThumbnailItem>(window->contentItem());
    ASSERT_NE(picture, nullptr);
    const double fit = zoom.magnification.get();
    static QPointingDevice* const touchscreen = QTest::createTouchDevice();

    const QPoint middle(300, 200);
    const QPointF under = picture->mapFromScene(middle);
    QTest::touchEvent(window, touchscreen)
        .press(0, middle - QPoint(40, 0))
        .press(1, middle + QPoint(40, 0));
    for (int step = 1; step <= 16; ++step) {
        QTest::touchEvent(window, touchscreen)
            .move(0, middle - QPoint(40 + 5 * step, 0))
            .move(1, middle + QPoint(40 + 5 * step, 0));
    }
    QTest::touchEvent(window, touchscreen)
        .release(0, middle - QPoint(120, 0))
        .release(1, middle + QPoint(120, 0));
    // The pinch counts from where it was recognised, a few points after the fingers moved.
    EXPECT_GT(zoom.magnification.get(), 1.4 * fit) << "the fingers moved three times apart";
    EXPECT_LE(zoom.magnification.get(), 3 * fit);
    const QPointF now = picture->mapToScene(under);
    EXPECT_NEAR(now.x(), middle.x(), 2);
    EXPECT_NEAR(now.y(), middle.y(), 2);
}

TEST_F(ScreenshotViewerControllerTest, HiddenFromSharingAtOnceAndMadeAnewWhenShownAgain) {
    QPointer<QQuickWindow> first = showAndWait(shot(PictureCodecSim::picture({4000, 2000})));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(viewer.sharingType(), platform::WindowSharingType::readOnly);
    hidden.set(true);
    EXPECT_EQ(viewer.sharingType(), platform::WindowSharingType::none);
    QTest::keyClick(first, Qt::Key_Equal, Qt::ControlModifier);
    first->setGeometry(QRect(40, 60, 600, 400));
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->geometry() == QRect(40, 60, 600, 400); },
                                korvane::testing::kEventDeadlineMs));

    hidden.set(false);
    EXPECT_EQ(viewer.window(), first.data()) << "made anew on the next turn";
    QTest::qWait(0);
    QCoreApplication::processEvents();
    QQuickWindow* made = viewer.window();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, first.data());
    EXPECT_EQ(made->geometry(), QRect(40, 60, 600, 400));
    EXPECT_EQ(viewer.sharingType(), platform::WindowSharingType::readOnly);
    EXPECT_TRUE(viewer.zoom()->followsFit()) << "back at fit";
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }, korvane::testing::kEventDeadlineMs))
        << "the old one goes";
}

}  // namespace
}  // namespace korvane
