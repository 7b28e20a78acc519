#pragma once

// ScreenFrames over X11, spoken through XCB so that the grabbing thread's errors (a window that
// closed) stay on its own connection: Xlib's error handler is the whole process's. Each source
// opens a connection of its own to the display:
// - an area: XShm reads of the root window (GetImage where the server has no XShm), cropped to
//   the area;
// - a window: redirected through Composite and read from its named pixmap, so that windows
//   above it never show; a window that closes ends the source with windowGone;
// - the pointer: the XFixes cursor image, blended in where it is;
// - clicks: XInput2 raw button presses, drawn as a ring around the pointer that widens and
//   fades over 0.4 s.
// Needs a 24- or 32-bit TrueColor root with 32 bits a pixel.

#include <string>

#include "platform/display/screen_frames.h"

namespace korvane::platform {

class ScreenFramesX11 final : public ScreenFrames {
public:
    // `display`: the X display to grab, empty for $DISPLAY.
    explicit ScreenFramesX11(std::string display);

    Result<std::unique_ptr<ScreenFrameSource>, Failure> open(
        const ScreenFrameRequest& request) override;

private:
    std::string display_;
};

}  // namespace korvane::platform
