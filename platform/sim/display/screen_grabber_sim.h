#pragma once

// ScreenGrabberSim: grabs as the test sets them up: one 1440 x 900 display and no front window to
// start with; grey pixels of the size grabbed (a front window's with the alpha byte the test
// sets, or none). A test may make every grab fail. Counts its grabs and records the windows left
// out and the displays named.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/screen_grabber.h"

namespace korvane::platform {

class ScreenGrabberSim final : public ScreenGrabber {
public:
    // The one display, whatever display is named: it is the first. The names are recorded.
    Result<DisplayGrab, Failure> grabScreen(std::optional<ScreenRect> named) override {
        ++grabs;
        namedDisplays.push_back(named);
        if (failure)
            return fail(*failure);
        return DisplayGrab{.pixels = grey(display.width, display.height, 0x80), .scale = scale};
    }

    Result<WindowGrab, Failure> grabFrontWindow() override {
        ++grabs;
        if (failure)
            return fail(*failure);
        if (!frontWindow || frontWindow->width < kSmallestWindowSide ||
            frontWindow->height < kSmallestWindowSide)
            return fail(Failure::noWindow);
        const int width = static_cast<int>(frontWindow->width * scale);
        const int height = static_cast<int>(frontWindow->height * scale);
        return WindowGrab{
            .pixels = grey(width, height, frontWindowAlphaByte.value_or(0x80)),
            .alpha = frontWindowAlphaByte ? PixelAlpha::premultiplied : PixelAlpha::none,
            .scale = scale,
            .frame = *frontWindow,
        };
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
        return DisplayGrab{.pixels = grey(display.width, display.height, 0x80), .scale = scale};
    }

    ScreenRect display{0, 0, 1440, 900};
    std::vector<std::optional<ScreenRect>> namedDisplays;
    std::vector<std::uint32_t> leftOut;
    // In desktop units; its pixels are `scale` times as many.
    std::optional<ScreenRect> frontWindow;
    // The fourth byte of the front window's pixels when it keeps its alpha; none for an opaque
    // window visual.
    std::optional<std::uint8_t> frontWindowAlphaByte;
    std::optional<Failure> failure;
    double scale = 1;
    int grabs = 0;

private:
    // Grey colour bytes, the fourth byte of each pixel `fourth`.
    static OpaquePixels grey(int width, int height, std::uint8_t fourth) {
        const int stride = width * 4;
        std::string bytes(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height),
                          '\x40');
        for (std::size_t at = 3; at < bytes.size(); at += 4)
            bytes[at] = static_cast<char>(fourth);
        return {.size = {width, height}, .bytesPerRow = stride, .bytes = std::move(bytes)};
    }
};

}  // namespace korvane::platform
