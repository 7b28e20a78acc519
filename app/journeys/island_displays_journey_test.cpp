// The island's Displays page as a user dims the screen: the page lists the desktop's one display,
// and moving its brightness bar to the middle dims the screen. The journey's desktop runs no
// compositing manager, so the dimming is the display's gamma ramp, scaled to the shade's
// 1 - 0.6375 of its light; as the program ends it puts back the ramp it found.

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/journey_desktop.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;

using IslandDisplaysJourney = Journey;

// The top of the first CRTC's red gamma ramp, 0 to 1; none when it cannot be read.
std::optional<double> gammaTop(const std::string& displayName) {
    Display* display = XOpenDisplay(displayName.c_str());
    if (!display)
        return std::nullopt;
    std::optional<double> top;
    if (XRRScreenResources* resources =
            XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display))) {
        if (resources->ncrtc > 0) {
            if (XRRCrtcGamma* gamma = XRRGetCrtcGamma(display, resources->crtcs[0])) {
                if (gamma->size > 0)
                    top = gamma->red[gamma->size - 1] / 65535.0;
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
        10s, "the screen dims to about a third of its light"));
    ASSERT_TRUE(alive("the dimmed screen"));
    finish();
    // The program puts the ramp it found back as it ends.
    EXPECT_EQ(gammaTop(desktop().display()), undimmed);
}

}  // namespace
}  // namespace korvane::journeys
