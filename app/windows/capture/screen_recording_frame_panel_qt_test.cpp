// The recording frame's window on a private X server without a compositor, over a plain window
// of one colour: it covers the display, out of the window manager's hands; its dashed border lies
// just outside the recorded area, which keeps every pixel of the window below; the countdown
// circle shows while counting down and leaves the screen when it is cleared; clicks on the border
// and the circle reach the window below; a recording of the area, grabbed as the recorder grabs
// it, holds none of it; hiding unmaps it and showing again reuses it.

#include "app/windows/capture/screen_recording_frame_panel_qt.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickWindow>
#include <cstdlib>

#include "capture/recording/frame/overlay_screen_recording_frame.h"
#include "core/scheduling/manual_scheduler.h"
#include "platform/linux/media/screen_frames_x11.h"
#include "platform/linux/windows/island_panel_window_qt.h"
#include "platform/sim/display/screens_sim.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/x11/x11_test_input.h"

// After GoogleTest and Qt: Xlib's macros (None, Bool) would rewrite their names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace korvane::app {
namespace {

using namespace std::chrono_literals;
using platform::testing::processEventsUntil;

constexpr unsigned long kBelowGreen = 0x00c000;

class ScreenRecordingFramePanelQtTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("QT_QUICK_BACKEND", "software", 1);
        const std::string problem = platform::testing::guiApplicationOnPrivateDisplay();
        ASSERT_TRUE(problem.empty()) << problem;
        display = XOpenDisplay(nullptr);
        ASSERT_NE(display, nullptr);
        // A plain window of one colour over the whole display, taking presses.
        below = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 640, 480, 0, 0,
                                    kBelowGreen);
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        XChangeWindowAttributes(display, below, CWOverrideRedirect, &attributes);
        XSelectInput(display, below, ButtonPressMask);
        XMapWindow(display, below);
        XSync(display, False);
        screens.setScreens({{{0, 0, 640, 480}, {0, 0, 640, 480}}});
    }
    // Waits until the X server has carried out every request Qt has made so far: the frame's
    // shape goes through Qt's own connection, which the test's XSync does not wait for.
    static void syncQtConnection() {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        ASSERT_NE(x11, nullptr);
        XSync(x11->display(), False);
    }

    void TearDown() override {
        if (display) {
            XDestroyWindow(display, below);
            XCloseDisplay(display);
        }
    }

    bool isViewable(Window window) {
        XWindowAttributes attributes{};
        return XGetWindowAttributes(display, window, &attributes) &&
               attributes.map_state == IsViewable;
    }

    // The screen's pixel at (x, y), 0xRRGGBB.
    unsigned long pixel(int x, int y) {
        XImage* image =
            XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
        if (!image)
            return 0xffffffff;
        const unsigned long value = XGetPixel(image, 0, 0) & 0xffffff;
        XDestroyImage(image);
        return value;
    }
    bool reddish(unsigned long value) {
        return ((value >> 16) & 0xff) > 150 && ((value >> 8) & 0xff) < 100;
    }
    // Whether every pixel of the rectangle is the window below's green.
    bool allBelow(int x, int y, int width, int height) {
        XImage* image =
            XGetImage(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(width),
                      static_cast<unsigned>(height), AllPlanes, ZPixmap);
        if (!image)
            return false;
        bool same = true;
        for (int row = 0; row < height && same; ++row)
            for (int column = 0; column < width && same; ++column)
                same = (XGetPixel(image, column, row) & 0xffffff) == kBelowGreen;
        XDestroyImage(image);
        return same;
    }
    // How many pixels of the recorder's grab of `area` (cursor left out) are not the window
    // below's green, or -1 when nothing could be grabbed.
    int grabbedOtherThanBelow(platform::ScreenRect area) {
        platform::ScreenFramesX11 frames("");
        auto source = frames.open(
            {.kind = platform::ScreenFrameRequest::Kind::area, .area = area, .showsCursor = false});
        platform::ScreenFrame frame;
        if (!source || !(*source)->grab(frame))
            return -1;
        int other = 0;
        for (int row = 0; row < frame.height; ++row)
            for (int column = 0; column < frame.width; ++column) {
                const std::uint8_t* p =
                    &frame.bgrx[static_cast<std::size_t>(row * frame.bytesPerRow + column * 4)];
                if (p[0] != 0x00 || p[1] != 0xc0 || p[2] != 0x00)
                    ++other;
            }
        return other;
    }

    // Waits until `window` has drawn a frame of what it shows now and the X server has what Qt
    // gave it.
    static void settle(QQuickWindow& window) {
        bool drawn = false;
        const auto connection =
            QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] { drawn = true; });
        window.update();
        EXPECT_TRUE(processEventsUntil([&] { return drawn; })) << "the window drew no frame";
        QObject::disconnect(connection);
        syncQtConnection();
    }

    // The presses the window below has had since the last call.
    int pressesBelow() {
        int presses = 0;
        XSync(display, False);
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == ButtonPress && event.xbutton.window == below)
                ++presses;
        }
        return presses;
    }

    Display* display = nullptr;
    Window below = 0;
    platform::ScreensSim screens;
    ManualScheduler scheduler;
};

TEST_F(ScreenRecordingFramePanelQtTest, BordersTheAreaLetsClicksThroughAndClearsTheCountdown) {
    ScreenRecordingFramePanelQt panel(screens);
    OverlayScreenRecordingFrame frame(panel, scheduler);
    const Rect area{100, 80, 200, 160};
    frame.show({ScreenRecordingTarget::Area{0, area}}, scheduler.now() + 3s);
    ASSERT_NE(panel.windowForTest(), nullptr);
    const auto number = frame.windowNumber();
    ASSERT_TRUE(number);
    const Window window = *number;
    ASSERT_TRUE(processEventsUntil([&] { return isViewable(window); }));
    // Drawn once the first dash along the top, 1 to 3 pixels above the area, is red.
    ASSERT_TRUE(processEventsUntil([&] { return reddish(pixel(105, 78)); }))
        << std::hex << pixel(105, 78);

    // Over the whole display, and click-through.
    const QQuickWindow& quick = panel.windowForTest()->windowForTest();
    EXPECT_EQ(quick.geometry(), QRect(0, 0, 640, 480));
    EXPECT_TRUE(quick.flags().testFlag(Qt::WindowTransparentForInput));
    EXPECT_TRUE(quick.flags().testFlag(Qt::X11BypassWindowManagerHint));

    EXPECT_EQ(pixel(105, 79), kBelowGreen) << "a pixel's gap between the line and the area";
    // Its top-left corner, beside the circle.
    EXPECT_TRUE(allBelow(100, 80, 30, 30)) << "the area's corner is the window below's";
    // The countdown circle, centred on the area.
    EXPECT_TRUE(processEventsUntil([&] { return pixel(200, 160 + 70) != kBelowGreen; }));
    EXPECT_EQ(pixel(200, 160 + 90), kBelowGreen) << "outside the circle";

    // Clicks on the border and on the circle go to the window below.
    platform::testing::X11TestInput input(qgetenv("DISPLAY").toStdString(),
                                          platform::testing::X11TestInput::Source::program);
    pressesBelow();
    input.moveTo(105, 78);
    input.click(1);
    input.moveTo(200, 160);
    input.click(1);
    int presses = 0;
    EXPECT_TRUE(processEventsUntil([&] { return (presses += pressesBelow()) == 2; }))
        << presses << " of the 2 presses went through";

    // The recording runs: the circle goes, the area is the window below's again.
    frame.countdownEndsAt.set(std::nullopt);
    syncQtConnection();
    EXPECT_TRUE(allBelow(100, 80, 200, 160)) << "the circle left before the repaint";
    settle(panel.windowForTest()->windowForTest());
    EXPECT_TRUE(allBelow(100, 80, 200, 160));
    EXPECT_TRUE(reddish(pixel(105, 78)));
    // The recorder crops the display to the area: the border around it is not in the picture.
    EXPECT_EQ(grabbedOtherThanBelow({100, 80, 200, 160}), 0);
    EXPECT_GT(grabbedOtherThanBelow({97, 77, 206, 166}), 0) << "the border is on the display";

    frame.hide();
    EXPECT_EQ(frame.windowNumber(), std::nullopt);
    EXPECT_TRUE(processEventsUntil([&] { return !isViewable(window); }));

    // A screen recording: the same window, with nothing drawn on the display.
    frame.show({ScreenRecordingTarget::Screen{0}}, std::nullopt);
    EXPECT_EQ(frame.windowNumber(), number);
    ASSERT_TRUE(processEventsUntil([&] { return isViewable(window); }));
    settle(panel.windowForTest()->windowForTest());
    EXPECT_TRUE(allBelow(0, 0, 640, 480)) << "an empty frame shows nothing";
    frame.hide();
}

}  // namespace
}  // namespace korvane::app
