#pragma once

// ScreenFrames: pictures of one part of the desktop, grabbed again and again for a screen
// recording. A port: X11 grabs on Linux (linux/media/screen_frames_x11.h: XShm reads of the root
// cropped to a display or an area, a window through XComposite, the pointer from XFixes, clicks
// from XInput2 drawn as rings), frames of a fixed colour in the sim (sim/screen_frames_sim.h).
//
// open() runs on the main thread; the source it returns belongs to the one thread that grabs
// (each source keeps a connection of its own to the desktop), and may be destroyed there or on
// the main thread after that thread has ended.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/result.h"
#include "platform/display/screens.h"

namespace korvane::platform {

// One frame: 32-bit pixels, blue, green, red and an unused byte, rows top to bottom.
struct ScreenFrame {
    int width = 0;
    int height = 0;
    int bytesPerRow = 0;
    std::vector<std::uint8_t> bgrx;
};

struct ScreenFrameRequest {
    enum class Kind { area, window };

    Kind kind = Kind::area;
    // `area`: the desktop rectangle to grab (a whole display or a part of one), in pixels.
    ScreenRect area{};
    // `window`: the X11 window, grabbed alone even while other windows cover it.
    std::uint32_t window = 0;
    bool showsCursor = true;
    bool showsClicks = false;
};

// Video encoders take yuv420p pictures of even sides: a length in pixels lowered to even, never
// below 2.
constexpr int evenFrameLength(int pixels) {
    return pixels < 2 ? 2 : pixels - pixels % 2;
}

class ScreenFrameSource {
public:
    enum class Failure { windowGone, failed };

    virtual ~ScreenFrameSource() = default;
    // The size of every frame: the area's or the window's at open, made even (evenFrameLength);
    // a window that grows later is cut off at that size, one that shrinks is padded with black.
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Grabs the picture of now into `frame` (its buffer is reused). windowGone when the recorded
    // window has closed: the recording cannot go on.
    virtual Result<void, Failure> grab(ScreenFrame& frame) = 0;
};

class ScreenFrames {
public:
    enum class Failure { noDisplay, noWindow, failed };

    virtual ~ScreenFrames() = default;
    // A source for `request`; noWindow when the window is not there (or not shown), noDisplay
    // when the desktop cannot be reached or the area lies outside it.
    virtual Result<std::unique_ptr<ScreenFrameSource>, Failure> open(
        const ScreenFrameRequest& request) = 0;
};

}  // namespace korvane::platform
