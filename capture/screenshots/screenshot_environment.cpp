#include "capture/screenshots/screenshot_environment.h"

#include <vector>

namespace korvane {

std::optional<ScreenshotDisplay> displayUnderPointer(platform::Screens& screens) {
    const std::vector<platform::Screen> all = screens.screens();
    if (all.empty())
        return std::nullopt;
    if (const std::optional<platform::ScreenPoint> pointer = screens.pointerLocation())
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i].frame.contains(*pointer))
                return ScreenshotDisplay{static_cast<std::uint32_t>(i), all[i]};
    return ScreenshotDisplay{0, all.front()};
}

}  // namespace korvane
