#pragma once

// The colours the island's Focus tool and the Focus widget draw a Focus mode in: its tint for
// symbols and texts, and its fill for backgrounds. Plain values, any thread.

#include <vector>

#include "platform/display/desktop_appearance.h"
#include "tools/focus_mode.h"

namespace korvane {

// A background fill: one colour is a plain fill; two are a linear gradient from the first, at the
// top-leading corner of the shape, to the second, at its bottom-trailing corner.
struct IslandFill {
    std::vector<platform::RgbColor> colors;

    bool isGradient() const { return colors.size() > 1; }
    bool operator==(const IslandFill&) const = default;
};

// The mode's tint, opaque sRGB.
platform::RgbColor focusModeTint(FocusMode mode);

// The mode's fill: a gradient for reduced interruptions, the plain tint for every other mode.
IslandFill focusModeGradient(FocusMode mode);

}  // namespace korvane
