// The meeting countdown's own panel on a private X server: made on the first showing the island
// does not take, placed centred with its centre 142 pixels above the bottom of the active
// screen's work area, out of the window manager's hands and never focused, drawing the
// countdown's state, reporting the pointer over it, and faded out and hidden by the controller,
// taking no click while it fades.

#include "app/windows/island/meeting_countdown_panel_qt.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <cstdlib>

#include "app/windows/program_qml_engines.h"
#include "core/scheduling/manual_scheduler.h"
#include "meetings/countdown/desktop_meeting_countdown_controller.h"
#include "meetings/testing/meeting_countdown_controller_sim.h"
#include "platform/linux/windows/island_panel_window_qt.h"
#include "platform/sim/display/desktop_appearance_sim.h"
#include "platform/sim/display/screens_sim.h"
#include "platform/sim/system/system_events_sim.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/x11/x11_test_input.h"

// After GoogleTest and Qt: Xlib's macros (None, Bool) would rewrite their names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace korvane::app {
namespace {

using platform::testing::processEventsUntil;

// The island's engine, drawing with the desktop's settings as the program's does.
QQmlEngine& islandEngine(ProgramQmlEngines& engines, const platform::DesktopAppearance& desktop) {
    engines.useDisplayAccessibility(desktop.displayAccessibility());
    return engines.windows();
}

struct PanelOnDisplay {
    PanelOnDisplay()
        : controller({mainQueue, screens, appearance, systemEvents,
                      MeetingCountdownPanelQt::maker(islandEngine(engines, appearance))}) {}

    MeetingCountdownPanelQt* panel() const {
        return static_cast<MeetingCountdownPanelQt*>(controller.panel());
    }
    Window window() const { return static_cast<Window>(panel()->windowForTest().windowId()); }

    ProgramQmlEngines engines;
    ManualScheduler mainQueue;
    platform::ScreensSim screens;
    platform::DesktopAppearanceSim appearance;
    platform::SystemEventsSim systemEvents;
    DesktopMeetingCountdownController controller;
};

class MeetingCountdownPanelQtTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("QT_QUICK_BACKEND", "software", 1);
        const std::string problem = platform::testing::guiApplicationOnPrivateDisplay();
        ASSERT_TRUE(problem.empty()) << problem;
        display = XOpenDisplay(nullptr);
        ASSERT_NE(display, nullptr);
    }
    void TearDown() override {
        if (display)
            XCloseDisplay(display);
    }

    bool isViewable(Window window) {
        XWindowAttributes attributes{};
        return XGetWindowAttributes(display, window, &attributes) &&
               attributes.map_state == IsViewable;
    }

    Display* display = nullptr;
};

TEST_F(MeetingCountdownPanelQtTest, SitsAboveTheWorkAreasBottomUnmanagedAndUnfocused) {
    PanelOnDisplay f;
    // The private display is 640 x 480, with a 40-pixel dock at the bottom.
    f.screens.setScreens({{{0, 0, 640, 480}, {0, 0, 640, 440}}});
    f.screens.setPointerLocation(platform::ScreenPoint{320, 240});
    testing::MeetingCountdownSurfaceSim island;
    island.takesPrompt = false;
    f.controller.surface = &island;

    f.controller.startCountdown(MeetingCountdownController::Countdown::start("Standup"), {}, 30);
    ASSERT_NE(f.panel(), nullptr) << "the island refused: the panel is made";
    ASSERT_TRUE(processEventsUntil([&] { return isViewable(f.window()); }));
    XWindowAttributes attributes{};
    ASSERT_TRUE(XGetWindowAttributes(display, f.window(), &attributes));
    EXPECT_TRUE(attributes.override_redirect);
    EXPECT_EQ(attributes.width, 400);
    EXPECT_EQ(attributes.height, 76);
    EXPECT_EQ(attributes.x, (640 - 400) / 2);
    // Centre 142 above the work area's bottom (440): its top at 440 - 142 - 38.
    EXPECT_EQ(attributes.y, 440 - 142 - 38);
    XWMHints* hints = XGetWMHints(display, f.window());
    ASSERT_NE(hints, nullptr);
    EXPECT_FALSE(hints->input) << "the panel never takes the keyboard focus";
    XFree(hints);
    ASSERT_NE(f.panel()->viewForTest(), nullptr) << "the view was made";
}

TEST_F(MeetingCountdownPanelQtTest, ThePointerOverThePanelHoldsItsOutcome) {
    PanelOnDisplay f;
    f.screens.setScreens({{{0, 0, 640, 480}, {0, 0, 640, 480}}});
    f.controller.showUnanswered("Standup");
    ASSERT_TRUE(processEventsUntil([&] { return isViewable(f.window()); }));

    platform::testing::X11TestInput input(DisplayString(display),
                                          platform::testing::X11TestInput::Source::program);
    input.moveTo(320, 480 - 142);
    ASSERT_TRUE(processEventsUntil([&] { return f.controller.isHovered(); }))
        << "the view reports the pointer over it";
    f.mainQueue.advanceBy(seconds(10));
    EXPECT_TRUE(isViewable(f.window())) << "never hidden under the pointer";

    input.moveTo(10, 10);
    ASSERT_TRUE(processEventsUntil([&] { return !f.controller.isHovered(); }));
    f.mainQueue.advanceBy(seconds(1.6));
    // Gone after the fade, at full opacity again for the next showing.
    ASSERT_TRUE(processEventsUntil([&] { return !isViewable(f.window()); }));
    EXPECT_DOUBLE_EQ(f.panel()->viewForTest()->opacity(), 1.0);
}

// A recording's notice fades out with its Stop button still drawn: the panel takes no click
// meanwhile, and takes them again at its next showing.
TEST_F(MeetingCountdownPanelQtTest, AFadingPanelTakesNoClick) {
    PanelOnDisplay f;
    f.screens.setScreens({{{0, 0, 640, 480}, {0, 0, 640, 480}}});
    f.controller.showRecording("Standup", false, 1, {.stop = [] {}});
    ASSERT_TRUE(processEventsUntil([&] { return isViewable(f.window()); }));
    QQuickItem* view = f.panel()->viewForTest();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isEnabled());

    // Its time up, the notice starts to fade: still on screen, it takes no click.
    f.mainQueue.advanceBy(seconds(1));
    EXPECT_TRUE(isViewable(f.window()));
    EXPECT_GT(view->opacity(), 0);
    EXPECT_FALSE(view->isEnabled()) << "the panel fading out takes clicks";
    ASSERT_TRUE(processEventsUntil([&] { return !isViewable(f.window()); }));

    f.controller.showRecording("Standup", false, 4, {.stop = [] {}});
    EXPECT_TRUE(view->isEnabled()) << "the next showing takes its clicks";
    EXPECT_DOUBLE_EQ(view->opacity(), 1.0);
}

}  // namespace
}  // namespace korvane::app
