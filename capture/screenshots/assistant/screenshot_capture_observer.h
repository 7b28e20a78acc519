#pragma once

// ScreenshotCaptureObserver: who hears a screenshot capture begin and end (the island's capture
// hand-back, which steps the island aside and brings it back with the picture). The screenshot
// service tells it on the main thread. Main thread.

#include "capture/screenshots/screenshot_mode.h"

namespace korvane {

class ScreenshotCaptureObserver {
public:
    virtual ~ScreenshotCaptureObserver() = default;

    // Right before a capture, with its mode.
    virtual void willCapture(ScreenshotMode mode) = 0;
    // A capture ended with a picture, or with a preview in its place (a failure, a text).
    virtual void didCapture() = 0;
    // A capture ended with nothing to show (a selection cancelled, nothing found).
    virtual void didEndWithoutPicture() = 0;
};

}  // namespace korvane
