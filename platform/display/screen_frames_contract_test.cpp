// The recording frames port's contract, over the sim and over XCB grabs of a private X server
// whose windows the test makes and closes as another application would.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/display/screen_frames.h"
#include "platform/linux/media/screen_frames_x11.h"
#include "platform/sim/display/screen_frames_sim.h"
#include "platform/testing/port_contract.h"
#include "platform/testing/x11/private_display.h"

// After GoogleTest: Xlib's macros (None, Bool) would rewrite its names.
#include <X11/Xlib.h>

namespace korvane::platform {
namespace screen_frames_contract {

struct SimBackend {
    static constexpr const char* kName = "Sim";
    ScreenFrames& port() { return frames; }
    ScreenRect desktop() const { return frames.desktop; }
    std::uint32_t openWindow(int width, int height) {
        frames.addWindow(++lastWindow, width, height);
        return lastWindow;
    }
    void closeWindow(std::uint32_t id) { frames.closeWindow(id); }

    ScreenFramesSim frames;
    std::uint32_t lastWindow = 100;
};

struct X11Backend {
    static constexpr const char* kName = "X11";
    X11Backend() {
        if (!server.name().empty())
            display = XOpenDisplay(server.name().c_str());
        if (display != nullptr)
            frames = std::make_unique<ScreenFramesX11>(server.name());
    }
    ~X11Backend() {
        if (display != nullptr)
            XCloseDisplay(display);
    }
    std::string problem() const { return display ? "" : "no private X server"; }
    ScreenFrames& port() { return *frames; }
    ScreenRect desktop() const { return {0, 0, 640, 480}; }
    std::uint32_t openWindow(int width, int height) {
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        const Window window =
            XCreateWindow(display, DefaultRootWindow(display), 5, 5, static_cast<unsigned>(width),
                          static_cast<unsigned>(height), 0, CopyFromParent, InputOutput,
                          CopyFromParent, CWOverrideRedirect, &attributes);
        XMapRaised(display, window);
        XSync(display, False);
        return static_cast<std::uint32_t>(window);
    }
    void closeWindow(std::uint32_t id) {
        XDestroyWindow(display, id);
        XSync(display, False);
    }

    testing::PrivateDisplay server{"640x480x24"};
    Display* display = nullptr;
    std::unique_ptr<ScreenFramesX11> frames;
};

template <class Backend>
using ScreenFramesContractTest = testing::PortContractTest<Backend>;
using Backends = ::testing::Types<SimBackend, X11Backend>;
TYPED_TEST_SUITE(ScreenFramesContractTest, Backends, testing::BackendNames);

TYPED_TEST(ScreenFramesContractTest, FramesHaveTheAreasSidesMadeEven) {
    ScreenFrameRequest request;
    request.area = {10, 10, 301, 201};
    auto source = this->port().open(request);
    ASSERT_TRUE(source);
    EXPECT_EQ((*source)->width(), 300);
    EXPECT_EQ((*source)->height(), 200);
    ScreenFrame frame;
    ASSERT_TRUE((*source)->grab(frame));
    EXPECT_EQ(frame.width, 300);
    EXPECT_EQ(frame.height, 200);
    EXPECT_GE(frame.bytesPerRow, 300 * 4);
    EXPECT_EQ(frame.bgrx.size(), static_cast<std::size_t>(frame.bytesPerRow) * 200);

    const ScreenRect desktop = this->backend().desktop();
    request.area = desktop;
    auto whole = this->port().open(request);
    ASSERT_TRUE(whole);
    EXPECT_EQ((*whole)->width(), desktop.width);
}

TYPED_TEST(ScreenFramesContractTest, AreasOffTheDesktopAndEmptyOnesAreRefused) {
    const ScreenRect desktop = this->backend().desktop();
    const ScreenRect refused[] = {
        {desktop.width - 50, 0, 100, 100},
        {0, desktop.height, 10, 10},
        {-1, 0, 10, 10},
        {0, 0, 0, 10},
    };
    for (const ScreenRect& area : refused) {
        ScreenFrameRequest request;
        request.area = area;
        const auto source = this->port().open(request);
        ASSERT_FALSE(source) << area.x << "," << area.y << " " << area.width << "x" << area.height;
        EXPECT_EQ(source.error(), ScreenFrames::Failure::noDisplay);
    }
}

TYPED_TEST(ScreenFramesContractTest, AWindowIsItsOwnSizeUntilItClosesThenGone) {
    ScreenFrameRequest request;
    request.kind = ScreenFrameRequest::Kind::window;
    request.window = 0x7ffff0;
    const auto missing = this->port().open(request);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error(), ScreenFrames::Failure::noWindow);

    request.window = this->backend().openWindow(121, 81);
    auto source = this->port().open(request);
    ASSERT_TRUE(source);
    EXPECT_EQ((*source)->width(), 120);
    EXPECT_EQ((*source)->height(), 80);
    ScreenFrame frame;
    ASSERT_TRUE((*source)->grab(frame));
    EXPECT_EQ(frame.width, 120);
    this->backend().closeWindow(request.window);
    const auto after = (*source)->grab(frame);
    ASSERT_FALSE(after);
    EXPECT_EQ(after.error(), ScreenFrameSource::Failure::windowGone);
}

}  // namespace screen_frames_contract
}  // namespace korvane::platform
