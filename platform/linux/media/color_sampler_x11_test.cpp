// The colour sampler on a private X server: a plain window of a known colour, clicked through
// the server's core XTest pointer while the sampler holds the pointer; the right button, Escape
// on the core keyboard and cancel() end a sample without a colour; another client's pointer
// grab makes it give up.

#include "platform/linux/media/color_sampler_x11.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/linux/qt_scheduler.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/x11/x11_test_input.h"

// After GoogleTest and Qt: Xlib's macros (None, Bool) would rewrite their names.
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace korvane::platform {
namespace {

class ColorSamplerX11Test : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string problem = testing::guiApplicationOnPrivateDisplay();
        ASSERT_TRUE(problem.empty()) << problem;
        display_ = XOpenDisplay(nullptr);
        ASSERT_NE(display_, nullptr);
        input_ = std::make_unique<testing::X11TestInput>(::getenv("DISPLAY"),
                                                         testing::X11TestInput::Source::program);
        mainQueue_ = std::make_unique<QtMainScheduler>();
        sampler_ = std::make_unique<ColorSamplerX11>(*mainQueue_);
        // 0x336699 at (100, 100)-(300, 250).
        window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 100, 100, 200, 150, 0,
                                      0, 0x336699);
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        XChangeWindowAttributes(display_, window_, CWOverrideRedirect, &attributes);
        XMapWindow(display_, window_);
        XSync(display_, False);
    }
    void TearDown() override {
        sampler_.reset();
        if (display_) {
            XDestroyWindow(display_, window_);
            XCloseDisplay(display_);
        }
    }

    // Starts a sample and waits until the sampler holds the pointer.
    void startSample() {
        answered_.reset();
        sampler_->sample([this](std::optional<SampledColor> color) { answered_ = color; });
        ASSERT_TRUE(testing::processEventsUntil([&] { return pointerIsGrabbed(); }));
    }
    bool pointerIsGrabbed() {
        const int result = XGrabPointer(display_, DefaultRootWindow(display_), False, 0,
                                        GrabModeAsync, GrabModeAsync, None, None, CurrentTime);
        if (result == GrabSuccess)
            XUngrabPointer(display_, CurrentTime);
        XSync(display_, False);
        return result == AlreadyGrabbed;
    }
    bool waitForAnswer() {
        return testing::processEventsUntil([&] { return answered_.has_value(); });
    }

    Display* display_ = nullptr;
    Window window_ = 0;
    std::unique_ptr<testing::X11TestInput> input_;
    std::unique_ptr<QtMainScheduler> mainQueue_;
    std::unique_ptr<ColorSamplerX11> sampler_;
    // Set once the sample ended: the colour or none.
    std::optional<std::optional<SampledColor>> answered_;
};

TEST_F(ColorSamplerX11Test, AClickGivesThePixelUnderThePointer) {
    startSample();
    input_->moveTo(180, 160);
    input_->click(1);
    ASSERT_TRUE(waitForAnswer());
    ASSERT_TRUE(answered_->has_value());
    EXPECT_EQ(**answered_, (SampledColor{0x33 / 255.0, 0x66 / 255.0, 0x99 / 255.0}));
    EXPECT_FALSE(pointerIsGrabbed()) << "the pointer is given back";
}

TEST_F(ColorSamplerX11Test, TheRightButtonEscapeAndCancelEndWithoutAColour) {
    startSample();
    input_->moveTo(180, 160);
    input_->click(3);
    ASSERT_TRUE(waitForAnswer());
    EXPECT_FALSE(answered_->has_value());

    startSample();
    input_->tap(XK_Escape);
    ASSERT_TRUE(waitForAnswer());
    EXPECT_FALSE(answered_->has_value());

    EXPECT_FALSE(sampler_->cancel()) << "no sample runs";
    startSample();
    EXPECT_TRUE(sampler_->cancel());
    EXPECT_FALSE(answered_.has_value()) << "the answer comes from the main queue, not inside";
    ASSERT_TRUE(waitForAnswer());
    EXPECT_FALSE(answered_->has_value());
    EXPECT_FALSE(pointerIsGrabbed());
}

TEST_F(ColorSamplerX11Test, APointerHeldByAnotherClientEndsTheSampleWithoutAColour) {
    ASSERT_EQ(XGrabPointer(display_, DefaultRootWindow(display_), False, 0, GrabModeAsync,
                           GrabModeAsync, None, None, CurrentTime),
              GrabSuccess);
    XSync(display_, False);
    sampler_->sample([this](std::optional<SampledColor> color) { answered_ = color; });
    ASSERT_TRUE(waitForAnswer());
    EXPECT_FALSE(answered_->has_value());
    XUngrabPointer(display_, CurrentTime);
    XSync(display_, False);
}

}  // namespace
}  // namespace korvane::platform
