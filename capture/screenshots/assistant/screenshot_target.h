#pragma once

// ScreenshotTarget: what a screen capture for the assistant takes: one display, given by its frame
// on the desktop, or the front window. A plain value, any thread.

#include <optional>

#include "platform/display/screens.h"

namespace korvane {

struct ScreenshotTarget {
    // The display's frame; none for the front window.
    std::optional<platform::ScreenRect> display;

    static ScreenshotTarget screen(platform::ScreenRect displayFrame) { return {displayFrame}; }
    static ScreenshotTarget frontWindow() { return {}; }

    bool operator==(const ScreenshotTarget&) const = default;
};

}  // namespace korvane
