// The screen grabber on a private X server: windows of known colours, put where the test wants
// them and named active as a window manager would, grabbed and decoded again.

#include "platform/linux/screen_grabber_x11.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <cstdint>

#include "platform/linux/picture_codec_qt.h"
#include "platform/testing/gui_application.h"

// After GoogleTest and Qt: Xlib's macros (None, Bool) would rewrite their names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace korvane::platform {
namespace {

using ScreenGrabberFailure = ScreenGrabber::Failure;

constexpr unsigned long kRed = 0xff0000;
constexpr unsigned long kBlue = 0x0000ff;

class ScreenGrabberX11Test : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string problem = testing::guiApplicationOnPrivateDisplay();
        ASSERT_TRUE(problem.empty()) << problem;
        display_ = XOpenDisplay(nullptr);
        ASSERT_NE(display_, nullptr) << "the private X server took no second client";
    }
    void TearDown() override {
        if (display_ != nullptr)
            XCloseDisplay(display_);
    }

    // A window at `frame`, red on its left half and blue on its right, shown where it was put
    // (nothing manages it).
    Window showTwoColourWindow(ScreenRect frame) {
        const Window root = DefaultRootWindow(display_);
        const Window window = XCreateSimpleWindow(display_, root, frame.x, frame.y,
                                                  static_cast<unsigned>(frame.width),
                                                  static_cast<unsigned>(frame.height), 0, 0, kRed);
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        XChangeWindowAttributes(display_, window, CWOverrideRedirect, &attributes);
        XMapWindow(display_, window);
        XSync(display_, False);
        GC gc = XCreateGC(display_, window, 0, nullptr);
        XSetForeground(display_, gc, kBlue);
        XFillRectangle(display_, window, gc, frame.width / 2, 0,
                       static_cast<unsigned>(frame.width - frame.width / 2),
                       static_cast<unsigned>(frame.height));
        XFreeGC(display_, gc);
        XSync(display_, False);
        return window;
    }
    // As a window manager does when it gives a window the focus; 0 names none.
    void makeActive(Window window) {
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
    void setProcessID(Window window, unsigned long pid) {
        XChangeProperty(display_, window, XInternAtom(display_, "_NET_WM_PID", False), XA_CARDINAL,
                        32, PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
        XSync(display_, False);
    }

    static QImage decoded(const ScreenGrabber::Grab& grab) {
        return QImage::fromData(reinterpret_cast<const uchar*>(grab.png.bytes.data()),
                                static_cast<int>(grab.png.bytes.size()), "PNG");
    }
    static QRgb rgb(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xffffff; }

    Display* display_ = nullptr;
};

TEST_F(ScreenGrabberX11Test, TheFrontWindowIsGrabbedAsItShows) {
    const Window window = showTwoColourWindow({100, 50, 200, 120});
    makeActive(window);
    ScreenGrabberX11 grabber("");
    const auto grab = grabber.grabFrontWindow();
    ASSERT_TRUE(grab.ok());
    EXPECT_EQ(grab->png.size, (PictureSize{200, 120}));
    EXPECT_DOUBLE_EQ(grab->scale, 1);
    const QImage image = decoded(*grab);
    ASSERT_EQ(image.size(), QSize(200, 120));
    EXPECT_EQ(rgb(image, 10, 10), kRed);
    EXPECT_EQ(rgb(image, 90, 110), kRed);
    EXPECT_EQ(rgb(image, 110, 10), kBlue);
    EXPECT_EQ(rgb(image, 199, 119), kBlue);
}

TEST_F(ScreenGrabberX11Test, AnAreaOfTheScreenIsGrabbedAndClippedToItsDisplay) {
    showTwoColourWindow({100, 50, 200, 120});
    ScreenGrabberX11 grabber("");
    const auto whole = grabber.grabArea({0, 0, 640, 480});
    ASSERT_TRUE(whole.ok());
    EXPECT_EQ(whole->png.size, (PictureSize{640, 480}));
    const QImage screen = decoded(*whole);
    EXPECT_EQ(rgb(screen, 110, 60), kRed);
    EXPECT_EQ(rgb(screen, 250, 160), kBlue);

    // An area reaching past the display's edge keeps to the display.
    const auto corner = grabber.grabArea({200, 100, 640, 480});
    ASSERT_TRUE(corner.ok());
    EXPECT_EQ(corner->png.size, (PictureSize{440, 380}));
    EXPECT_EQ(rgb(decoded(*corner), 50, 20), kBlue);

    EXPECT_EQ(grabber.grabArea({2000, 2000, 100, 100}).error(), ScreenGrabberFailure::noDisplay);
    EXPECT_EQ(grabber.grabArea({10, 10, 0, 0}).error(), ScreenGrabberFailure::noDisplay);
}

TEST_F(ScreenGrabberX11Test, NoFocusedWindowOrOnlyOneOfOurOwnGivesNoWindow) {
    ScreenGrabberX11 grabber("");
    makeActive(0);
    EXPECT_EQ(grabber.grabFrontWindow().error(), ScreenGrabberFailure::noWindow);

    const Window own = showTwoColourWindow({0, 0, 50, 50});
    setProcessID(own, static_cast<unsigned long>(::getpid()));
    makeActive(own);
    EXPECT_EQ(grabber.grabFrontWindow().error(), ScreenGrabberFailure::noWindow);

    // A window that has gone while still named active.
    const Window gone = showTwoColourWindow({0, 0, 50, 50});
    makeActive(gone);
    XDestroyWindow(display_, gone);
    XSync(display_, False);
    EXPECT_EQ(grabber.grabFrontWindow().error(), ScreenGrabberFailure::noWindow);
}

TEST(ScreenGrabberX11WithoutDisplayTest, AnUnreachableServerGivesNoDisplay) {
    ScreenGrabberX11 grabber(":9999");
    EXPECT_EQ(grabber.grabFrontWindow().error(), ScreenGrabberFailure::noDisplay);
}

}  // namespace
}  // namespace korvane::platform

namespace korvane::platform {
namespace {

class DisplayGrabX11Test : public ScreenGrabberX11Test {
protected:
    // A plain window of one background colour, which the server itself repaints when what
    // covered it goes.
    Window showPlainWindow(ScreenRect frame, unsigned long colour) {
        const Window window = XCreateSimpleWindow(
            display_, DefaultRootWindow(display_), frame.x, frame.y,
            static_cast<unsigned>(frame.width), static_cast<unsigned>(frame.height), 0, 0, colour);
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        XChangeWindowAttributes(display_, window, CWOverrideRedirect, &attributes);
        XMapWindow(display_, window);
        XSync(display_, False);
        return window;
    }
    bool isShown(Window window) {
        XWindowAttributes attributes{};
        return XGetWindowAttributes(display_, window, &attributes) != 0 &&
               attributes.map_state == IsViewable;
    }
    static QRgb pixelAt(const OpaquePixels& pixels, int x, int y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            pixels.bytes.data() + static_cast<std::size_t>(y) * pixels.bytesPerRow);
        return row[x] & 0xffffff;
    }
};

TEST_F(DisplayGrabX11Test, TheDisplayIsGrabbedWithoutOurOwnWindowsWhichComeBack) {
    constexpr unsigned long kGreen = 0x00ff00;
    showPlainWindow({100, 100, 200, 200}, kRed);
    const Window own = showPlainWindow({150, 150, 60, 60}, kGreen);
    setProcessID(own, static_cast<unsigned long>(::getpid()));
    const Window foreign = showPlainWindow({400, 100, 50, 50}, kBlue);
    setProcessID(foreign, 1);

    ScreenGrabberX11 grabber("");
    const std::uint32_t leaveOut[] = {static_cast<std::uint32_t>(own),
                                      static_cast<std::uint32_t>(foreign)};
    const auto grab = grabber.grabDisplay({0, 0, 10, 10}, leaveOut);
    ASSERT_TRUE(grab.ok());
    EXPECT_EQ(grab->pixels.size, (PictureSize{640, 480}));
    EXPECT_EQ(pixelAt(grab->pixels, 170, 170), kRed) << "our own window was left out";
    EXPECT_EQ(pixelAt(grab->pixels, 420, 120), kBlue) << "another program's window stays";
    EXPECT_TRUE(isShown(own));

    // Encoded as it was grabbed: opaque, with the display's density.
    PictureCodecQt codec;
    const auto png = codec.pngOfPixels(grab->pixels, 144);
    ASSERT_TRUE(png);
    const QImage image = QImage::fromData(reinterpret_cast<const uchar*>(png->data()),
                                          static_cast<int>(png->size()), "PNG");
    EXPECT_FALSE(image.hasAlphaChannel());
    EXPECT_EQ(rgb(image, 170, 170), kRed);
    EXPECT_NEAR(image.dotsPerMeterX() * 0.0254, 144, 0.1);

    EXPECT_EQ(grabber.grabDisplay({5000, 5000, 10, 10}, {}).error(),
              ScreenGrabberFailure::noDisplay);
}

}  // namespace
}  // namespace korvane::platform
