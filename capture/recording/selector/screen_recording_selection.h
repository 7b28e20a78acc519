#pragma once

// ScreenRecordingSelection: what the user has chosen so far on the area and window selector, and
// the pointer and key rules that change it. One is made per opening and shared by the panels of
// every display. Area mode: a drag draws a rectangle on one display, which can then be moved or
// resized by eight handles. Window mode: the window under the pointer is highlighted and a click
// picks it. All rectangles are in desktop coordinates (points from the top-left corner of the
// desktop, y down); pointer positions given to a display are in that display's own coordinates
// (from its top-left corner). Plain values, main thread.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "capture/recording/screen_recording_values.h"
#include "core/geometry.h"

namespace korvane {

// A display the selector covers.
struct SelectorDisplay {
    std::uint32_t id = 0;
    Rect frame{};

    bool operator==(const SelectorDisplay&) const = default;
};

// A window the user can pick.
struct SelectorWindow {
    std::uint32_t id = 0;
    Rect frame{};

    bool operator==(const SelectorWindow&) const = default;
};

// The keys the selector acts on.
enum class SelectorKey { returnKey, keypadEnter, space, escape, other };

// Smallest area kept at the end of a drag, in points each way.
inline constexpr double kSelectorMinimumAreaSide = 16;
// How near a handle a press must be to grab it.
inline constexpr double kSelectorHandleReach = 11;

class ScreenRecordingSelection {
public:
    struct Choice {
        enum class Kind { area, window };
        Kind kind = Kind::area;
        // The display of an area, the window of a window.
        std::uint32_t number = 0;
        // Desktop coordinates.
        Rect rect{};

        bool operator==(const Choice&) const = default;
    };
    struct Hovered {
        std::uint32_t window = 0;
        Rect rect{};

        bool operator==(const Hovered&) const = default;
    };

    // `windows` is the list of pickable windows, frontmost first, read once at opening.
    ScreenRecordingSelection(bool picksWindows, std::vector<SelectorWindow> windows);

    bool picksWindows() const { return picksWindows_; }
    const std::optional<Choice>& choice() const { return choice_; }
    const std::optional<Hovered>& hovered() const { return hovered_; }
    const std::vector<SelectorWindow>& windows() const { return windows_; }

    // Called after every change of the mode, the choice or the hovered window.
    void setOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

    // Pointer events on `display`, `point` in its own coordinates.
    void mouseMoved(const SelectorDisplay& display, Point point);
    void mouseDown(const SelectorDisplay& display, Point point);
    void mouseDragged(const SelectorDisplay& display, Point point, bool shiftHeld);
    void mouseUp();

    // Flips between area and window mode; the choice and the hovered window are dropped.
    void switchMode();

    // Where the choice shows on `display`, in its own coordinates: an area on that display, or a
    // window overlapping it (whole); none otherwise.
    std::optional<Rect> choiceRectOn(const SelectorDisplay& display) const;

private:
    struct Drag {
        enum class Kind { drawing, moving, resizing };
        Kind kind = Kind::drawing;
        std::uint32_t display = 0;
        Rect start{};   // the area when the drag began (moving, resizing)
        Point point{};  // start point (drawing, moving) or anchor (resizing)
    };

    const SelectorWindow* windowAt(Point global) const;
    void setChoice(std::optional<Choice> choice);
    void setHovered(std::optional<Hovered> hovered);
    void changed();

    bool picksWindows_;
    std::vector<SelectorWindow> windows_;
    std::optional<Choice> choice_;
    std::optional<Hovered> hovered_;
    std::optional<Drag> drag_;
    std::function<void()> onChange_;
};

// The eight handle points of `rect`: the four corners (bottom-left, bottom-right, top-right,
// top-left), then the middles of the bottom, right, top and left edges. Handle i faces handle
// selectorOppositeHandle(i).
std::array<Point, 8> selectorHandlePoints(const Rect& rect);
int selectorOppositeHandle(int handle);

// The target a confirmed choice gives: a window, or an area in its display's own whole points,
// cut to the display. None when there is no choice or the area's display is not in `displays`.
std::optional<ScreenRecordingTarget> selectorTargetOf(
    const std::optional<ScreenRecordingSelection::Choice>& choice,
    const std::vector<SelectorDisplay>& displays);

// Where the floating bar of size `bar` sits on a display of size `bounds` (its own coordinates)
// for a choice shown at `choice` there: under the area, else over it, else inside along its
// bottom edge; centred 90 points above the bottom edge without one. Always 12 points from the
// display's left and right edges.
Rect selectorBarFrame(Size bar, const std::optional<Rect>& choice, Size bounds);

// The box of the size label of `choice` with text of size `text`: just above the top-left corner,
// or just inside it when that would leave the display.
Rect selectorSizeLabelBox(const Rect& choice, Size text);
// "640 × 480": the width and height rounded.
std::string selectorSizeLabelText(const Rect& choice);

}  // namespace korvane
