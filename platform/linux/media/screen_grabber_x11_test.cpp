// The screen grabber on a private X server: windows of known colours, put where the test wants
// them, grabbed as whole displays with and without this program's windows. The front window has
// tests of its own (front_window_x11_test.cpp).

#include "platform/linux/media/screen_grabber_x11.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <cstdint>

#include "platform/linux/media/picture_codec_qt.h"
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

    void setProcessID(Window window, unsigned long pid) {
        XChangeProperty(display_, window, XInternAtom(display_, "_NET_WM_PID", False), XA_CARDINAL,
                        32, PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
        XSync(display_, False);
    }

    static QRgb rgb(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xffffff; }

    Display* display_ = nullptr;
};

TEST(ScreenGrabberX11WithoutDisplayTest, AnUnreachableServerGivesNoDisplay) {
    ScreenGrabberX11 grabber(":9999");
    EXPECT_EQ(grabber.grabFrontWindow().error(), ScreenGrabberFailure::noDisplay);
    EXPECT_EQ(grabber.grabScreen(std::nullopt).error(), ScreenGrabberFailure::noDisplay);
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

namespace korvane::platform {
namespace {

TEST_F(DisplayGrabX11Test, AScreenLeavesOutEveryWindowOfOursUnaskedAndAnUnknownDisplayIsTheFirst) {
    constexpr unsigned long kGreen = 0x00ff00;
    showPlainWindow({100, 100, 200, 200}, kRed);
    const Window own = showPlainWindow({150, 150, 60, 60}, kGreen);
    setProcessID(own, static_cast<unsigned long>(::getpid()));
    const Window foreign = showPlainWindow({400, 100, 50, 50}, kBlue);
    setProcessID(foreign, 1);

    ScreenGrabberX11 grabber("");
    for (const std::optional<ScreenRect> named :
         {std::optional<ScreenRect>(ScreenRect{0, 0, 640, 480}),
          std::optional<ScreenRect>(ScreenRect{5000, 5000, 10, 10}), std::optional<ScreenRect>()}) {
        const auto grab = grabber.grabScreen(named);
        ASSERT_TRUE(grab.ok());
        EXPECT_EQ(grab->pixels.size, (PictureSize{640, 480}));
        EXPECT_EQ(pixelAt(grab->pixels, 170, 170), kRed) << "our own window was left out";
        EXPECT_EQ(pixelAt(grab->pixels, 420, 120), kBlue) << "another program's window stays";
        EXPECT_TRUE(isShown(own)) << "and ours is shown again";
    }
}

}  // namespace
}  // namespace korvane::platform
