#pragma once

// ScreenGrabber: a picture of what the desktop shows now: an area of it (a display's frame) or the
// window the user works in, as PNG. A port: Qt's screen grab on X11 (linux/screen_grabber_x11.h),
// pictures of the sizes asked for in the sim (sim/screen_grabber_sim.h). Main thread.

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
};

}  // namespace korvane::platform
