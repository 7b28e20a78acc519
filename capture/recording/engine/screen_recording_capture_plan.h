#pragma once

// What to grab for a recording target: the desktop rectangle of an area or a whole display, or
// the window, with the frame size the encoder needs. Display numbers count the screen list from
// 0, as the island gives them. Pure functions over a given screen list, any thread.

#include <vector>

#include "capture/recording/screen_recording_values.h"
#include "capture/screenshots/screenshot_shot.h"
#include "core/result.h"
#include "platform/display/screen_frames.h"
#include "platform/display/screens.h"

namespace korvane {

// A length in points as whole pixels for the encoder: points x scale rounded (halves away from
// zero), at least 2, lowered to even. 301 points at scale 2 give 602, 300.5 at scale 1 give 300.
int screenRecordingPixelLength(double points, double scale);

// The grab for `target` on `screens` (desktop pixels; X11 displays have one pixel a point):
// - an area: its rectangle moved by its display's origin, sized by screenRecordingPixelLength
//   and kept inside the display; noDisplay when the display is gone;
// - a screen: its display, or the first one when that is gone; noDisplay without any display;
// - a window: that window (whether it is there shows when it is opened).
Result<platform::ScreenFrameRequest, ScreenshotError> screenRecordingFrameRequest(
    const ScreenRecordingTarget& target, const std::vector<platform::Screen>& screens);

}  // namespace korvane
