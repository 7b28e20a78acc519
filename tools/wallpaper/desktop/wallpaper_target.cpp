#include "tools/wallpaper/desktop/wallpaper_target.h"

#include <algorithm>

namespace korvane {

std::optional<std::uint32_t> targetDisplayID(const WallpaperTarget& target,
                                             const std::vector<WallpaperDisplay>& displays) {
    if (!target.displayID || displays.size() < 2)
        return std::nullopt;
    const bool connected = std::any_of(displays.begin(), displays.end(), [&](const auto& display) {
        return display.id == *target.displayID;
    });
    return connected ? target.displayID : std::nullopt;
}

std::vector<WallpaperDisplay> selectDisplays(const std::vector<WallpaperDisplay>& displays,
                                             std::optional<std::uint32_t> displayID) {
    if (!displayID)
        return displays;
    std::vector<WallpaperDisplay> selected;
    std::copy_if(displays.begin(), displays.end(), std::back_inserter(selected),
                 [&](const WallpaperDisplay& display) { return display.id == *displayID; });
    return selected;
}

std::vector<WallpaperDisplay> displaysCovered(const WallpaperTarget& target,
                                              const std::vector<WallpaperDisplay>& displays) {
    return selectDisplays(displays, targetDisplayID(target, displays));
}

}  // namespace korvane
