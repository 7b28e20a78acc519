#pragma once

// Screens: the displays of the desktop and where the user is working on them: the list of
// displays (the primary one first), where the pointer is, and the frame of the focused window.
// Coordinates are the desktop's own: pixels from the top-left corner of the whole desktop, y
// growing downwards. activeScreen() is the program-wide rule for the display the user works on,
// which the floating panels (the recording HUD, the island, result cards) are placed on. A change
// notice tells when a display is added, removed, rearranged or resized, or its visible part
// changes. Main thread.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/geometry.h"
#include "core/observable.h"

namespace korvane::platform {

struct ScreenPoint {
    int x = 0;
    int y = 0;

    bool operator==(const ScreenPoint&) const = default;
};

struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const ScreenRect&) const = default;

    // Whether `point` lies inside: the left and top edges belong to the rectangle, the right and
    // bottom ones to its neighbour.
    bool contains(ScreenPoint point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    ScreenPoint center() const { return {x + width / 2, y + height / 2}; }
};

struct Screen {
    // The whole display.
    ScreenRect frame;
    // The part left to windows: the frame without the desktop's panels and docks.
    ScreenRect visibleFrame;
    // A camera housing cut into the top edge: the top safe inset and the areas left and right of
    // the housing. A display without one (every Linux display) has an inset of 0 and no areas.
    int safeAreaTopInset = 0;
    std::optional<ScreenRect> auxiliaryTopLeftArea{};
    std::optional<ScreenRect> auxiliaryTopRightArea{};
    // The display's name as the desktop gives it: its model, else its output's name; empty when
    // it has neither.
    std::string name{};

    bool operator==(const Screen&) const = default;
};

class Screens {
public:
    virtual ~Screens() = default;

    // Every display, the primary one first; empty when there is no display.
    virtual std::vector<Screen> screens() = 0;
    // Where the mouse pointer is; none when it cannot be told.
    virtual std::optional<ScreenPoint> pointerLocation() = 0;
    // The frame of the window that has the keyboard focus (the frontmost application's); none
    // when no window has it or its frame cannot be read.
    virtual std::optional<ScreenRect> focusedWindowFrame() = 0;
    // Height of the desktop's top status bar, for a display whose visible part reaches its top.
    virtual int statusBarThickness() = 0;
    // Calls `handler` on the main thread after each change of the displays (one added or removed,
    // a frame or visible frame changed, another made primary), until the token is destroyed. A
    // change may be told more than once; screens() then reads the new set.
    [[nodiscard]] virtual Subscription onScreensChanged(std::function<void()> handler) = 0;
};

// The display the user works on: the first one holding the centre of the focused window; else
// the first one holding the pointer; else the primary one; none when there is no display.
std::optional<Screen> activeScreen(Screens& screens);

// A desktop rectangle in the program's window coordinates: points from the bottom-left corner of
// the primary display's frame `primary`, y up.
Rect pointRectOf(const ScreenRect& rect, const ScreenRect& primary);

// The other way: a rectangle in the program's window coordinates (from the bottom-left corner of
// the primary display's frame `primary`, y up) as a desktop rectangle (from the desktop's top-left
// corner, y down), its edges rounded to whole pixels.
ScreenRect screenRectOf(const Rect& rect, const ScreenRect& primary);

}  // namespace korvane::platform
