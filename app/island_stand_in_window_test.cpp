// The drawn-ridud window on a private X server: it stands at the island's place on the display it
// serves and draws the resting island's shape there, transparent around it.

#include "app/island_stand_in_window.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "island/island_display.h"
#include "island/island_metrics.h"
#include "platform/island_panel_window.h"
#include "platform/testing/gui_application.h"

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
    QQmlEngine& engine = islandWindowsEngine();

    struct Pixel {
        int x, y, alpha;
    };
    struct Case {
        const char* name;
        IslandShapeStyle shape;
        IslandEdge edge;
        // Where the window stands on the 640 x 480 screen, y down.
        int x, y, width, height;
        std::vector<Pixel> pixels;
    };
    const Case cases[] = {
        // The drawn housing hangs from the top edge at the centre, square where it meets the
        // edge and rounded below.
        {"drawn housing at the top", IslandShapeStyle::ridud, IslandEdge::top, 238, 0, 165, 29,
         {{82, 14, 255}, {0, 0, 255}, {164, 0, 255}, {0, 28, 0}, {164, 28, 0}}},
        // The pill stands 6 points above the bottom edge, every corner rounded.
        {"pill at the bottom", IslandShapeStyle::pill, IslandEdge::bottom, 230, 442, 180, 32,
         {{90, 16, 255}, {0, 0, 0}, {179, 0, 0}, {0, 31, 0}, {179, 31, 0}}},
    };
    for (const Case& c : cases) {
        IslandDisplay served;
        served.frame = {0, 0, 640, 480};
        served.menuBarHeight = 24;
        served.edge = c.edge;
        if (c.edge == IslandEdge::top)
            served.standInRidud = Rect{237.5, 451.5, 165, 28.5};
        const auto window =
            makeIslandStandInWindow(IslandMetrics::make(served, c.shape, 0, 0, true), engine);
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
    }
    XCloseDisplay(display);
}

}  // namespace
}  // namespace korvane::app
