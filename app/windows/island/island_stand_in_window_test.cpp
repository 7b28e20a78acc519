// The drawn-ridud window on a private X server: it stands at the island's place on the display it
// serves, sized for every look, and draws the resting island's shape there, transparent around
// it, or the wider shape of a strip while something runs.

#include "app/windows/island/island_stand_in_window.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/windows/program_qml_engines.h"
#include "island/presentation/island_display.h"
#include "island/presentation/island_metrics.h"
#include "island/testing/island_controller_harness.h"
#include "platform/testing/gui_application.h"
#include "platform/windows/island_panel_window.h"

// After GoogleTest and Qt: Xlib's macros (None, Bool) would rewrite their names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace korvane::app {
namespace {

using platform::testing::processEventsUntil;

// The alpha of a pixel of a 32-bit window as the X server holds it; -1 when it cannot be read.
int alphaAt(Display* display, Window window, int x, int y) {
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return -1;
    const int alpha = static_cast<int>((XGetPixel(image, 0, 0) >> 24) & 0xFF);
    XDestroyImage(image);
    return alpha;
}

TEST(IslandStandInWindowTest, DrawsTheRestingIslandAtItsPlaceOnTheDisplay) {
    ::setenv("QT_QUICK_BACKEND", "software", 1);
    const std::string problem = platform::testing::guiApplicationOnPrivateDisplay();
    ASSERT_TRUE(problem.empty()) << problem;
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    ProgramQmlEngines engines;
    engines.useDisplayAccessibility({});
    QQmlEngine& engine = engines.windows();

    testing::IslandControllerHarness island;
    const IslandServices services = island.services(island.settings, island.dictation,
                                                    island.appNotifications, island.sessions);

    struct Pixel {
        int x, y, alpha;
    };
    struct Case {
        const char* name;
        IslandShapeStyle shape;
        IslandEdge edge;
        bool dictating;
        // Where the window stands on the 640 x 480 screen, y down.
        int x, y, width, height;
        std::vector<Pixel> pixels;
    };
    // The window is 281 x 59 at the top (the wide dictation strip with its ears) and 320 x 32 for
    // the pill (its wide strip).
    const Case cases[] = {
        // The drawn housing hangs from the top edge at the centre (x 58 to 223), square where it
        // meets the edge and rounded below.
        {"drawn housing at the top",
         IslandShapeStyle::ridud,
         IslandEdge::top,
         false,
         180,
         0,
         281,
         59,
         {{140, 14, 255}, {58, 0, 255}, {222, 0, 255}, {58, 28, 0}, {30, 5, 0}, {140, 40, 0}}},
        // A dictation widens it to the compact strip's 241 points and its ears.
        {"drawn housing carrying a dictation",
         IslandShapeStyle::ridud,
         IslandEdge::top,
         true,
         180,
         0,
         281,
         59,
         {{140, 14, 255}, {30, 5, 255}, {250, 5, 255}, {5, 5, 0}, {140, 40, 0}}},
        // At the bottom edge the resting pill, 180 x 32, stands on the window's bottom at the
        // centre (x 70 to 250), rounded at both ends.
        {"pill at the bottom",
         IslandShapeStyle::pill,
         IslandEdge::bottom,
         false,
         160,
         442,
         320,
         32,
         {{160, 16, 255}, {74, 16, 255}, {245, 16, 255}, {71, 1, 0}, {60, 16, 0}, {260, 16, 0}}},
    };
    for (const Case& c : cases) {
        IslandDisplay served;
        served.frame = {0, 0, 640, 480};
        served.menuBarHeight = 24;
        served.edge = c.edge;
        if (c.edge == IslandEdge::top)
            served.standInRidud = Rect{237.5, 451.5, 165, 28.5};
        if (c.dictating) {
            island.dictation.ridudCarries.set(true);
            island.dictation.showRecording({});
        }
        const auto window = makeIslandStandInWindow(
            IslandMetrics::make(served, c.shape, 0, 0, true), services, engine);
        ASSERT_NE(window, nullptr);
        window->orderFront();
        const auto id = static_cast<Window>(window->windowId());
        // The window is black until its first frame is drawn.
        processEventsUntil([&] {
            return std::ranges::all_of(c.pixels, [&](const Pixel& pixel) {
                return alphaAt(display, id, pixel.x, pixel.y) == pixel.alpha;
            });
        });

        XWindowAttributes attributes{};
        ASSERT_TRUE(XGetWindowAttributes(display, id, &attributes));
        EXPECT_EQ(attributes.x, c.x) << c.name;
        EXPECT_EQ(attributes.y, c.y) << c.name;
        EXPECT_EQ(attributes.width, c.width) << c.name;
        EXPECT_EQ(attributes.height, c.height) << c.name;
        for (const Pixel& pixel : c.pixels) {
            EXPECT_EQ(alphaAt(display, id, pixel.x, pixel.y), pixel.alpha)
                << c.name << " at " << pixel.x << ", " << pixel.y;
        }
        island.dictation.finish();
        island.harness.mainQueue.runPending();
    }
    XCloseDisplay(display);
}

}  // namespace
}  // namespace korvane::app
