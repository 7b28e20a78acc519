#pragma once

// ScreenRecordingSelectorPanels: the overlay of the area and window selector as the selector
// opens and closes it: one borderless panel per display above every other window, drawing the
// shared ScreenRecordingSelection (dimming, the area or window, the floating bar) and left out of
// other programs' screen captures where the desktop allows it. A panel reports the pointer, the
// keys and the bar's buttons to a ScreenRecordingSelectorInput. The desktop side draws them
// (app/); tests use the sim in testing/. Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "capture/recording/selector/screen_recording_selection.h"
#include "core/geometry.h"

namespace korvane {

// What the panels report, each with the display it happened on where that matters. Pointer
// positions are in the display's own coordinates.
class ScreenRecordingSelectorInput {
public:
    virtual ~ScreenRecordingSelectorInput() = default;

    virtual void pointerMoved(const SelectorDisplay& display, Point point) = 0;
    virtual void pointerPressed(const SelectorDisplay& display, Point point) = 0;
    virtual void pointerDragged(const SelectorDisplay& display, Point point, bool shiftHeld) = 0;
    virtual void pointerReleased() = 0;
    // A right-click: cancels.
    virtual void secondaryPressed() = 0;
    // Whether the key was handled (and so not passed on).
    virtual bool keyPressed(SelectorKey key) = 0;
    // The bar's buttons.
    virtual void recordPressed() = 0;
    virtual void cancelPressed() = 0;
    virtual void wholeScreenPressed(const SelectorDisplay& display) = 0;
};

class ScreenRecordingSelectorPanel {
public:
    virtual ~ScreenRecordingSelectorPanel() = default;

    // Draws the selection anew (it changed).
    virtual void redraw() = 0;
    // Gives it the keyboard focus.
    virtual void makeKey() = 0;
    // Takes it off the screen for good; it reports nothing more. A second call does nothing.
    virtual void close() = 0;
};

class ScreenRecordingSelectorPanels {
public:
    virtual ~ScreenRecordingSelectorPanels() = default;

    // The displays, the primary one first, in desktop coordinates.
    virtual std::vector<SelectorDisplay> displays() = 0;
    // The windows of other programs the user may pick, frontmost first.
    virtual std::vector<SelectorWindow> pickableWindows() = 0;
    // Where the pointer is, desktop coordinates; none when it cannot be told.
    virtual std::optional<Point> pointerLocation() = 0;
    // A panel over `display` drawing `selection` (which outlives it), reporting to `input`.
    virtual std::unique_ptr<ScreenRecordingSelectorPanel> open(
        const SelectorDisplay& display, const ScreenRecordingSelection& selection,
        ScreenRecordingSelectorInput& input) = 0;
    // Notes which other program's window had the keyboard focus and brings the program forward.
    virtual void takeFocus() = 0;
    // Gives the keyboard focus back to the window noted by takeFocus, when there was one.
    virtual void returnFocus() = 0;
};

}  // namespace korvane
