#pragma once

// ScreenCleaningController: the one screen-cleaning controller, which covers the displays with
// dark panels while a keyboard lock that cleans the screen runs. The small-services subsystem
// provides the implementation; callers take the controller by reference, so tests use the sim in
// testing/.
//
// Main thread.

namespace korvane {

class ScreenCleaningController {
public:
    virtual ~ScreenCleaningController() = default;

    // Once: follows the keyboard-lock session, key presses, the held Escape and screen changes
    // to show or remove its panels.
    virtual void start() = 0;
};

}  // namespace korvane
