#pragma once

// What the assistant panel's screen-capture controls capture: the front window when the settings
// ask for it, else the display that shows the panel. Main thread (it reads the displays).

#include <cstdint>
#include <optional>

#include "capture/screenshots/screenshot_target.h"
#include "settings/screenshot_target_kind.h"

namespace korvane {

namespace platform {
class Screens;
}  // namespace platform

// `frontWindow` gives the front window. `screen` gives the display whose index in the list of
// `screens` is `displayID`; without one (the panel is on no screen, or the number names no
// display) the display the user works on (platform::activeScreen), and an empty frame, which
// the capture reports as no display, when there is none at all.
ScreenshotTarget assistantPanelCaptureTarget(ScreenshotTargetKind kind,
                                             std::optional<std::uint32_t> displayID,
                                             platform::Screens& screens);

}  // namespace korvane
