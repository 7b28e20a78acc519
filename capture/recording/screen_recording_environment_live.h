#pragma once

// liveScreenRecordingEnvironment: the screen recording environment over the program's platform
// ports. Each capture gets a new ScreenRecorder over the ports' screens, `frames`,
// `movieWriter` and the ports' audio system (the recording's sound). The capture permission is
// always granted (X11 lets every client read the screen) and so is microphone access; the settings
// come from `options`; the countdown waits on the continuous timers; work folders go into the
// private temporary content folder; folders are tested and movies joined, measured, posted and made
// into GIFs (by `gifs`) on `background`, answered on the main queue; the fallback folder is the
// user's Videos folder; the clipboard, the trash and the file manager are the ports' own. Main
// thread.

#include <functional>

#include "capture/recording/screen_recording_environment.h"

namespace korvane {

namespace platform {
struct PlatformPorts;
class MovieWriter;
class ScreenFrames;
}  // namespace platform

// Everything passed in outlives the environment.
ScreenRecordingEnvironment liveScreenRecordingEnvironment(
    const platform::PlatformPorts& ports, platform::ScreenFrames& frames,
    platform::MovieWriter& movieWriter, platform::MovieFiles& movies, platform::MovieGifs& gifs,
    std::function<ScreenRecordingOptions()> options, Executor& background);

}  // namespace korvane
