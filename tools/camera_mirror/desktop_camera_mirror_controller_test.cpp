#include "tools/camera_mirror/desktop_camera_mirror_controller.h"

#include <gtest/gtest.h>

#include "platform/sim/display/screens_sim.h"
#include "platform/sim/input/event_monitors_sim.h"
#include "platform/sim/media/camera_capture_sim.h"
#include "platform/sim/system/system_events_sim.h"
#include "settings/testing/settings_fixture.h"
#include "tools/camera_mirror/camera_mirror_service.h"

namespace korvane {
namespace {

using std::chrono::milliseconds;

// The panel as the controller drives it, with the actions its view would call.
class MirrorPanelSim final : public CameraMirrorPanel {
public:
    MirrorPanelSim(const Rect& frame, CameraMirrorActions actions, int& alive)
        : actions(std::move(actions)), frame_(frame), alive_(alive) {
        ++alive_;
    }
    ~MirrorPanelSim() override { --alive_; }
    void setFrame(const Rect& frame) override { frame_ = frame; }
    Rect frame() const override { return frame_; }
    void orderFront() override { shown = true; }
    void orderOut() override { shown = false; }
    void setOpacity(double value) override { opacity = value; }
    void fadeTo(double value, double) override { opacity = value; }
    void animateFrame(const Rect& frame, double) override { frame_ = frame; }
    void setOptionsOpen(bool open) override { optionsOpen = open; }
    std::uint64_t windowId() const override { return 7; }

    CameraMirrorActions actions;
    bool optionsOpen = false;
    bool shown = false;
    double opacity = -1;

private:
    Rect frame_;
    int& alive_;
};

// The options panel, whose content asks for `height`.
class OptionsPanelSim final : public CameraMirrorOptionsPanel {
public:
    OptionsPanelSim(CameraMirrorOptionsActions actions, double& height, int& alive)
        : actions(std::move(actions)), height_(height), alive_(alive) {
        ++alive_;
    }
    ~OptionsPanelSim() override { --alive_; }
    void setFrame(const Rect& frame) override { frame_ = frame; }
    Rect frame() const override { return frame_; }
    double fittingHeight() const override { return height_; }
    void orderFront() override {}
    void orderOut() override {}
    std::uint64_t windowId() const override { return 8; }

    CameraMirrorOptionsActions actions;

private:
    Rect frame_;
    double& height_;
    int& alive_;
};

class DesktopCameraMirrorControllerTest : public ::testing::Test {
protected:
    DesktopCameraMirrorControllerTest() {
        // One 1440 x 900 display with a 25-point bar at its top: the usable area is 1440 x 875.
        screens.setScreens({{{0, 0, 1440, 900}, {0, 25, 1440, 875}}});
        camera.list = {{"usb-cam", "USB Camera", CameraMirrorDevice::Kind::external}};
    }

    MirrorPanelSim& panel() { return *static_cast<MirrorPanelSim*>(controller.panelForTest()); }

    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    platform::ScreensSim screens;
    platform::SystemEventsSim events;
    platform::CameraCaptureSim camera;
    platform::EventMonitorsSim monitors;
    CameraMirrorService service{camera};
    int panels = 0;
    int optionsPanels = 0;
    double optionsHeight = 299.4;
    DesktopCameraMirrorController controller{CameraMirrorEnvironment{
        .mainQueue = harness.mainQueue,
        .screens = screens,
        .systemEvents = events,
        .service = service,
        .settings = settings,
        .makePanel =
            [this](const Rect& frame, CameraMirrorActions actions) {
                return std::make_unique<MirrorPanelSim>(frame, std::move(actions), panels);
            },
        .makeOptionsPanel =
            [this](CameraMirrorOptionsActions actions) {
                return std::make_unique<OptionsPanelSim>(std::move(actions), optionsHeight,
                                                         optionsPanels);
            },
        .eventMonitors = &monitors,
    }};
    OptionsPanelSim& options() {
        return *static_cast<OptionsPanelSim*>(controller.optionsForTest());
    }
};

TEST_F(DesktopCameraMirrorControllerTest, ShowsUnderTheAnchorStartsCaptureAndHidesAgain) {
    controller.show(std::nullopt, {720, 868});
    EXPECT_TRUE(controller.isShowing.get());
    EXPECT_TRUE(panel().shown);
    EXPECT_EQ(panel().opacity, 1);
    // 220 high at 16:9: 391 wide, its top 12 under the anchor, centred on it.
    EXPECT_EQ(panel().frame(), (Rect{524.5, 636, 391, 220}));
    EXPECT_EQ(service.state.get(), CameraMirrorState::starting);
    controller.show(std::nullopt, {100, 100});
    EXPECT_EQ(panels, 1);

    controller.hide();
    EXPECT_FALSE(controller.isShowing.get());
    EXPECT_EQ(service.state.get(), CameraMirrorState::off);
    EXPECT_EQ(panels, 1);  // still fading out
    harness.mainQueue.advanceBy(milliseconds(200));
    EXPECT_EQ(panels, 0);
}

TEST_F(DesktopCameraMirrorControllerTest, ARefusedCamerasButtonOpensTheCameraMirrorsSettings) {
    std::vector<SettingsDestination> opened;
    controller.onOpenSettings = [&opened](const SettingsDestination& at) { opened.push_back(at); };
    controller.show(std::nullopt, {720, 868});
    panel().actions.openCameraSettings();
    EXPECT_EQ(opened, (std::vector<SettingsDestination>{
                          {SettingsPane::island, IslandSettingsPage::cameraMirror}}));
}

TEST_F(DesktopCameraMirrorControllerTest, ADragSnapsKeepsThePlaceAndTheNextShowOpensThere) {
    controller.show(std::nullopt, {720, 868});
    CameraMirrorActions& actions = panel().actions;
    const Point origin = actions.origin();
    actions.moveTo({origin.x - 464.5, origin.y - 300});
    actions.dragEnded();
    // 48 from the left margin: no snap; its centre at 255.5 of 1440 and 446 of 875.
    EXPECT_EQ(panel().frame(), (Rect{60, 336, 391, 220}));
    EXPECT_EQ(settings.cameraMirrorPlace.get(), (CameraMirrorPlace{0.177, 0.51}));
    actions.moveTo({20, 336});
    actions.dragEnded();
    EXPECT_EQ(panel().frame().x, 12);
    EXPECT_EQ(settings.cameraMirrorPlace.get(), (CameraMirrorPlace{0.144, 0.51}));

    controller.hide();
    harness.mainQueue.advanceBy(milliseconds(200));
    controller.show(std::nullopt, {720, 868});
    EXPECT_NEAR(panel().frame().midX(), 207.5, 1);
    EXPECT_NEAR(panel().frame().midY(), 446, 1);

    controller.resetPlace();
    EXPECT_EQ(settings.cameraMirrorPlace.get(), std::nullopt);
    EXPECT_EQ(panel().frame().maxY(), 856);
}

TEST_F(DesktopCameraMirrorControllerTest, ScalingStoresTheHeightOnceAfterTheLastStep) {
    controller.show(std::nullopt, {720, 868});
    panel().actions.scaleBy(1.1);
    panel().actions.scaleBy(1.1);
    EXPECT_EQ(panel().frame().height, 266);
    EXPECT_EQ(settings.cameraMirrorHeight.get(), 220);
    harness.mainQueue.advanceBy(milliseconds(600));
    EXPECT_EQ(settings.cameraMirrorHeight.get(), 266);
    // Never below 120, never above 80 % of the area.
    panel().actions.scaleBy(0.1);
    EXPECT_EQ(panel().frame().height, 120);
    panel().actions.moveTo({0, 755});
    panel().actions.resizeBy(CameraMirrorEdge::bottomRight, {5000, -5000});
    EXPECT_EQ(panel().frame(), (Rect{0, 227, 1152, 648}));
    panel().actions.resizeEnded();
    EXPECT_EQ(settings.cameraMirrorHeight.get(), 648);
}

TEST_F(DesktopCameraMirrorControllerTest, AnEdgeResizeFollowsThePointerAndTakesTheOptionsAlong) {
    controller.show(std::nullopt, {720, 868});
    panel().actions.toggleOptions();
    // The left edge dragged 89 points out: the right edge and the top stay (915.5 and 856).
    panel().actions.resizeBy(CameraMirrorEdge::left, {-30, 0});
    panel().actions.resizeBy(CameraMirrorEdge::left, {-89, 0});
    EXPECT_EQ(panel().frame(), (Rect{435.5, 586, 480, 270}));
    EXPECT_EQ(options().frame(), (Rect{535.5, 278, 280, 300}));
    EXPECT_EQ(settings.cameraMirrorHeight.get(), 220);
    panel().actions.resizeEnded();
    EXPECT_EQ(settings.cameraMirrorHeight.get(), 270);

    // The next resize starts from the new frame; closing the mirror during it keeps its height.
    panel().actions.resizeBy(CameraMirrorEdge::bottom, {0, 30});
    panel().actions.resizeBy(CameraMirrorEdge::bottom, {0, 50});
    EXPECT_EQ(panel().frame(), (Rect{435.5, 636, 391, 220}));
    EXPECT_EQ(options().frame().maxY(), 636 - 8);
    controller.hide();
    EXPECT_EQ(settings.cameraMirrorHeight.get(), 220);
}

TEST_F(DesktopCameraMirrorControllerTest, AShapeChangeRefitsKeepingTopAndCentre) {
    controller.show(std::nullopt, {720, 868});
    const Rect before = panel().frame();
    settings.cameraMirrorShape.set(CameraMirrorShape::circle);
    EXPECT_EQ(panel().frame(), (Rect{before.midX() - 110, before.y, 220, 220}));
}

TEST_F(DesktopCameraMirrorControllerTest, PausesHoldCaptureWhileTheMirrorStaysOpen) {
    events.sessionState = platform::LoginSessionState{.locked = true, .active = true};
    controller.show(std::nullopt, {720, 868});
    EXPECT_EQ(service.state.get(), CameraMirrorState::paused);
    EXPECT_TRUE(camera.starts.empty());
    events.sessionState = platform::LoginSessionState{.locked = false, .active = true};
    events.post(platform::SystemEvent::screenUnlocked);
    EXPECT_EQ(service.state.get(), CameraMirrorState::starting);
    camera.finishStart(16.0 / 9.0);
    EXPECT_EQ(service.state.get(), CameraMirrorState::live);

    const std::pair<platform::SystemEvent, platform::SystemEvent> pauses[] = {
        {platform::SystemEvent::screensDidSleep, platform::SystemEvent::screenUnlocked},
        {platform::SystemEvent::screenLocked, platform::SystemEvent::screenUnlocked},
        {platform::SystemEvent::willSleep, platform::SystemEvent::screensDidWake},
        {platform::SystemEvent::sessionDidResignActive,
         platform::SystemEvent::sessionDidBecomeActive},
    };
    for (const auto& [begins, ends] : pauses) {
        events.post(begins);
        EXPECT_EQ(service.state.get(), CameraMirrorState::paused);
        EXPECT_EQ(camera.running, std::nullopt);
        events.post(ends);
        EXPECT_EQ(service.state.get(), CameraMirrorState::starting);
        camera.finishStart(16.0 / 9.0);
    }
}

TEST_F(DesktopCameraMirrorControllerTest, OptionsOpenBesideTheMirrorAndFollowIt) {
    controller.toggleOptions();
    EXPECT_EQ(optionsPanels, 0);  // no mirror, no options

    controller.show(std::nullopt, {720, 868});
    panel().actions.toggleOptions();
    ASSERT_EQ(optionsPanels, 1);
    EXPECT_TRUE(panel().optionsOpen);
    // 280 wide, its height rounded up, centred 8 under the mirror (524.5, 636, 391, 220).
    EXPECT_EQ(options().frame(), (Rect{580, 328, 280, 300}));

    // Dragged to the bottom: the options go above it.
    panel().actions.moveTo({524.5, 40});
    EXPECT_EQ(options().frame(), (Rect{580, 268, 280, 300}));
    panel().actions.dragEnded();
    EXPECT_EQ(options().frame().y, panel().frame().maxY() + 8);

    // A camera plugged in makes the content taller: measured and placed again.
    optionsHeight = 330;
    options().actions.contentResized();
    EXPECT_EQ(options().frame().height, 330);

    // A size chip keeps the options open, beside the resized mirror.
    options().actions.setSize(CameraMirrorSize::large);
    EXPECT_EQ(settings.cameraMirrorHeight.get(), 320);
    EXPECT_EQ(panel().frame().height, 320);
    EXPECT_EQ(options().frame().y, panel().frame().maxY() + 8);

    panel().actions.toggleOptions();
    EXPECT_EQ(optionsPanels, 0);
    EXPECT_FALSE(panel().optionsOpen);
}

TEST_F(DesktopCameraMirrorControllerTest, TheOptionsSettingsEntryClosesThemAndOpensTheMirrorsPage) {
    std::vector<SettingsDestination> opened;
    controller.onOpenSettings = [&opened](const SettingsDestination& at) { opened.push_back(at); };
    controller.show(std::nullopt, {720, 868});
    controller.toggleOptions();
    ASSERT_EQ(optionsPanels, 1);
    options().actions.openSettings();
    EXPECT_EQ(optionsPanels, 1) << "the view that took the click stays until it has ended";
    harness.mainQueue.runPending();
    EXPECT_EQ(optionsPanels, 0);
    EXPECT_FALSE(panel().optionsOpen);
    EXPECT_EQ(opened, (std::vector<SettingsDestination>{
                          {SettingsPane::island, IslandSettingsPage::cameraMirror}}));
}

TEST_F(DesktopCameraMirrorControllerTest, OptionsCloseOnAPressElsewhereAndWithTheMirror) {
    controller.show(std::nullopt, {720, 868});
    controller.toggleOptions();
    const auto press = [](std::uint64_t window) {
        return platform::MonitoredEvent{.type = platform::MonitoredEventType::leftMouseDown,
                                        .window = window};
    };
    // Presses on the options and on the mirror leave them open and go on to their window.
    for (const std::uint64_t own : {std::uint64_t{7}, std::uint64_t{8}}) {
        EXPECT_TRUE(monitors.sendToOwnWindow(press(own)));
        harness.mainQueue.runPending();
        EXPECT_EQ(optionsPanels, 1);
    }
    // A press in another window of the program, or in another program, closes them.
    EXPECT_TRUE(monitors.sendToOwnWindow(press(42)));
    harness.mainQueue.runPending();
    EXPECT_EQ(optionsPanels, 0);
    EXPECT_EQ(monitors.monitorCount(), 0);
    EXPECT_FALSE(panel().optionsOpen);
    controller.toggleOptions();
    monitors.sendToOtherApplication(press(0));
    harness.mainQueue.runPending();
    EXPECT_EQ(optionsPanels, 0);

    controller.toggleOptions();
    CameraMirrorOptionsActions kept = options().actions;
    controller.hide();
    EXPECT_EQ(optionsPanels, 0);
    EXPECT_EQ(monitors.monitorCount(), 0);
    // A chip of a panel gone still sizes the mirror for its next show.
    kept.setSize(CameraMirrorSize::small);
    EXPECT_EQ(settings.cameraMirrorHeight.get(), 150);
}

}  // namespace
}  // namespace korvane
