#pragma once

// UserActivity: the user's input as other programs see it: how long ago the last keyboard or
// pointer input came, whether the desktop's screen saver shows, and a pointer move posted where
// the pointer is, which counts as input for every program watching for idleness (chat presence,
// the screen saver). Main thread.

#include <optional>

namespace korvane::platform {

class UserActivity {
public:
    virtual ~UserActivity() = default;

    // Seconds since the last input of any kind; none when the desktop cannot tell.
    virtual std::optional<double> secondsSinceInput() = 0;
    // Whether the desktop's screen saver is showing now.
    virtual bool screenSaverShowing() = 0;
    // Whether input can be posted (the desktop lets this program send synthetic input).
    virtual bool canPostInput() = 0;
    // Posts a pointer move that leaves the pointer where it is.
    virtual void postPointerMove() = 0;
};

}  // namespace korvane::platform
