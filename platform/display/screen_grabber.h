#pragma once

// ScreenGrabber: the pixels the desktop shows now: a whole display without this program's own
// windows, the front window of another program, or a display without some of the program's
// windows. A port: X11 (linux/media/screen_grabber_x11.h: XShm over the RandR monitor, XComposite
// for a window where a compositor runs), pixels of the sizes set up in the sim
// (sim/screen_grabber_sim.h). Main thread.

#include <cstdint>
#include <optional>
#include <span>

#include "core/result.h"
#include "platform/display/screens.h"
#include "platform/media/picture_codec.h"

namespace korvane::platform {

class ScreenGrabber {
public:
    // Why there is no picture: the desktop refused it, no display shows the area, no window of
    // another program can be taken, or the pixels could not be read or encoded.
    enum class Failure { permissionDenied, noDisplay, noWindow, encodingFailed };

    virtual ~ScreenGrabber() = default;

    struct DisplayGrab {
        OpaquePixels pixels{};
        double scale = 1;  // pixels per desktop unit of the display
    };
    // The display whose frame holds the centre of `display`, or the first display when none does
    // (or none is named), without any window of this program: every shown top-level window of
    // this process is hidden for the moment of the grab and shown again. noDisplay when there is
    // no display.
    virtual Result<DisplayGrab, Failure> grabScreen(std::optional<ScreenRect> display) = 0;

    struct WindowGrab {
        OpaquePixels pixels{};
        // premultiplied when the fourth byte of each pixel is the window's own alpha.
        PixelAlpha alpha = PixelAlpha::none;
        double scale = 1;    // pixels per desktop unit of the display showing the window
        ScreenRect frame{};  // the window with its frame, in desktop coordinates
    };
    // The front window of another program, with its frame: of the shown normal windows, top
    // first, that are not this process's and at least kSmallestWindowSide units wide and high,
    // the first of the process that owns the active window, else the first. Its own pixels where
    // a compositor keeps them, else what the screen shows there (this program's windows hidden).
    // noWindow when no window qualifies.
    virtual Result<WindowGrab, Failure> grabFrontWindow() = 0;
    static constexpr int kSmallestWindowSide = 120;

    // The whole display that holds the centre of `area`, without the windows of this program
    // named in `leaveOut` (X11 window ids): they are hidden for the moment of the grab and shown
    // again. noDisplay when no display holds it.
    virtual Result<DisplayGrab, Failure> grabDisplay(ScreenRect area,
                                                     std::span<const std::uint32_t> leaveOut) = 0;
};

}  // namespace korvane::platform
