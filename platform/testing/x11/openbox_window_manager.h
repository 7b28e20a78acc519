#pragma once

// OpenboxWindowManager: openbox managing a test's X server (a PrivateDisplay), so that a test reads
// back what a window manager makes of a window's hints: its state, desktop, frame and minimum
// size. reserveTop() maps a dock window that reserves a strip at the top of the screen, as a
// desktop's top bar does, and waits until the window manager's work area leaves it out. ready() is
// false when openbox could not be started or did not take the screen within five seconds. Xlib
// stays in the source file; link platform_testing_x11. Test code only.

#include <string>

#include "platform/testing/child_process.h"

struct _XDisplay;  // Xlib's Display

namespace korvane::platform::testing {

class OpenboxWindowManager {
public:
    explicit OpenboxWindowManager(const std::string& displayName);
    ~OpenboxWindowManager();
    OpenboxWindowManager(const OpenboxWindowManager&) = delete;
    OpenboxWindowManager& operator=(const OpenboxWindowManager&) = delete;

    bool ready() const { return ready_; }

    // Reserves the top `height` pixels of the screen; true once the work area leaves them out.
    bool reserveTop(int height);

    // Waits until openbox manages no window that has been hidden or destroyed (minimized ones
    // stay held); false when it still holds one at the event deadline. An openbox that ends while
    // it holds a hidden window maps it again for a next window manager, which would take it on
    // and hand it the keyboard: the destructor waits for this before openbox ends.
    bool waitUntilEveryGoneWindowIsLetGo();

private:
    _XDisplay* display_;
    ChildProcess openbox_;
    bool ready_ = false;
};

}  // namespace korvane::platform::testing
