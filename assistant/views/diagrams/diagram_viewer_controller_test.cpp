#include "assistant/views/diagrams/diagram_viewer_controller.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <functional>

#include "assistant/views/diagrams/diagram_viewer_image.h"
#include "assistant/views/diagrams/diagram_viewer_model.h"
#include "assistant/views/diagrams/diagram_viewer_picture_item.h"
#include "assistant/views/diagrams/diagram_viewer_view_model.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "core/testing/temp_folder.h"
#include "platform/sim/display/screens_sim.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/files/paths_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "platform/sim/windows/desktop_windows_sim.h"
#include "platform/sim/windows/workspace_sim.h"
#include "ui/testing/item_values.h"
#include "ui/testing/observed_motion.h"
#include "ui/testing/png_bytes.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/stepped_animation_clock.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

// A drawing as the renderer makes it: twice its point size, opaque red on its left half and
// transparent on its right half.
MermaidPicture drawing(QSize points) {
    QImage image(points * 2, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter(&image).fillRect(0, 0, image.width() / 2, image.height(), Qt::red);
    return {ui::testing::pngBytes(image), {double(points.width()), double(points.height())}};
}

// The diagram's PDF of `points`: opaque green all over.
std::string greenPdf(QSizeF points) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(points, QPageSize::Point));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(72);
        QPainter(&writer).fillRect(QRectF(QPointF(0, 0), points), Qt::green);
    }
    return bytes.toStdString();
}

// A renderer's PDF side that answers when the test says so, as the real one answers later.
struct PdfSourceStandIn {
    std::vector<std::pair<MermaidRequest, DiagramViewerVectors::PdfAnswer>> asked;
    std::vector<double> rasterScales;
    std::optional<std::string> raster = std::string("raster of the pdf");

    DiagramViewerVectors vectors() {
        return {[this](const MermaidRequest& request, DiagramViewerVectors::PdfAnswer answer) {
                    asked.emplace_back(request, std::move(answer));
                },
                [this](std::string_view, double scale) {
                    rasterScales.push_back(scale);
                    return raster;
                }};
    }
};

const MermaidRequest kFlowchart{"flowchart LR\n  A --> B", MermaidAppearance::dark, 13, 0};

QRect available() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The margins of `frame` in `area` across `sides` are equal, to the pixel.
void expectCentred(QRect frame, QRect area, Qt::Orientations sides) {
    if (sides & Qt::Horizontal) {
        EXPECT_LE(std::abs((frame.left() - area.left()) - (area.right() - frame.right())), 1);
    }
    if (sides & Qt::Vertical) {
        EXPECT_LE(std::abs((frame.top() - area.top()) - (area.bottom() - frame.bottom())), 1);
    }
}

// The engine the viewer's windows draw with; declared before the viewer, so it outlives them.
struct ViewerEngine : QQmlEngine {
    ViewerEngine() { addImportPath(QStringLiteral("qrc:/qt/qml")); }
};

void deleteClosedWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class DiagramViewerControllerTest : public ::testing::Test {
protected:
    const bool started_ = (ui::testing::testApplication(), true);
    ViewerEngine engine;
    DiagramViewerController viewer{engine};
};

TEST_F(DiagramViewerControllerTest, TheWindowTakesThePicturesPointSizeCentredOnTheScreen) {
    viewer.show(kFlowchart, drawing({300, 200}));
    QQuickWindow* window = viewer.window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->title(), "Diagram");
    EXPECT_TRUE(window->flags().testFlag(Qt::WindowStaysOnTopHint)) << "kept above the others";
    EXPECT_EQ(window->flags() & Qt::WindowType_Mask, Qt::Tool) << "a utility window";
    // The offscreen screen's free area is 800 x 800: at most 688 x 656. The canvas of 348 x 288
    // points (the picture framed) grows 688 / 348 times, to the width's limit.
    ASSERT_EQ(available().size(), QSize(800, 800));
    EXPECT_EQ(window->size(), QSize(688, 569)) << "points, not the picture's pixels";
    expectCentred(window->geometry(), available(), Qt::Horizontal | Qt::Vertical);

    viewer.show({"flowchart TB\n  A --> B", MermaidAppearance::dark, 13, 0}, drawing({1600, 150}));
    window = viewer.window();
    EXPECT_EQ(window->size(), QSize(688, 320))
        << "scaled down to 86% of the free width, and no lower than 320";
    // Across, the platform keeps the window's frame on the screen.
    expectCentred(window->geometry(), available(), Qt::Vertical);
}

TEST_F(DiagramViewerControllerTest, TheSameRequestRaisesItsWindowAnotherReplacesIt) {
    viewer.show(kFlowchart, drawing({300, 200}));
    QPointer<QQuickWindow> first = viewer.window();
    first->setWindowStates(Qt::WindowMinimized);
    viewer.show(kFlowchart, drawing({300, 200}));
    EXPECT_EQ(viewer.window(), first.data()) << "not rebuilt";
    EXPECT_FALSE(first->windowStates() & Qt::WindowMinimized) << "brought back to the front";

    struct Case {
        const char* what;
        MermaidRequest request;
    };
    const Case others[] = {
        {"another source", {"flowchart TB\n  A --> C", MermaidAppearance::dark, 13, 0}},
        {"another appearance", {kFlowchart.source, MermaidAppearance::light, 13, 0}},
        {"another font size", {kFlowchart.source, MermaidAppearance::dark, 15, 0}},
        {"another width", {kFlowchart.source, MermaidAppearance::dark, 13, 640}},
    };
    for (const Case& other : others) {
        viewer.show(kFlowchart, drawing({300, 200}));
        QPointer<QQuickWindow> before = viewer.window();
        viewer.show(other.request, drawing({120, 80}));
        EXPECT_TRUE(before.isNull()) << other.what << ": the old window goes";
        ASSERT_NE(viewer.window(), nullptr) << other.what;
        EXPECT_TRUE(viewer.window()->isVisible()) << other.what;
        EXPECT_EQ(viewer.window()->size(), QSize(480, 336))
            << other.what << ": twice the canvas of 168 x 168, at least 480 wide";
        EXPECT_EQ(viewer.shownRequest(), other.request) << other.what;
    }
}

TEST_F(DiagramViewerControllerTest, ClosingTheWindowForgetsIt) {
    viewer.show(kFlowchart, drawing({300, 200}));
    QPointer<QQuickWindow> closed = viewer.window();
    closed->close();
    EXPECT_EQ(viewer.window(), nullptr);
    EXPECT_EQ(viewer.shownRequest(), std::nullopt);
    deleteClosedWindows();
    EXPECT_TRUE(closed.isNull());

    viewer.show(kFlowchart, drawing({300, 200}));
    ASSERT_NE(viewer.window(), nullptr) << "the same request opens a new window";
    EXPECT_TRUE(viewer.window()->isVisible());
    EXPECT_EQ(viewer.shownRequest(), kFlowchart);
}

TEST_F(DiagramViewerControllerTest, ThePictureLiesOnItsCanvasOverTheCardsFillOfItsAppearance) {
    struct Case {
        MermaidAppearance appearance;
        QColor fill;
    };
    for (const Case& test : {Case{MermaidAppearance::dark, QColor(22, 22, 24)},
                             Case{MermaidAppearance::light, Qt::white}}) {
        viewer.show({kFlowchart.source, test.appearance, 13, 0}, drawing({200, 100}));
        const QImage shown = viewer.window()->grabWindow();
        ASSERT_FALSE(shown.isNull());
        const int y = shown.height() / 2;
        EXPECT_EQ(shown.pixelColor(shown.width() / 4, y), QColor(Qt::red));
        EXPECT_EQ(shown.pixelColor(shown.width() * 3 / 4, y), test.fill)
            << "the transparent half shows the fill";
        EXPECT_EQ(shown.pixelColor(10, 10), test.fill) << "the canvas's margin shows the fill";
    }
}

// A viewer with the platform's ports over sims, its window shown and active.
struct ShownViewer {
    void show(DiagramViewerDesktop desktop = {},
              std::optional<DiagramViewerVectors> vectors = std::nullopt) {
        viewer = std::make_unique<DiagramViewerController>(
            engine, DiagramViewerActionsEnvironment{pasteboard, workspace, paths, queue},
            std::move(vectors), desktop);
        viewer->show(kFlowchart, picture);
        ASSERT_NE(viewer->window(), nullptr);
        ASSERT_TRUE(
            QTest::qWaitForWindowActive(viewer->window(), korvane::testing::kEventDeadlineMs));
    }

    const bool started_ = (ui::testing::testApplication(), true);
    testing::TempFolder root;
    platform::PathsSim paths{root.path()};
    platform::PasteboardSim pasteboard;
    platform::WorkspaceSim workspace;
    ManualScheduler queue;
    ViewerEngine engine;
    const MermaidPicture picture = drawing({200, 100});
    std::unique_ptr<DiagramViewerController> viewer;
};

TEST(DiagramViewerShortcutsTest, CtrlCCopiesTheDiagramAndCtrlOOpensItAndCloses) {
    ShownViewer shown;
    shown.show();
    DiagramViewerController& viewer = *shown.viewer;
    QQuickWindow* window = viewer.window();
    ASSERT_EQ(QGuiApplication::focusWindow(), window);

    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(shown.pasteboard.data("image/png"), shown.picture.png);
    ASSERT_NE(viewer.actions(), nullptr);
    EXPECT_TRUE(viewer.actions()->copied.get());
    EXPECT_NE(viewer.window(), nullptr) << "copying keeps the viewer";

    QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(shown.workspace.opened().size(), 1u);
    EXPECT_EQ(std::filesystem::path(shown.workspace.opened()[0]).filename(), "Diagram.png");
    EXPECT_TRUE(QTest::qWaitFor([&] { return viewer.window() == nullptr; },
                                korvane::testing::kEventDeadlineMs))
        << "opening closes the viewer";
    EXPECT_EQ(viewer.shownRequest(), std::nullopt);
}

// The toolbar's copy symbol cross-fades to its check mark on the 0.15 s spring and back 1.5 s
// later on the 0.2 s spring.
TEST(DiagramViewerShortcutsTest, CopyingCrossFadesTheCheckMarkInAndOutOnItsSprings) {
    ShownViewer shown;
    shown.show();
    korvane::testing::SteppedAnimationClock clock;
    const std::vector<QQuickItem*> looks = korvane::testing::itemsShownOrNot(
        shown.viewer->window()->contentItem(), "AssistantCopiedLook");
    QObject* check =
        looks.empty() ? nullptr : looks.front()->findChild<QObject*>(QStringLiteral("copiedLook"));
    const auto seen = [&](const std::function<void()>& change, const QVariant& motion) {
        return korvane::testing::observedMotion(clock, check, "opacity", change, motion);
    };
    using korvane::testing::springMotion;
    korvane::testing::expectItemValues({
        {"Ctrl+C brings the check mark in on the 0.15 s spring",
         [&] {
             return seen(
                 [&] { QTest::keyClick(shown.viewer->window(), Qt::Key_C, Qt::ControlModifier); },
                 springMotion(0.15));
         },
         springMotion(0.15)},
        {"1.5 s later it goes on the 0.2 s spring",
         [&] { return seen([&] { shown.queue.advanceBy(seconds(1.5)); }, springMotion(0.2)); },
         springMotion(0.2)},
    });
}

TEST_F(DiagramViewerControllerTest, ThePdfTakesThePngsPlaceInTheSameWindow) {
    PdfSourceStandIn source;
    DiagramViewerController upgraded(engine, std::nullopt, source.vectors());
    upgraded.show(kFlowchart, drawing({200, 100}));
    ASSERT_EQ(source.asked.size(), 1u);
    EXPECT_EQ(source.asked[0].first, kFlowchart);
    upgraded.show(kFlowchart, drawing({200, 100}));
    EXPECT_EQ(source.asked.size(), 1u) << "the window on show is not drawn again";

    QQuickWindow* window = upgraded.window();
    const QSize before = window->size();
    const QImage png = window->grabWindow();
    const QPoint middle(png.width() / 4, png.height() / 2);
    ASSERT_EQ(png.pixelColor(middle), QColor(Qt::red));

    const std::string pdf = greenPdf({200, 100});
    source.asked[0].second(pdf);
    ASSERT_NE(upgraded.model(), nullptr);
    EXPECT_EQ(upgraded.model()->pdf(), pdf);
    EXPECT_TRUE(upgraded.model()->image.get()->isVector());
    EXPECT_EQ(window->size(), before) << "the window keeps its size";
    QImage shown = window->grabWindow();
    EXPECT_EQ(shown.pixelColor(middle), QColor(Qt::green)) << "the PDF is drawn in its place";
    EXPECT_EQ(shown.pixelColor(shown.width() * 3 / 4, shown.height() / 2), QColor(Qt::green));
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(22, 22, 24)) << "on the same canvas";

    // Resized, the picture follows and is drawn again at its new size.
    const QSize smaller(before.width() - 100, before.height() - 60);
    window->resize(smaller);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() == smaller; },
                                korvane::testing::kEventDeadlineMs));
    shown = window->grabWindow();
    ASSERT_EQ(shown.size(), smaller);
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::green));
}

TEST_F(DiagramViewerControllerTest, WithoutAPdfThatMakesAnImageThePngStays) {
    struct Case {
        const char* what;
        std::optional<std::string> answer;
    };
    const Case cases[] = {{"no PDF", std::nullopt},
                          {"data that is no PDF", std::string("%PDF-1.4 cut short")}};
    for (const Case& test : cases) {
        PdfSourceStandIn source;
        DiagramViewerController upgraded(engine, std::nullopt, source.vectors());
        upgraded.show(kFlowchart, drawing({200, 100}));
        ASSERT_EQ(source.asked.size(), 1u) << test.what;
        source.asked[0].second(test.answer);
        EXPECT_EQ(upgraded.model()->pdf(), std::nullopt) << test.what;
        EXPECT_FALSE(upgraded.model()->image.get()->isVector()) << test.what;
        const QImage shown = upgraded.window()->grabWindow();
        EXPECT_EQ(shown.pixelColor(shown.width() / 4, shown.height() / 2), QColor(Qt::red))
            << test.what;
    }
}

TEST_F(DiagramViewerControllerTest, APdfAfterTheViewerEndedChangesNothingShown) {
    PdfSourceStandIn source;
    DiagramViewerController upgraded(engine, std::nullopt, source.vectors());
    upgraded.show(kFlowchart, drawing({200, 100}));
    upgraded.show({"flowchart TB\n  X --> Y", MermaidAppearance::dark, 13, 0}, drawing({200, 100}));
    ASSERT_EQ(source.asked.size(), 2u);
    source.asked[0].second(greenPdf({200, 100}));
    EXPECT_EQ(upgraded.model()->pdf(), std::nullopt) << "the first diagram's PDF is not shown";
    const QImage shown = upgraded.window()->grabWindow();
    EXPECT_EQ(shown.pixelColor(shown.width() / 4, shown.height() / 2), QColor(Qt::red));
}

TEST(DiagramViewerCopyTest, CopiesThePdfDrawnAtThreePixelsAPointElseThePng) {
    ui::testing::testApplication();
    const MermaidPicture picture = drawing({200, 100});
    PdfSourceStandIn source;
    const DiagramViewerVectors vectors = source.vectors();
    DiagramViewerModel model(kFlowchart, picture);
    EXPECT_EQ(DiagramViewerController::pngToCopy(model, &vectors), picture.png);
    EXPECT_TRUE(source.rasterScales.empty()) << "nothing to draw before the PDF";

    ASSERT_TRUE(model.upgrade(greenPdf({200, 100})));
    EXPECT_EQ(DiagramViewerController::pngToCopy(model, &vectors), "raster of the pdf");
    EXPECT_EQ(source.rasterScales, std::vector<double>{3});
    source.raster.reset();
    EXPECT_EQ(DiagramViewerController::pngToCopy(model, &vectors), picture.png)
        << "a failed drawing falls back to the PNG";
    EXPECT_EQ(DiagramViewerController::pngToCopy(model, nullptr), picture.png);
}

TEST(DiagramViewerShortcutsTest, CtrlOOpensThePdfOnceItHasArrived) {
    ShownViewer shown;
    PdfSourceStandIn source;
    shown.show({}, source.vectors());
    ASSERT_EQ(source.asked.size(), 1u);
    source.asked[0].second(greenPdf({200, 100}));
    QQuickWindow* window = shown.viewer->window();

    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(shown.pasteboard.data("image/png"), "raster of the pdf");

    QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(shown.workspace.opened().size(), 1u);
    EXPECT_EQ(std::filesystem::path(shown.workspace.opened()[0]).filename(), "Diagram.pdf");
}

// The item the open window draws its diagram in; none when it shows none.
DiagramViewerPictureItem* pictureIn(QQuickItem* item) {
    if (auto* picture = qobject_cast<DiagramViewerPictureItem*>(item))
        return picture;
    for (QQuickItem* child : item->childItems()) {
        if (DiagramViewerPictureItem* picture = pictureIn(child))
            return picture;
    }
    return nullptr;
}

// The picture's frame in the window; empty when the window shows none.
QRectF shownPictureFrame(QQuickWindow* window) {
    DiagramViewerPictureItem* picture = pictureIn(window->contentItem());
    if (!picture)
        return {};
    return picture->mapRectToScene(QRectF(QPointF(0, 0), picture->size()));
}

// Whether a zoom of the window's picture view is still moving.
bool zooming(QQuickItem* item) {
    if (item->property("zooming").toBool())
        return true;
    for (QQuickItem* child : item->childItems()) {
        if (zooming(child))
            return true;
    }
    return false;
}

// The picture's frame once its zoom has come to rest.
QRectF settledPictureFrame(QQuickWindow* window) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return !zooming(window->contentItem()); },
                                korvane::testing::kEventDeadlineMs));
    return shownPictureFrame(window);
}

TEST_F(DiagramViewerControllerTest, TheZoomKeysZoomThePictureAboutTheWindowsCentre) {
    // A canvas of 248 x 188 fits the window of 496 x 376 at twice its size.
    viewer.show(kFlowchart, drawing({200, 100}));
    QQuickWindow* window = viewer.window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, korvane::testing::kEventDeadlineMs));
    ASSERT_NE(viewer.zoom(), nullptr);
    ASSERT_EQ(window->size(), QSize(496, 376));
    EXPECT_DOUBLE_EQ(viewer.zoom()->magnification.get(), 2);
    EXPECT_EQ(shownPictureFrame(window), QRectF(48, 48, 400, 200));

    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        double magnification;
    };
    const Case cases[] = {
        {"Ctrl+= zooms in", Qt::Key_Equal, Qt::ControlModifier, 2 * 1.25},
        {"Ctrl++ zooms in", Qt::Key_Plus, Qt::ControlModifier, 2 * 1.25},
        {"Ctrl+- zooms out", Qt::Key_Minus, Qt::ControlModifier, 2 / 1.25},
        {"Ctrl+0 shows actual size", Qt::Key_0, Qt::ControlModifier, 1},
    };
    for (const Case& test : cases) {
        QTest::keyClick(window, Qt::Key_9, Qt::ControlModifier);
        ASSERT_DOUBLE_EQ(viewer.zoom()->magnification.get(), 2) << "Ctrl+9 fits again";
        ASSERT_EQ(settledPictureFrame(window), QRectF(48, 48, 400, 200)) << test.what;
        QTest::keyClick(window, test.key, test.modifiers);
        const double m = test.magnification;
        EXPECT_DOUBLE_EQ(viewer.zoom()->magnification.get(), m) << test.what;
        EXPECT_TRUE(zooming(window->contentItem())) << test.what << " moves there in steps";
        const QRectF frame = settledPictureFrame(window);
        EXPECT_NEAR(frame.width(), 200 * m, 1e-9) << test.what;
        EXPECT_NEAR(frame.height(), 100 * m, 1e-9) << test.what;
        // The canvas stays centred: the picture lies 24 from its left and top.
        EXPECT_NEAR(frame.x(), (496 - 248 * m) / 2 + 24 * m, 1e-9) << test.what;
        EXPECT_NEAR(frame.y(), (376 - 188 * m) / 2 + 24 * m, 1e-9) << test.what;
    }

    QTest::keyClick(window, Qt::Key_Equal, Qt::ControlModifier);
    window->resize(600, 400);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() == QSize(600, 400); },
                                korvane::testing::kEventDeadlineMs));
    EXPECT_DOUBLE_EQ(viewer.zoom()->magnification.get(), 1.25) << "zoomed, resizing keeps it";
}

// The toolbar's button labelled `label`; none when the window shows no such button.
QQuickItem* toolbarButton(QQuickItem* item, const QString& label) {
    if (item->property("label").toString() == label && item->property("symbol").isValid())
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* button = toolbarButton(child, label))
            return button;
    }
    return nullptr;
}

QPoint centreOf(const QQuickItem& item) {
    return item.mapToScene(QPointF(item.width() / 2, item.height() / 2)).toPoint();
}

TEST(DiagramViewerToolbarTest, ItsButtonsZoomCopyAndOpen) {
    ShownViewer shown;
    shown.show();
    QQuickWindow* window = shown.viewer->window();
    QQuickItem* content = window->contentItem();
    for (const char* label :
         {"Zoom Out", "Zoom in", "Actual size", "Copy Image", "Open in Default App"}) {
        EXPECT_NE(toolbarButton(content, label), nullptr) << label;
    }
    // The toolbar lies over the window's bottom edge, 16 points up.
    QQuickItem* copy = toolbarButton(content, "Copy Image");
    ASSERT_NE(copy, nullptr);
    const QRectF copyFrame = copy->mapRectToScene(QRectF(0, 0, copy->width(), copy->height()));
    EXPECT_NEAR(copyFrame.bottom(), window->height() - 16 - 6, 1) << "inside the bar's padding";

    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(*toolbarButton(content, "Zoom in")));
    EXPECT_DOUBLE_EQ(shown.viewer->zoom()->magnification.get(), 2 * 1.25);
    QQuickItem* fit = toolbarButton(content, "Zoom to fit");
    ASSERT_NE(fit, nullptr) << "once zoomed, the fit button fits again";
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(*fit));
    EXPECT_DOUBLE_EQ(shown.viewer->zoom()->magnification.get(), 2);
    // At fit the toggle goes to the larger of twice the fit and actual size.
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(*toolbarButton(content, "Actual size")));
    EXPECT_DOUBLE_EQ(shown.viewer->zoom()->magnification.get(), 4);

    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(*copy));
    EXPECT_EQ(shown.pasteboard.data("image/png"), shown.picture.png);
    EXPECT_TRUE(shown.viewer->viewModel()->copied());
    const std::vector<QQuickItem*> copyLooks =
        korvane::testing::itemsShownOrNot(copy, "AssistantCopiedLook");
    ASSERT_EQ(copyLooks.size(), 1u);
    EXPECT_TRUE(copyLooks.front()->property("copied").toBool()) << "the check mark shows";
    EXPECT_NE(shown.viewer->window(), nullptr) << "copying keeps the viewer";

    QTest::mouseClick(window, Qt::LeftButton, {},
                      centreOf(*toolbarButton(content, "Open in Default App")));
    EXPECT_EQ(shown.workspace.opened().size(), 1u);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.viewer->window() == nullptr; },
                                korvane::testing::kEventDeadlineMs))
        << "opening closes the viewer";
}

TEST(DiagramViewerToolbarTest, AClickOnTheDiagramClosesItADragPansIt) {
    ShownViewer shown;
    shown.show();
    QQuickWindow* window = shown.viewer->window();
    for (int step = 0; step < 3; ++step)
        QTest::keyClick(window, Qt::Key_Equal, Qt::ControlModifier);
    const QRectF before = settledPictureFrame(window);

    const QPoint from(window->width() / 2, window->height() / 3);
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(window, from + QPoint(8 * step, 5 * step), 10);
    QTest::mouseRelease(window, Qt::LeftButton, {}, from + QPoint(80, 50), 10);
    QTest::qWait(50);
    const QRectF after = shownPictureFrame(window);
    EXPECT_GT(after.x(), before.x() + 20) << "the picture follows the pointer";
    EXPECT_GT(after.y(), before.y() + 20);
    EXPECT_EQ(after.size(), before.size()) << "panning keeps the zoom";
    ASSERT_NE(shown.viewer->window(), nullptr) << "a drag is no click";

    QTest::mouseClick(window, Qt::LeftButton, {}, from);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.viewer->window() == nullptr; },
                                korvane::testing::kEventDeadlineMs))
        << "a click closes the viewer";
}

TEST(DiagramViewerDesktopTest, OpensOnTheScreenTheUserWorksOnAndOnEveryDesktop) {
    ShownViewer shown;
    platform::ScreensSim screens;
    const platform::ScreenRect left{0, 0, 800, 800};
    const platform::ScreenRect right{800, 0, 1600, 1000};
    screens.setScreens({{left, left}, {right, {800, 30, 1600, 970}}});
    screens.setFocusedWindowFrame(platform::ScreenRect{1000, 200, 300, 300});
    platform::DesktopWindowsSim windows;
    shown.show({&screens, &windows, nullptr});
    QQuickWindow* window = shown.viewer->window();
    // The canvas of 248 x 188 grows twice, within 86% x 82% of the right screen's free area.
    EXPECT_EQ(window->size(), QSize(496, 376));
    expectCentred(window->geometry(), QRect(800, 30, 1600, 970), Qt::Horizontal | Qt::Vertical);
    EXPECT_EQ(windows.keptOnEveryDesktop(), std::vector<QWindow*>{window});
}

TEST(DiagramViewerDesktopTest, HidingFromScreenSharingEndsInAWindowMadeAnewInItsPlace) {
    ShownViewer shown;
    platform::DefaultsDomainSim defaults{"app.korvane"};
    Setting<bool> hidden(defaults, "hideFromScreenSharing", false);
    platform::DesktopWindowsSim windows;
    shown.show({nullptr, &windows, &hidden});
    QPointer<QQuickWindow> first = shown.viewer->window();
    EXPECT_EQ(shown.viewer->sharingType(), platform::WindowSharingType::readOnly);

    hidden.set(true);
    EXPECT_EQ(shown.viewer->sharingType(), platform::WindowSharingType::none) << "at once";
    EXPECT_EQ(shown.viewer->window(), first.data());
    QTest::keyClick(first, Qt::Key_Equal, Qt::ControlModifier);
    first->setGeometry(QRect(40, 60, 600, 400));
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->geometry() == QRect(40, 60, 600, 400); },
                                korvane::testing::kEventDeadlineMs));

    hidden.set(false);
    EXPECT_EQ(shown.viewer->window(), first.data()) << "made anew on the next turn";
    QTest::qWait(0);
    QCoreApplication::processEvents();
    QQuickWindow* made = shown.viewer->window();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, first.data());
    EXPECT_EQ(made->geometry(), QRect(40, 60, 600, 400)) << "in the old one's place and size";
    EXPECT_EQ(shown.viewer->sharingType(), platform::WindowSharingType::readOnly);
    EXPECT_TRUE(shown.viewer->zoom()->followsFit()) << "the zoom starts afresh";
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }, korvane::testing::kEventDeadlineMs))
        << "the old one goes";
    EXPECT_EQ(shown.viewer->shownRequest(), kFlowchart);

    hidden.set(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.viewer->window(), made) << "an equal value changes nothing";
}

}  // namespace
}  // namespace korvane
