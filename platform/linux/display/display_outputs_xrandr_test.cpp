// The displays of a private X server through RandR: its one output listed with its frame as the
// main display, and a shade without a compositing manager as the output's gamma ramp scaled
// down, put back as it was when the shade goes.

#include "platform/linux/display/display_outputs_xrandr.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/testing/x11/private_display.h"
// After Qt: Xlib's macros would rename Qt's names.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace korvane::platform {
namespace {

using testing::PrivateDisplay;

void ensureDisplaysTestApplication() {
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "platform_tests";
        static char* argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
    }
}

// The top of the first CRTC's red ramp, 0 to 1.
double rampTop(const std::string& name) {
    Display* display = XOpenDisplay(name.c_str());
    double top = -1;
    XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display));
    XRRCrtcGamma* gamma = XRRGetCrtcGamma(display, resources->crtcs[0]);
    if (gamma->size > 0) top = gamma->red[gamma->size - 1] / 65535.0;
    XRRFreeGamma(gamma);
    XRRFreeScreenResources(resources);
    XCloseDisplay(display);
    return top;
}

TEST(DisplayOutputsXrandrTest, ListsTheOutputAndDimsItByGamma) {
    PrivateDisplay xserver;
    ASSERT_FALSE(xserver.name().empty()) << "Xvfb could not be started";
    ensureDisplaysTestApplication();
    DisplayOutputsXrandr displays(xserver.name());
    const auto outputs = displays.outputs();
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_EQ(outputs[0].name, "screen");
    EXPECT_TRUE(outputs[0].isPrimary);
    EXPECT_TRUE(outputs[0].isInUse);
    EXPECT_GT(outputs[0].width, 0);
    EXPECT_EQ(outputs[0].mirrors, std::nullopt);

    const double before = rampTop(xserver.name());
    displays.setShade(outputs[0].id, 0.6375);
    EXPECT_NEAR(rampTop(xserver.name()), 0.3625, 0.01);
    displays.setShade(outputs[0].id, 0.85);
    EXPECT_NEAR(rampTop(xserver.name()), 0.15, 0.01);
    displays.setShade(outputs[0].id, std::nullopt);
    EXPECT_DOUBLE_EQ(rampTop(xserver.name()), before);
}

}  // namespace
}  // namespace korvane::platform

namespace korvane::platform {
namespace {

std::optional<DisplayOutput> onlyOutput(DisplayOutputsXrandr& displays) {
    const auto outputs = displays.outputs();
    if (outputs.size() != 1)
        return std::nullopt;
    return outputs[0];
}

TEST(DisplayOutputsXrandrSwitchingTest, TakesTheOutputOffAndBringsItBackAtItsPlace) {
    testing::PrivateDisplay xserver;
    ASSERT_FALSE(xserver.name().empty()) << "Xvfb could not be started";
    ensureDisplaysTestApplication();
    DisplayOutputsXrandr displays(xserver.name());
    ASSERT_TRUE(displays.canSwitchDisplays());
    const auto lit = onlyOutput(displays);
    ASSERT_TRUE(lit);
    EXPECT_FALSE(displays.setEnabled(lit->id + 1000, false)) << "no such output";

    ASSERT_TRUE(displays.setEnabled(lit->id, false));
    const auto dark = onlyOutput(displays);
    ASSERT_TRUE(dark);
    EXPECT_FALSE(dark->isInUse);
    EXPECT_TRUE(displays.setEnabled(lit->id, false)) << "an output already off stays off";

    ASSERT_TRUE(displays.setEnabled(lit->id, true));
    EXPECT_EQ(onlyOutput(displays), lit);
}

TEST(DisplayOutputsXrandrSwitchingTest, BringsBackAnOutputAnEarlierConnectionLeftOff) {
    testing::PrivateDisplay xserver;
    ASSERT_FALSE(xserver.name().empty()) << "Xvfb could not be started";
    ensureDisplaysTestApplication();
    std::optional<DisplayOutput> lit;
    {
        DisplayOutputsXrandr earlier(xserver.name());
        lit = onlyOutput(earlier);
        ASSERT_TRUE(lit);
        ASSERT_TRUE(earlier.setEnabled(lit->id, false));
    }
    // Nothing kept of its configuration: the output's preferred mode on a free CRTC.
    DisplayOutputsXrandr later(xserver.name());
    ASSERT_TRUE(later.setEnabled(lit->id, true));
    const auto back = onlyOutput(later);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->isInUse);
    EXPECT_EQ(back->x, 0);
    EXPECT_EQ(back->width, lit->width);
    EXPECT_EQ(back->height, lit->height);
}

}  // namespace
}  // namespace korvane::platform
