// A window's frames on a private X server read back pixel by pixel: a window that shrinks after
// its source opened, grabbed into a frame that still holds its older, larger picture.

#include "platform/linux/media/screen_frames_x11.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/testing/x11/private_display.h"

// After GoogleTest: Xlib's macros (None, Bool) would rewrite their names.
#include <X11/Xlib.h>

namespace korvane::platform {
namespace screen_frames_x11_test {

constexpr unsigned long kFramesRed = 0xff0000;

// The blue, green, red bytes of the pixel at (x, y), as one number.
std::uint32_t pixelAt(const ScreenFrame& frame, int x, int y) {
    const std::uint8_t* pixel = frame.bgrx.data() +
                                static_cast<std::size_t>(y) * frame.bytesPerRow +
                                static_cast<std::size_t>(x) * 4;
    return static_cast<std::uint32_t>(pixel[2]) << 16 | static_cast<std::uint32_t>(pixel[1]) << 8 |
           pixel[0];
}

class ScreenFramesX11WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (server.name().empty() || (display = XOpenDisplay(server.name().c_str())) == nullptr)
            GTEST_SKIP() << "no private X server";
    }
    void TearDown() override {
        if (display != nullptr)
            XCloseDisplay(display);
    }
    Window openRedWindow(int width, int height) {
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        attributes.background_pixel = kFramesRed;
        const Window window =
            XCreateWindow(display, DefaultRootWindow(display), 20, 10, static_cast<unsigned>(width),
                          static_cast<unsigned>(height), 0, CopyFromParent, InputOutput,
                          CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
        XMapRaised(display, window);
        XSync(display, False);
        return window;
    }

    testing::PrivateDisplay server{"320x240x24"};
    Display* display = nullptr;
    ScreenFramesX11 frames{server.name()};
};

TEST_F(ScreenFramesX11WindowTest, WhatAShrunkWindowNoLongerCoversIsBlackEvenInAReusedFrame) {
    const Window window = openRedWindow(80, 60);
    ScreenFrameRequest request;
    request.kind = ScreenFrameRequest::Kind::window;
    request.window = static_cast<std::uint32_t>(window);
    request.showsCursor = false;
    auto source = frames.open(request);
    ASSERT_TRUE(source);
    ScreenFrame frame;
    ASSERT_TRUE((*source)->grab(frame));
    EXPECT_EQ(pixelAt(frame, 79, 59), kFramesRed);

    XResizeWindow(display, window, 30, 20);
    XSync(display, False);
    ASSERT_TRUE((*source)->grab(frame));
    ASSERT_EQ(frame.width, 80);
    ASSERT_EQ(frame.bgrx.size(), static_cast<std::size_t>(frame.bytesPerRow) * 60);
    struct Case {
        int x;
        int y;
        std::uint32_t colour;
    } cases[] = {
        {0, 0, kFramesRed}, {29, 19, kFramesRed}, {30, 0, 0},  {79, 19, 0},
        {0, 20, 0},         {29, 59, 0},          {79, 59, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pixelAt(frame, c.x, c.y), c.colour) << c.x << "," << c.y;
}

}  // namespace screen_frames_x11_test
}  // namespace korvane::platform
