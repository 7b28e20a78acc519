#include "island/wallpaper/island_wallpaper_geometry.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "core/localized.h"

namespace korvane {

IslandWallpaperColumns islandWallpaperColumns(double width) {
    const double span = std::max(width, 0.0);
    const int count = std::max(1, static_cast<int>(std::floor((span + kIslandWallpaperGridGap) / 112)));
    const double column =
        std::max(0.0, (span - kIslandWallpaperGridGap * (count - 1)) / count);
    return {count, column};
}

IslandWallpaperPoint islandWallpaperMenuOrigin(double buttonMaxX, double buttonMaxY,
                                               double areaWidth) {
    double x = std::max(buttonMaxX - kIslandWallpaperMenuWidth, 0.0);
    x = std::min(areaWidth - kIslandWallpaperMenuWidth, x);
    return {x, buttonMaxY + 4};
}

double islandWallpaperCardHeight(int count) {
    const int shown = std::clamp(count, 1, 3);
    return (118.0 - 6.0 * (shown - 1)) / shown;
}

double islandWallpaperCompactBudgetWidth(double cardHeight) {
    return std::min(1.8 * std::max(cardHeight - 8, 0.0), 64.0);
}

IslandWallpaperSize islandWallpaperCompactThumbnail(const WallpaperDisplay& display,
                                                    double cardHeight) {
    const double f = std::max(cardHeight - 8, 0.0);
    const double g = islandWallpaperCompactBudgetWidth(cardHeight);
    if (display.width > 0 && display.height > 0 && f > 0 && g > 0) {
        const double s = std::min(f / display.height, g / display.width);
        return {std::round(display.width * s), std::round(display.height * s)};
    }
    return {g, f};
}

IslandWallpaperSize islandWallpaperLargeThumbnail(const WallpaperDisplay& display) {
    if (!(display.width > 0) || !(display.height > 0))
        return {176, 108};
    const double s = std::min(176 / display.width, 108 / display.height);
    return {std::round(display.width * s), std::round(display.height * s)};
}

std::string islandWallpaperFooterHint(const WallpaperTarget& resolved,
                                      const std::vector<WallpaperDisplay>& displays) {
    if (displays.size() <= 1)
        return localized("IslandWallpaperFooter", "Click a picture to make it your wallpaper.");
    if (resolved.displayID) {
        for (const WallpaperDisplay& display : displays) {
            if (display.id == *resolved.displayID)
                return fmt::format(
                    fmt::runtime(localized("IslandWallpaperFooter",
                                           "Click a picture to use it on {}.")),
                    display.name);
        }
    }
    return localized("IslandWallpaperFooter", "Click a picture to use it on all displays.");
}

}  // namespace korvane
