#pragma once

// Screens the island's tests lay displays out from, in the desktop's coordinates (top-left
// origin, y down). Test code only.

#include <vector>

#include "platform/display/screens.h"

namespace korvane::testing {

// A 1512 x 982 built-in display with a 185 x 32 camera housing, a 37-point menu bar and a
// 70-point dock, its top left at (x, y).
inline platform::Screen builtInScreen(int x = 0, int y = 0) {
    platform::Screen screen{{x, y, 1512, 982}, {x, y + 37, 1512, 982 - 37 - 70}};
    screen.safeAreaTopInset = 32;
    screen.auxiliaryTopLeftArea = platform::ScreenRect{x, y, 663, 32};
    screen.auxiliaryTopRightArea = platform::ScreenRect{x + 848, y, 664, 32};
    return screen;
}

// The built-in display (primary) and a notchless 1920 x 1080 external one to its right, tops
// level, with a 25-point bar.
inline std::vector<platform::Screen> builtInAndExternalScreens() {
    return {builtInScreen(), {{1512, 0, 1920, 1080}, {1512, 25, 1920, 1055}}};
}

}  // namespace korvane::testing
