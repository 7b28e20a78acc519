#pragma once

// ScreenReader: whether a screen reader runs on the desktop, so that what it reads aloud (the
// desktop's own banners, a guide on the screen) stays where it can read it. Main thread.

namespace korvane::platform {

class ScreenReader {
public:
    virtual ~ScreenReader() = default;

    // The last answer the desktop gave: false until it answered, and where it never does.
    virtual bool isRunning() const = 0;
};

}  // namespace korvane::platform
