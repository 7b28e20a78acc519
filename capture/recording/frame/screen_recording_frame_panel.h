#pragma once

// ScreenRecordingFramePanel: the recording frame's one window on the desktop, as
// OverlayScreenRecordingFrame drives it: a borderless, transparent window the size of a display,
// above every other window, that lets every click through to the windows below and draws a
// ScreenRecordingFrameContent (the dashed border just outside the recorded area, the countdown
// circle). The window is made at the first show and kept, taken off the screen when hidden. The
// desktop side draws it (app/); tests use the sim in testing/. Main thread.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/geometry.h"

namespace korvane {

// What the frame draws, in the display's own points from its top-left corner.
struct ScreenRecordingFrameContent {
    // The recorded area; none draws no border.
    std::optional<Rect> border;
    // The number of seconds the countdown shows; none shows no countdown.
    std::optional<int> countdown;

    bool operator==(const ScreenRecordingFrameContent&) const = default;
};

class ScreenRecordingFramePanel {
public:
    virtual ~ScreenRecordingFramePanel() = default;

    // The displays' frames in desktop coordinates, the primary one first; a display's number is
    // its place in the list, as recording targets count them.
    virtual std::vector<Rect> displays() = 0;
    // Where the pointer is, desktop coordinates; none when it cannot be told.
    virtual std::optional<Point> pointerLocation() = 0;
    // Covers `display` (desktop coordinates) with the window, drawing `content`, and brings it to
    // the front without taking the focus; the window is made at the first call.
    virtual void show(const Rect& display, const ScreenRecordingFrameContent& content) = 0;
    // Draws `content` in the window.
    virtual void draw(const ScreenRecordingFrameContent& content) = 0;
    // Takes the window off the screen; it is kept for the next show.
    virtual void hide() = 0;
    // The window's number on the desktop (its X window); none before it is made.
    virtual std::optional<std::uint32_t> windowNumber() const = 0;
};

}  // namespace korvane
