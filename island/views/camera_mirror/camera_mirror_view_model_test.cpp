#include "island/views/camera_mirror/camera_mirror_view_model.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>
#include <memory>
#include <utility>

#include "core/testing/event_deadline.h"
#include "platform/sim/media/camera_capture_sim.h"
#include "settings/testing/settings_fixture.h"
#include "tools/camera_mirror/camera_mirror_service.h"
#include "ui/testing/accessible_item.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

class CameraMirrorViewModelTest : public ::testing::Test {
protected:
    CameraMirrorViewModelTest() {
        // The status measures its texts with the system font.
        ui::testing::testApplication();
        camera.list = {{"usb-cam", "USB Camera", platform::CameraDevice::Kind::external}};
        actions.origin = [this] { return origin; };
        actions.moveTo = [this](Point to) { moves.push_back(to); };
        actions.dragEnded = [this] { ++dragEnds; };
        actions.scaleBy = [this](double factor) { factors.push_back(factor); };
        actions.resizeBy = [this](CameraMirrorEdge edge, Point travel) {
            resizes.push_back({edge, travel});
        };
        actions.retry = [this] { ++retries; };
        actions.openCameraSettings = [this] { ++settingsOpened; };
    }

    void open() {
        service.wanted = true;
        service.refreshDevices();
        service.apply();
    }

    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    platform::CameraCaptureSim camera;
    CameraMirrorService service{camera};
    CameraMirrorActions actions;
    Point origin{100, 500};
    std::vector<Point> moves;
    std::vector<double> factors;
    std::vector<std::pair<CameraMirrorEdge, Point>> resizes;
    int dragEnds = 0;
    int retries = 0;
    int settingsOpened = 0;
};

TEST_F(CameraMirrorViewModelTest, TheStatusFollowsTheStateAndFitsTheRoom) {
    CameraMirrorViewModel view(service, settings, actions);
    view.setSize(300, 200);
    EXPECT_TRUE(view.spinner());
    open();
    camera.finishStart(std::nullopt);
    EXPECT_FALSE(view.spinner());
    EXPECT_EQ(view.statusSymbol(), "exclamationmark.triangle.fill");
    EXPECT_EQ(view.statusMessage(), "The camera didn't start");
    EXPECT_EQ(view.statusLayout(), "full");
    EXPECT_EQ(view.statusRoom(), QRectF(12, 12, 276, 140));
    // The smallest mirror keeps only the symbol, which still retries.
    view.setSize(120, 120);
    EXPECT_EQ(view.statusLayout(), "symbolOnly");
    view.performStatusAction();
    EXPECT_EQ(retries, 1);
    // No room at all measures nothing.
    view.setSize(0, 0);
    EXPECT_EQ(view.statusLayout(), "symbolOnly");

    service.failedDeviceID.reset();
    service.apply();
    camera.finishStart(4.0 / 3.0);
    EXPECT_TRUE(view.live());
    EXPECT_EQ(view.accessibleValue(), "USB Camera");
    settings.cameraMirrorGuides.set(true);
    EXPECT_TRUE(view.guides());
}

// A refused camera leads on: its button opens the settings that say how to let the camera in,
// the round button with the settings' gear where the room is small.
TEST_F(CameraMirrorViewModelTest, ARefusedCameraOpensTheCameraSettings) {
    camera.access = platform::CameraAuthorization::denied;
    CameraMirrorViewModel view(service, settings, actions);
    view.setSize(300, 200);
    open();
    ASSERT_EQ(service.state.get(), CameraMirrorState::denied);
    EXPECT_EQ(view.statusMessage(), "Korvane can't use the camera");
    EXPECT_EQ(view.statusButtonTitle(), QStringLiteral("Open Camera Settings\u2026"));
    EXPECT_EQ(view.statusButtonSymbol(), "gearshape.fill");
    view.performStatusAction();
    EXPECT_EQ(settingsOpened, 1);
    EXPECT_EQ(retries, 0);
}

TEST_F(CameraMirrorViewModelTest, ADragMovesThePanelByThePointersTravelOnTheDesktop) {
    CameraMirrorViewModel view(service, settings, actions);
    view.drag(400, 300);
    view.drag(450, 280);
    origin = {0, 0};  // read once, when the drag begins
    view.drag(380, 350);
    view.endDrag();
    // Desktop pixels grow downward, the panel's points upward.
    EXPECT_EQ(moves, (std::vector<Point>{{100, 500}, {150, 520}, {80, 450}}));
    EXPECT_EQ(dragEnds, 1);
    view.endDrag();
    EXPECT_EQ(dragEnds, 1);
}

TEST_F(CameraMirrorViewModelTest, WheelStepsAndEdgeDragsScaleTheMirror) {
    CameraMirrorViewModel view(service, settings, actions);
    view.wheel(120, 0);  // one notch of a wheel
    view.wheel(0, 4);    // a touchpad's pixels
    view.wheel(0, 0);    // nothing
    view.scaleBy(0);     // a pinch that reports nothing usable
    ASSERT_EQ(factors.size(), 2u);
    EXPECT_DOUBLE_EQ(factors[0], 1.05);
    EXPECT_DOUBLE_EQ(factors[1], 1.02);

    view.setSize(300, 200);
    EXPECT_TRUE(view.isEdge(296, 100));
    EXPECT_EQ(view.edgeCursor(296, 100), Qt::SizeHorCursor);
    EXPECT_EQ(view.edgeCursor(10, 190), Qt::SizeBDiagCursor);
    EXPECT_FALSE(view.isEdge(150, 100));
    EXPECT_EQ(view.edgeCursor(150, 100), Qt::ArrowCursor);
    // A press inside the mirror resizes nothing.
    view.beginResize(150, 100, 800, 400);
    view.resize(900, 300);
    EXPECT_TRUE(resizes.empty());
    // The right edge, by the pointer's travel since the press (desktop y down, points y up).
    view.beginResize(296, 100, 800, 400);
    view.resize(840, 390);
    view.resize(780, 430);
    using Step = std::pair<CameraMirrorEdge, Point>;
    EXPECT_EQ(resizes, (std::vector<Step>{{CameraMirrorEdge::right, {40, 10}},
                                          {CameraMirrorEdge::right, {-20, -30}}}));
    int ends = 0;
    actions.resizeEnded = [&] { ++ends; };
    CameraMirrorViewModel ending(service, settings, actions);
    ending.setSize(300, 200);
    ending.beginResize(150, 197, 0, 0);
    ending.endResize();
    ending.endResize();
    EXPECT_EQ(ends, 1);
    // A round mirror's edge follows its outline: its bounding corner is no edge.
    settings.cameraMirrorShape.set(CameraMirrorShape::circle);
    view.setSize(200, 200);
    EXPECT_FALSE(view.isEdge(3, 3));
    EXPECT_EQ(view.edgeCursor(100, 4), Qt::SizeVerCursor);
}

TEST_F(CameraMirrorViewModelTest, TheBarShowsOnlyWhileThePointerIsOverTheMirror) {
    auto view = std::make_unique<CameraMirrorViewModel>(service, settings, actions);
    testing::QmlScene scene;
    const std::string problem =
        scene.loadFile("qrc:/qt/qml/Korvane/Island/CameraMirrorView.qml", {300, 200},
                       {{"viewModel", QVariant::fromValue(view.get())}});
    ASSERT_TRUE(problem.empty()) << problem;
    scene.root->setSize({300, 200});
    scene.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));
    // The corner outside the rounded outline is not the mirror's.
    QTest::mouseMove(&scene.window, {1, 1});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !scene.root->property("controlsShown").toBool(); },
                                korvane::testing::kEventDeadlineMs));
    QTest::mouseMove(&scene.window, {150, 100});
    EXPECT_TRUE(QTest::qWaitFor([&] { return scene.root->property("controlsShown").toBool(); },
                                korvane::testing::kEventDeadlineMs));
    QTest::mouseMove(&scene.window, {1, 1});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !scene.root->property("controlsShown").toBool(); },
                                korvane::testing::kEventDeadlineMs));

    // The pointer on the bar's Close button is still over the mirror: the bar stays, and the
    // button takes the click.
    // Each next view model is handed to the view before the last one goes, which the view reads
    // until then.
    int closes = 0;
    auto closing = std::make_unique<CameraMirrorViewModel>(
        service, settings, CameraMirrorActions{.close = [&] { ++closes; }});
    closing->setSize(300, 200);
    scene.root->setProperty("viewModel", QVariant::fromValue(closing.get()));
    view = std::move(closing);
    QTest::mouseMove(&scene.window, {150, 100});
    ASSERT_TRUE(QTest::qWaitFor([&] { return scene.root->property("controlsShown").toBool(); },
                                korvane::testing::kEventDeadlineMs));
    auto* close = scene.root->findChild<QQuickItem*>(QStringLiteral("cameraMirrorClose"));
    ASSERT_NE(close, nullptr);
    const QPoint onClose =
        close->mapToScene({close->width() / 2, close->height() / 2}).toPoint();
    QTest::mouseMove(&scene.window, onClose);
    ASSERT_TRUE(QTest::qWaitFor([&] { return close->property("hovered").toBool(); },
                                korvane::testing::kEventDeadlineMs));
    EXPECT_TRUE(scene.root->property("controlsShown").toBool()) << "the bar goes under the pointer";
    QTest::mouseClick(&scene.window, Qt::LeftButton, {}, onClose);
    EXPECT_EQ(closes, 1);

    // A right click asks for the options; while they are open the bar stays without the pointer.
    int toggles = 0;
    auto toggling = std::make_unique<CameraMirrorViewModel>(
        service, settings, CameraMirrorActions{.toggleOptions = [&] { ++toggles; }});
    toggling->setSize(300, 200);
    scene.root->setProperty("viewModel", QVariant::fromValue(toggling.get()));
    view = std::move(toggling);
    QTest::mouseClick(&scene.window, Qt::RightButton, {}, {150, 100});
    EXPECT_EQ(toggles, 1);
    view->setOptionsOpen(true);
    // Once the mirror has seen the pointer leave, which alone would hide the bar.
    QQuickItem* mirror = testing::namedItem(scene.root.get(), "Move Camera Mirror");
    ASSERT_NE(mirror, nullptr);
    QTest::mouseMove(&scene.window, {1, 1});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !mirror->property("containsMouse").toBool(); },
                                korvane::testing::kEventDeadlineMs));
    EXPECT_TRUE(scene.root->property("controlsShown").toBool());
}

}  // namespace
}  // namespace korvane
