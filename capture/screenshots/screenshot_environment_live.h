#pragma once

// liveScreenshotEnvironment: the screenshot environment over the program's platform ports. The
// permission is always granted (X11 lets every client read the screen); the settings come from
// `preferences`; pasting posts the focused window's paste shortcut through the synthetic
// keyboard (Ctrl+V, Shift+Ctrl+V in a terminal), allowed when the keyboard can post; text is
// recognised on `textWork`, answered on the main queue; the trash, the file manager, the shutter
// sound and the save chooser are the ports' own. Main thread.

#include <functional>
#include <string_view>

#include "capture/screenshots/screenshot_environment.h"

namespace korvane {

class Executor;
class Logger;
namespace platform {
struct PlatformPorts;
class SyntheticKeyboard;
}  // namespace platform

// Everything passed in outlives the environment.
ScreenshotEnvironment liveScreenshotEnvironment(const platform::PlatformPorts& ports,
                                                ScreenshotShooting& shooter, ScreenshotStore& store,
                                                std::function<ScreenshotPreferences()> preferences,
                                                Executor& textWork);

// Pastes into the front application: the paste shortcut of the focused window, posted through
// the synthetic keyboard; a window that pastes with no shortcut (xterm) gets nothing. Whether the
// shortcut was posted. A shortcut that could not be posted is logged to `log` as "Couldn't paste
// <what>: <why>", in the words of the caller's own paste ("the screenshot", "the clip").
bool postPasteCommand(platform::SyntheticKeyboard& keyboard, const Logger& log,
                      std::string_view what);

}  // namespace korvane
