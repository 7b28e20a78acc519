#pragma once

// What the recording card names after a target's kind: the application that owns a recorded
// window, the name of a recorded screen. Reads the desktop at the time of the call; main thread.

#include <optional>
#include <string>

#include "capture/recording/screen_recording_values.h"

namespace korvane {

namespace platform {
class DesktopWindows;
class Screens;
}  // namespace platform

// The owner's name of a window target and the name of a screen target (display numbers count
// the desktop's list of screens from 0); none for an area, a window that is no longer listed or
// says no owner, a display that is gone or has no name.
std::optional<std::string> screenRecordingTargetDetail(const ScreenRecordingTarget& target,
                                                       platform::Screens& screens,
                                                       platform::DesktopWindows& windows);

}  // namespace korvane
