#pragma once

// ColorSampler: lets the user click any pixel on any screen and answers its colour. A port:
// X11 (linux/media/color_sampler_x11.h: the pointer grabbed with a crosshair, the pixel under the
// click read from the root window), answers set by the test (sim/color_sampler_sim.h).
//
// Every sample ends exactly once: with the clicked pixel's colour, or with none when the user
// cancelled (Escape, the right button), the screen could not be grabbed or read, or cancel() was
// called. One sample at a time: a sample started while another runs ends the earlier with none.
// Main thread: called there, and `done` is called there, never inside sample() itself.

#include <functional>
#include <optional>

namespace korvane::platform {

// A colour in the extended sRGB space: 0 to 1 inside sRGB, beyond for wide-gamut screens.
struct SampledColor {
    double red = 0;
    double green = 0;
    double blue = 0;

    bool operator==(const SampledColor&) const = default;
};

class ColorSampler {
public:
    using Done = std::function<void(std::optional<SampledColor>)>;

    virtual ~ColorSampler() = default;

    virtual void sample(Done done) = 0;
    // Ends the running sample with none; false (nothing happens) when none runs.
    virtual bool cancel() = 0;
};

}  // namespace korvane::platform
