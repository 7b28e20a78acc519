// The front window on a private X server: top-level windows of known colours and processes,
// without a window manager, under openbox (frames) and under a compositing manager (xcompmgr),
// grabbed through the screen grabber and read back pixel by pixel.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <thread>
#include <vector>

#include "core/testing/event_deadline.h"
#include "platform/linux/media/screen_grabber_x11.h"
#include "platform/testing/child_process.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/x11/openbox_window_manager.h"

// After GoogleTest and Qt: Xlib's macros (None, Bool) would rewrite their names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace korvane::platform {
namespace {

constexpr unsigned long kFrontRed = 0xff0000;
constexpr unsigned long kFrontGreen = 0x00ff00;
constexpr unsigned long kFrontBlue = 0x0000ff;

template <class Condition>
bool frontWindowWaitFor(Condition condition,
                        std::chrono::milliseconds within = korvane::testing::kEventDeadline) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

class FrontWindowX11Test : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string problem = testing::guiApplicationOnPrivateDisplay();
        ASSERT_TRUE(problem.empty()) << problem;
        display_ = XOpenDisplay(nullptr);
        ASSERT_NE(display_, nullptr) << "the private X server took no second client";
    }
    void TearDown() override {
        compositor_ = {};
        if (display_ != nullptr) {
            setActive(0);
            XCloseDisplay(display_);
        }
    }

    // A top-level window of one colour that a window manager would manage, of process `pid`.
    Window showWindow(ScreenRect frame, unsigned long colour, unsigned long pid) {
        const Window window = XCreateSimpleWindow(
            display_, DefaultRootWindow(display_), frame.x, frame.y,
            static_cast<unsigned>(frame.width), static_cast<unsigned>(frame.height), 0, 0, colour);
        setProcessID(window, pid);
        // Where a window manager runs, it places the window itself unless told otherwise.
        XSizeHints hints{};
        hints.flags = USPosition | PPosition;
        hints.x = frame.x;
        hints.y = frame.y;
        XSetWMNormalHints(display_, window, &hints);
        XMapRaised(display_, window);
        XSync(display_, False);
        EXPECT_TRUE(frontWindowWaitFor([&] { return isViewable(window); }));
        return window;
    }
    // The same with a 32-bit visual whose pixels carry alpha, filled with `argb` (premultiplied).
    Window showTranslucentWindow(ScreenRect frame, unsigned long argb) {
        XVisualInfo info{};
        EXPECT_NE(XMatchVisualInfo(display_, DefaultScreen(display_), 32, TrueColor, &info), 0)
            << "the X server has no 32-bit visual";
        XSetWindowAttributes attributes{};
        attributes.colormap =
            XCreateColormap(display_, DefaultRootWindow(display_), info.visual, AllocNone);
        attributes.background_pixel = argb;
        attributes.border_pixel = 0;
        const Window window = XCreateWindow(
            display_, DefaultRootWindow(display_), frame.x, frame.y,
            static_cast<unsigned>(frame.width), static_cast<unsigned>(frame.height), 0, 32,
            InputOutput, info.visual, CWColormap | CWBackPixel | CWBorderPixel, &attributes);
        setProcessID(window, 5150);
        XMapRaised(display_, window);
        XSync(display_, False);
        EXPECT_TRUE(frontWindowWaitFor([&] { return isViewable(window); }));
        return window;
    }
    void setProcessID(Window window, unsigned long pid) {
        XChangeProperty(display_, window, XInternAtom(display_, "_NET_WM_PID", False), XA_CARDINAL,
                        32, PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
    }
    // As a window manager names the window the user works in; 0 names none.
    void setActive(Window window) {
        const Window root = DefaultRootWindow(display_);
        const Atom active = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
        if (window == 0) {
            XDeleteProperty(display_, root, active);
        } else {
            const unsigned long id = window;
            XChangeProperty(display_, root, active, XA_WINDOW, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(&id), 1);
        }
        XSync(display_, False);
    }
    bool isViewable(Window window) {
        XWindowAttributes attributes{};
        return XGetWindowAttributes(display_, window, &attributes) != 0 &&
               attributes.map_state == IsViewable;
    }
    void startCompositor() {
        compositor_ = testing::ChildProcess({"xcompmgr"});
        ASSERT_GT(compositor_.pid(), 0);
        ASSERT_TRUE(frontWindowWaitFor([&] {
            return XGetSelectionOwner(display_, XInternAtom(display_, "_NET_WM_CM_S0", False)) != 0;
        })) << "xcompmgr did not take the screen";
    }

    static std::uint32_t word(const ScreenGrabber::WindowGrab& grab, int x, int y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            grab.pixels.bytes.data() + static_cast<std::size_t>(y) * grab.pixels.bytesPerRow);
        return row[x];
    }
    static unsigned long colour(const ScreenGrabber::WindowGrab& grab, int x, int y) {
        return word(grab, x, y) & 0xffffff;
    }

    Display* display_ = nullptr;
    testing::ChildProcess compositor_;
};

TEST_F(FrontWindowX11Test, TheActiveProgramsTopWindowWinsElseTheTopmostNeverOursOrATinyOne) {
    const Window below = showWindow({20, 20, 200, 150}, kFrontRed, 1001);
    const Window above = showWindow({100, 60, 200, 150}, kFrontGreen, 1002);
    const Window ours =
        showWindow({0, 0, 320, 240}, kFrontBlue, static_cast<unsigned long>(::getpid()));
    const Window narrow = showWindow({400, 250, 119, 200}, kFrontBlue, 1003);
    ScreenGrabberX11 grabber("");

    // The active window's program owns the window below: it wins over the one on top.
    setActive(below);
    auto grab = grabber.grabFrontWindow();
    ASSERT_TRUE(grab.ok());
    EXPECT_EQ(grab->frame, (ScreenRect{20, 20, 200, 150}));
    EXPECT_EQ(grab->pixels.size, (PictureSize{200, 150}));
    EXPECT_EQ(grab->alpha, PixelAlpha::none);
    EXPECT_EQ(colour(*grab, 10, 10), kFrontRed) << "our own window on top was hidden for the grab";
    // Without a compositor the screen is read: what covers the window shows, as on screen.
    EXPECT_EQ(colour(*grab, 150, 100), kFrontGreen);
    EXPECT_TRUE(isViewable(ours)) << "and shown again";

    // Our own active window names no program: the topmost qualifying window is taken.
    setActive(ours);
    grab = grabber.grabFrontWindow();
    ASSERT_TRUE(grab.ok());
    EXPECT_EQ(grab->frame, (ScreenRect{100, 60, 200, 150}));

    // 120 units wide is wide enough; 119 was not.
    XResizeWindow(display_, narrow, 120, 120);
    XSync(display_, False);
    grab = grabber.grabFrontWindow();
    ASSERT_TRUE(grab.ok());
    EXPECT_EQ(grab->frame, (ScreenRect{400, 250, 120, 120}));

    for (const Window window : {below, above, narrow})
        XDestroyWindow(display_, window);
    XSync(display_, False);
    EXPECT_EQ(grabber.grabFrontWindow().error(), ScreenGrabber::Failure::noWindow)
        << "only our own window is left";
    XDestroyWindow(display_, ours);
}

TEST_F(FrontWindowX11Test, UnderAWindowManagerTheWindowIsTakenWithItsFrame) {
    testing::OpenboxWindowManager windowManager(testing::processDisplay().name());
    ASSERT_TRUE(windowManager.ready()) << "openbox did not start";
    const Window window = showWindow({60, 60, 300, 200}, kFrontRed, 2001);
    ScreenGrabberX11 grabber("");
    std::optional<ScreenGrabber::WindowGrab> grab;
    // Openbox lists and frames the window a moment after it maps.
    ASSERT_TRUE(frontWindowWaitFor([&] {
        auto taken = grabber.grabFrontWindow();
        if (taken.ok() && taken->frame.width > 300)
            grab = std::move(taken).value();
        return grab.has_value();
    })) << "no framed window was taken";
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    EXPECT_GT(grab->frame.height, 200) << "the title bar is part of the picture";
    EXPECT_LE(grab->frame.x, x);
    EXPECT_LT(grab->frame.y, y);
    EXPECT_EQ(grab->pixels.size, (PictureSize{grab->frame.width, grab->frame.height}));
    EXPECT_EQ(colour(*grab, x - grab->frame.x + 150, y - grab->frame.y + 100), kFrontRed);
    XDestroyWindow(display_, window);
    XSync(display_, False);
}

TEST_F(FrontWindowX11Test, UnderACompositorTheWindowsOwnPixelsShowAndItsAlphaIsKept) {
    startCompositor();
    const Window below = showWindow({20, 20, 200, 150}, kFrontRed, 3001);
    const Window above = showWindow({100, 60, 200, 150}, kFrontGreen, 3002);
    ScreenGrabberX11 grabber("");
    setActive(below);
    // The compositor takes the screen before it has redirected the windows already shown; until
    // it has, the grab falls back to the screen, where the window on top covers a corner.
    Result<ScreenGrabber::WindowGrab, ScreenGrabber::Failure> grab =
        fail(ScreenGrabber::Failure::noWindow);
    ASSERT_TRUE(frontWindowWaitFor([&] {
        grab = grabber.grabFrontWindow();
        return grab.ok() && colour(*grab, 150, 100) == kFrontRed;
    })) << "the window on top does not show";
    EXPECT_EQ(grab->pixels.size, (PictureSize{200, 150}));
    EXPECT_EQ(grab->alpha, PixelAlpha::none) << "a 24-bit window has no alpha";
    EXPECT_EQ(colour(*grab, 10, 10), kFrontRed);

    // Half-transparent red, premultiplied: alpha 0x80, red 0x80.
    const Window translucent = showTranslucentWindow({300, 200, 160, 140}, 0x80800000);
    setActive(translucent);
    grab = grabber.grabFrontWindow();
    ASSERT_TRUE(grab.ok());
    EXPECT_EQ(grab->alpha, PixelAlpha::premultiplied);
    EXPECT_EQ(grab->pixels.size, (PictureSize{160, 140}));
    EXPECT_EQ(word(*grab, 80, 70), 0x80800000u);
    for (const Window window : {below, above, translucent})
        XDestroyWindow(display_, window);
    XSync(display_, False);
}

}  // namespace
}  // namespace korvane::platform
