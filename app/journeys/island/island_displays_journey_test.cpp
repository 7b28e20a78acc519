// The island's Displays page as a user dims the screen: the page lists the desktop's one display,
// and moving its brightness bar to the middle dims the screen. The journey's desktop runs no
// compositing manager, so the dimming is the display's gamma ramp, scaled to the shade's
// 1 - 0.6375 of its light; as the program ends it puts back the ramp it found. The keyboard's
// brightness keys step the screen under the pointer down and up again. The screen, the desktop's
// only display, cannot be turned off from its card (the page says why), while "Sleep Displays"
// folds the island before the displays go to sleep. Night Shift warms the screen and gives it its
// colours back. "Display Settings…", offered because a settings
// application (the journey's own stand-in) is on the program's PATH, starts it at its display page.

#include <X11/XF86keysym.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/journey_desktop.h"
#include "app/journeys/testing/settings_application_stand_in.h"
#include "platform/testing/x11/x11_test_input.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;

// A desktop with a settings application: the journey's stand-in on the program's PATH.
class IslandDisplaysJourney : public Journey {
protected:
    void prepareHome() override { path_ = installSettingsApplicationStandIn(settingsFolder()); }
    std::vector<std::string> programVariables() const override { return {path_}; }

    std::filesystem::path settingsFolder() const { return home() / "settings-application"; }

private:
    std::string path_;
};

enum class Channel { red, blue };

// The top of the first CRTC's gamma ramp of `channel`, 0 to 1; none when it cannot be read.
std::optional<double> gammaTop(const std::string& displayName, Channel channel = Channel::red) {
    Display* display = XOpenDisplay(displayName.c_str());
    if (!display)
        return std::nullopt;
    std::optional<double> top;
    if (XRRScreenResources* resources =
            XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display))) {
        if (resources->ncrtc > 0) {
            if (XRRCrtcGamma* gamma = XRRGetCrtcGamma(display, resources->crtcs[0])) {
                if (gamma->size > 0)
                    top = (channel == Channel::red ? gamma->red : gamma->blue)[gamma->size - 1] /
                          65535.0;
                XRRFreeGamma(gamma);
            }
        }
        XRRFreeScreenResources(resources);
    }
    XCloseDisplay(display);
    return top;
}

TEST_F(IslandDisplaysJourney, TheDisplaysPageDimsTheScreen) {
    // Xvfb keeps a ramp it never set (all black), which the program reads as the straight one.
    const auto undimmed = gammaTop(desktop().display());
    ASSERT_TRUE(undimmed);
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Displays"));
    // Xvfb's one RandR output, listed with its size.
    ASSERT_TRUE(waitForShownNamed("Brightness of screen"));
    note("moving the brightness bar to its middle");
    ASSERT_TRUE(clickNamed("Brightness of screen"));
    EXPECT_TRUE(waitFor(
        [&] {
            const auto top = gammaTop(desktop().display());
            return top && *top > 0.30 && *top < 0.42;
        },
        "the screen dims to about a third of its light"));
    ASSERT_TRUE(alive("the dimmed screen"));
    finish();
    // The program puts the ramp it found back as it ends.
    EXPECT_EQ(gammaTop(desktop().display()), undimmed);
}

TEST_F(IslandDisplaysJourney, TheBrightnessKeysStepTheScreenUnderThePointer) {
    const auto undimmed = gammaTop(desktop().display());
    ASSERT_TRUE(undimmed);
    // The island opens once the program is up, and with it its hold on the keys.
    ASSERT_TRUE(hoverIslandOpen());
    // From a keyboard of the desktop's one master keyboard, as a physical keyboard's keys come.
    platform::testing::X11TestInput keyboard(desktop().display(),
                                             platform::testing::X11TestInput::Source::program);
    keyboard.tap(XF86XK_MonBrightnessDown);
    // Fifteen sixteenths of the light: a shade of (1 - (15/16)²) × 0.85 over it.
    EXPECT_TRUE(waitFor(
        [&] {
            const auto top = gammaTop(desktop().display());
            return top && *top > 0.87 && *top < 0.92;
        },
        "brightness down dims the screen by one step"));
    keyboard.tap(XF86XK_MonBrightnessUp);
    // Full light again: the ramp the program found, which Xvfb keeps all black.
    EXPECT_TRUE(waitFor([&] { return gammaTop(desktop().display()) == undimmed; },
                        "brightness up gives the screen its full light again"));
    ASSERT_TRUE(alive("the brightness keys"));
    finish();
}

// Night Shift: the journey's desktop has no night light of its own, so the program warms the
// screen itself, its blue brought down and its red kept, until Night Shift is turned off again;
// the row says what ends it.
TEST_F(IslandDisplaysJourney, NightShiftWarmsTheScreenUntilItIsTurnedOff) {
    const auto straight = gammaTop(desktop().display(), Channel::blue);
    ASSERT_TRUE(straight);
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Displays"));
    ASSERT_TRUE(waitForShownNamed("Night Shift"));
    ASSERT_TRUE(clickNamed("Night Shift"));
    EXPECT_TRUE(waitFor(
        [&] {
            const auto blue = gammaTop(desktop().display(), Channel::blue);
            const auto red = gammaTop(desktop().display(), Channel::red);
            return blue && red && *blue > 0.6 && *blue < 0.7 && *red > 0.95;
        },
        "Night Shift warms the screen"));
    // It goes off at seven in the morning: later today before seven, else tomorrow.
    EXPECT_TRUE(waitFor(
        [] {
            for (const std::string& said : accessibleDescriptions("Korvane", "Night Shift"))
                if (said == "On Until Tomorrow" || said == "On Until Later Today")
                    return true;
            return false;
        },
        "the row says until when Night Shift stays on"));
    ASSERT_TRUE(clickNamed("Night Shift"));
    EXPECT_TRUE(waitFor([&] { return gammaTop(desktop().display(), Channel::blue) == straight; },
                        "turned off, the screen has its own colours again"));
    ASSERT_TRUE(alive("Night Shift"));
    finish();
}

// Whether the first CRTC shows a picture (has a mode); none when it cannot be read.
std::optional<bool> firstCrtcLit(const std::string& displayName) {
    Display* display = XOpenDisplay(displayName.c_str());
    if (!display)
        return std::nullopt;
    std::optional<bool> lit;
    if (XRRScreenResources* resources =
            XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display))) {
        if (resources->ncrtc > 0) {
            if (XRRCrtcInfo* crtc = XRRGetCrtcInfo(display, resources, resources->crtcs[0])) {
                lit = crtc->mode != None;
                XRRFreeCrtcInfo(crtc);
            }
        }
        XRRFreeScreenResources(resources);
    }
    XCloseDisplay(display);
    return lit;
}

TEST_F(IslandDisplaysJourney, TheOnlyDisplayStaysOnAndSleepingFoldsTheIsland) {
    ASSERT_EQ(firstCrtcLit(desktop().display()), true);
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Displays"));
    ASSERT_TRUE(waitForShownNamed("Brightness of screen"));
    // The only display cannot be turned off: its button is dimmed, and a screen reader reads it
    // as dimmed, not as a press that would do nothing.
    EXPECT_TRUE(waitFor([] { return accessibleEnabled("Korvane", "Turn Off screen") == false; },
                        "\"Turn Off screen\" reads as dimmed"));
    EXPECT_EQ(firstCrtcLit(desktop().display()), true) << "the only display stays on";
    EXPECT_TRUE(islandOpen());
    ASSERT_TRUE(waitForShownNamed("Display Settings\u2026"));
    note("sleeping the displays from the side column");
    ASSERT_TRUE(clickNamed("Sleep Displays"));
    EXPECT_TRUE(waitFor([&] { return !islandOpen(); }, "the island folds before the sleep"));
    ASSERT_TRUE(alive("sleeping the displays"));

    note("opening the desktop's display settings from the side column");
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Displays"));
    ASSERT_TRUE(clickNamed("Display Settings\u2026"));
    EXPECT_TRUE(waitFor(
        [&] { return settingsPagesAsked(settingsFolder()) == std::vector<std::string>{"display"}; },
        "the settings application was started at its display page"));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
