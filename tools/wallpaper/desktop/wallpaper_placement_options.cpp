#include "tools/wallpaper/desktop/wallpaper_placement_options.h"

#include "core/localized.h"

namespace korvane {

int desktopScaling(WallpaperPlacement placement) {
    switch (placement) {
        case WallpaperPlacement::fill:
        case WallpaperPlacement::fit:
            return kDesktopScaleProportionally;
        case WallpaperPlacement::stretch:
            return kDesktopScaleAxesIndependently;
        case WallpaperPlacement::center:
            return kDesktopScaleNone;
    }
    return kDesktopScaleProportionally;
}

bool desktopAllowsClipping(WallpaperPlacement placement) {
    return placement == WallpaperPlacement::fill;
}

WallpaperPlacement wallpaperPlacementOf(std::optional<int> scaling,
                                        std::optional<bool> allowsClipping) {
    if (!scaling)
        return WallpaperPlacement::fill;
    switch (*scaling) {
        case kDesktopScaleAxesIndependently:
            return WallpaperPlacement::stretch;
        case kDesktopScaleNone:
            return WallpaperPlacement::center;
        case kDesktopScaleProportionally:
            return allowsClipping == false ? WallpaperPlacement::fit : WallpaperPlacement::fill;
        default:
            return WallpaperPlacement::fill;
    }
}

std::string wallpaperPlacementTitle(WallpaperPlacement placement) {
    switch (placement) {
        case WallpaperPlacement::fill:
            return localized("WallpaperPlacement", "Fill Screen");
        case WallpaperPlacement::fit:
            return localized("WallpaperPlacement", "Fit to Screen");
        case WallpaperPlacement::stretch:
            return localized("WallpaperPlacement", "Stretch to Fill Screen");
        case WallpaperPlacement::center:
            return localized("WallpaperPlacement", "Center");
    }
    return {};
}

}  // namespace korvane
