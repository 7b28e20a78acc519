#pragma once

// ScreenGrabberSim: grabs as the test sets them up: one 1440 x 900 display and no front window to
// start with; pictures in PictureCodecSim's format, of the size grabbed. A test may make every
// grab fail. Counts its grabs.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/screen_grabber.h"
#include "platform/sim/picture_codec_sim.h"

namespace korvane::platform {

class ScreenGrabberSim final : public ScreenGrabber {
public:
    Result<Grab, Failure> grabArea(ScreenRect area) override {
        ++grabs;
        if (failure)
            return fail(*failure);
        if (!display.contains(area.center()))
            return fail(Failure::noDisplay);
        const int left = std::max(area.x, display.x);
        const int top = std::max(area.y, display.y);
        const int right = std::min(area.x + area.width, display.x + display.width);
        const int bottom = std::min(area.y + area.height, display.y + display.height);
        return picture({right - left, bottom - top});
    }
    Result<Grab, Failure> grabFrontWindow() override {
        ++grabs;
        if (failure)
            return fail(*failure);
        if (!frontWindow)
            return fail(Failure::noWindow);
        return picture({frontWindow->width, frontWindow->height});
    }

    // Grey pixels of the display's size; the windows left out are recorded.
    Result<DisplayGrab, Failure> grabDisplay(ScreenRect area,
                                             std::span<const std::uint32_t> leaveOut) override {
        ++grabs;
        leftOut.assign(leaveOut.begin(), leaveOut.end());
        if (failure)
            return fail(*failure);
        if (!display.contains(area.center()))
            return fail(Failure::noDisplay);
        const int stride = display.width * 4;
        return DisplayGrab{
            .pixels = {.size = {display.width, display.height},
                       .bytesPerRow = stride,
                       .bytes =
                           std::string(static_cast<std::size_t>(stride) * display.height, '\x80')},
            .scale = scale,
        };
    }

    ScreenRect display{0, 0, 1440, 900};
    std::vector<std::uint32_t> leftOut;
    std::optional<ScreenRect> frontWindow;
    std::optional<Failure> failure;
    double scale = 1;
    int grabs = 0;

private:
    Grab picture(PictureSize size) const {
        return Grab{.png = {size, PictureCodecSim::picture(size)}, .scale = scale};
    }
};

}  // namespace korvane::platform
