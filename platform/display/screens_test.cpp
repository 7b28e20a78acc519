// Desktop rectangles and the program's window coordinates (y up from the primary display's
// bottom-left corner) turn into each other, whatever the primary display's place on the desktop.

#include <gtest/gtest.h>

#include "platform/display/screens.h"

namespace korvane::platform {
namespace {

TEST(ScreenCoordinatesTest, APanelFrameFromTheBottomLeftLandsWhereTheDesktopDrawsIt) {
    struct Case {
        const char* what;
        Rect frame;
        ScreenRect primary;
        ScreenRect expected;
    };
    const Case cases[] = {
        // The lock-screen panel of a 1512 x 982 display: 832 x 312 at x 340, y 429 from the
        // bottom; its top edge stands 982 - 741 = 241 pixels below the display's top.
        {"a primary display at the desktop's origin", {340, 429, 832, 312}, {0, 0, 1512, 982},
         {340, 241, 832, 312}},
        {"a primary display right of and below another", {340, 429, 832, 312},
         {1920, 100, 1512, 982}, {2260, 341, 832, 312}},
        {"a frame flush with the display's bottom edge", {0, 0, 100, 50}, {0, 0, 800, 600},
         {0, 550, 100, 50}},
        {"half points round to whole pixels", {10.5, 20.5, 99.5, 40}, {0, 0, 800, 600},
         {11, 539, 99, 40}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(screenRectOf(c.frame, c.primary), c.expected) << c.what;
    }
}

TEST(ScreenCoordinatesTest, ADesktopRectangleComesBackFromItsWindowCoordinates) {
    const ScreenRect primary{1920, 100, 1512, 982};
    for (const ScreenRect rect : {ScreenRect{1920, 100, 1512, 982}, ScreenRect{2000, 400, 30, 7},
                                  ScreenRect{0, 0, 1920, 1080}}) {
        EXPECT_EQ(screenRectOf(pointRectOf(rect, primary), primary), rect);
    }
}

}  // namespace
}  // namespace korvane::platform
