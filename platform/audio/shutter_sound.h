#pragma once

// ShutterSound: the camera-shutter sound a screenshot plays when it is taken. Each play starts the
// sound from its beginning, cutting short one still playing, so quick shots each sound whole.
// Nothing plays when the desktop's interface sounds are turned off, or where no sound can be
// played. Main thread; play() returns at once.

namespace korvane::platform {

class ShutterSound {
public:
    virtual ~ShutterSound() = default;

    virtual void play() = 0;
};

}  // namespace korvane::platform
