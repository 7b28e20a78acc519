#pragma once

// ScreenCleaningPanels: the black panels that cover the displays while the screen is cleaned, as
// the screen-cleaning controller opens and closes them: one borderless panel per display above
// every other window, drawing the cleaning guide of a ScreenCleaningModel; with the mouse pointer
// hidden while the guide is faded, and the keyboard focus taken while they show and given back
// after. The desktop side draws them (app/); tests use the sim in testing/.
//
// Main thread.

#include <functional>
#include <memory>

#include "platform/display/screens.h"

namespace korvane {

class ScreenCleaningModel;

class ScreenCleaningPanel {
public:
    virtual ~ScreenCleaningPanel() = default;

    // The display frame it covers.
    virtual platform::ScreenRect frame() const = 0;
    // Sets its opacity (0 clear ... 1 black) at once.
    virtual void setOpacity(double opacity) = 0;
    // Moves its opacity to `opacity` over `seconds`, then calls `done` (when set).
    virtual void fadeTo(double opacity, double seconds, std::function<void()> done) = 0;
    // Gives it the keyboard focus.
    virtual void makeKey() = 0;
    // Takes it off the screen for good; a second call does nothing.
    virtual void close() = 0;
};

class ScreenCleaningPanels {
public:
    virtual ~ScreenCleaningPanels() = default;

    // A panel over `screen`, clear at first, drawing `model` (which outlives it).
    virtual std::unique_ptr<ScreenCleaningPanel> open(const platform::Screen& screen,
                                                      ScreenCleaningModel& model) = 0;
    // Hides the mouse pointer until the mouse moves.
    virtual void hidePointerUntilMoved() = 0;
    // Shows the mouse pointer again.
    virtual void showPointer() = 0;
    // Notes which window had the keyboard focus and brings the program forward.
    virtual void takeFocus() = 0;
    // Gives the keyboard focus back to the window that had it, while the program still has it.
    virtual void returnFocus() = 0;
};

}  // namespace korvane
