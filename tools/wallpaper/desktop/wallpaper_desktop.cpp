#include "tools/wallpaper/desktop/wallpaper_desktop.h"

#include <algorithm>

#include "core/logger.h"
#include "tools/wallpaper/desktop/wallpaper_placement_options.h"

namespace korvane {

std::string WallpaperError::domain() const {
    return kind == Kind::displayGone ? "WallpaperError" : failure.domain;
}

std::int64_t WallpaperError::code() const {
    return kind == Kind::displayGone ? 0 : failure.code;
}

std::string WallpaperError::description() const {
    return kind == Kind::displayGone ? "The display is no longer connected." : failure.description;
}

std::optional<WallpaperDisplay> LiveWallpaperDesktop::display(
    const platform::DesktopPictureScreen& screen) {
    if (!screen.number)
        return std::nullopt;
    return WallpaperDisplay{
        .id = *screen.number,
        .name = screen.name,
        .width = screen.width,
        .height = screen.height,
        .current = screen.pictureUrl,
        .placement = wallpaperPlacementOf(screen.options.scaling, screen.options.allowsClipping),
        .fill = screen.options.fillColor,
        .desktopKeys = screen.keys};
}

platform::DesktopPictureOptions LiveWallpaperDesktop::options(
    WallpaperPlacement placement, const std::optional<WallpaperFill>& fill) {
    return platform::DesktopPictureOptions{.scaling = desktopScaling(placement),
                                           .allowsClipping = desktopAllowsClipping(placement),
                                           .fillColor = fill};
}

std::vector<WallpaperDisplay> LiveWallpaperDesktop::displays() {
    std::vector<WallpaperDisplay> displays;
    for (const platform::DesktopPictureScreen& screen : desktop_.screens()) {
        if (auto made = display(screen))
            displays.push_back(std::move(*made));
    }
    return displays;
}

bool LiveWallpaperDesktop::isConnected(std::uint32_t displayID) {
    const auto screens = desktop_.screens();
    return std::any_of(
        screens.begin(), screens.end(),
        [&](const platform::DesktopPictureScreen& s) { return s.number == displayID; });
}

Result<void, WallpaperError> LiveWallpaperDesktop::setPicture(
    const std::string& url, WallpaperPlacement placement, const std::optional<WallpaperFill>& fill,
    std::uint32_t displayID) {
    if (!isConnected(displayID))
        return fail(WallpaperError::displayGone());
    auto set = desktop_.setPicture(displayID, url, options(placement, fill));
    if (!set)
        return fail(WallpaperError{WallpaperError::Kind::desktop, set.error()});
    return {};
}

Result<void, WallpaperError> LiveWallpaperDesktop::restorePicture(
    const platform::DesktopPictureKeys& keys, std::uint32_t displayID) {
    if (!isConnected(displayID))
        return fail(WallpaperError::displayGone());
    auto restored = desktop_.restorePicture(displayID, keys);
    if (!restored)
        return fail(WallpaperError{WallpaperError::Kind::desktop, restored.error()});
    return {};
}

void logWallpaperFailure(const WallpaperError& error, std::uint32_t displayID) {
    Logger("app.korvane", "Wallpaper")
        .error("Couldn't set the wallpaper on display {}: {} [{} {}]", displayID,
               privateValue(error.description()), error.domain(), error.code());
}

}  // namespace korvane
