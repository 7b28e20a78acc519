#pragma once

// ScreenGrabber: a picture of what the desktop shows now: an area of it (a display's frame) or the
// window the user works in, as PNG, or a whole display's pixels without some of the program's
// own windows. A port: Qt's screen grab on X11 (linux/screen_grabber_x11.h),
// pictures of the sizes asked for in the sim (sim/screen_grabber_sim.h). Main thread.

#include <cstdint>
#include <span>

#include "core/result.h"
#include "platform/picture_codec.h"
#include "platform/screens.h"

namespace korvane::platform {

class ScreenGrabber {
public:
    // Why there is no picture: the desktop refused it, no display shows the area, no window of
    // another program has the focus, or the picture could not be encoded.
    enum class Failure { permissionDenied, noDisplay, noWindow, encodingFailed };

    struct Grab {
        EncodedPicture png{};
        double scale = 1;  // pixels per desktop unit of the display it came from

        bool operator==(const Grab&) const = default;
    };

    virtual ~ScreenGrabber() = default;

    // The part of the desktop inside `area` (desktop coordinates), clipped to the display that
    // holds its centre; noDisplay when none does.
    virtual Result<Grab, Failure> grabArea(ScreenRect area) = 0;
    // The window that has the focus, as it shows on screen; noWindow when none has it or it is
    // one of this program's own.
    virtual Result<Grab, Failure> grabFrontWindow() = 0;

    struct DisplayGrab {
        OpaquePixels pixels{};
        double scale = 1;  // pixels per desktop unit of the display
    };
    // The whole display that holds the centre of `area`, without the windows of this program
    // named in `leaveOut` (X11 window ids): they are hidden for the moment of the grab and shown
    // again. noDisplay when no display holds it.
    virtual Result<DisplayGrab, Failure> grabDisplay(ScreenRect area,
                                                     std::span<const std::uint32_t> leaveOut) = 0;
};

}  // namespace korvane::platform
