// The wallpaper page's buttons: undo, a new placement for what is on screen, and shuffle.

#include "settings/tools/tool_settings.h"
#include "tools/wallpaper/desktop_wallpaper_service.h"
#include "tools/wallpaper/desktop/wallpaper_desktop.h"
#include "tools/wallpaper/catalogue/wallpaper_urls.h"

namespace korvane {

void DesktopWallpaperService::undo() {
    const std::optional<WallpaperChange> change = lastChange.get();
    if (!change)
        return;
    // Spent even when nothing can be put back.
    lastChange.set(std::nullopt);
    for (const WallpaperChange::Previous& entry : change->previous) {
        if (!entry.restorable || !entry.url)
            continue;
        // Where the desktop kept more than the picture, all of it goes back as it was: GNOME's
        // light and dark pictures each in its key, and a style the placements do not name.
        auto set =
            entry.desktopKeys
                ? env_.desktop.restorePicture(*entry.desktopKeys, entry.displayID)
                : env_.desktop.setPicture(*entry.url, entry.placement, entry.fill, entry.displayID);
        if (!set) {
            logWallpaperFailure(set.error(), entry.displayID);
            continue;
        }
        settle(entry.displayID, *entry.url, entry.placement, entry.fill);
        const auto followed = following_.find(entry.displayID);
        following_[entry.displayID] =
            Follow{*entry.url, entry.placement, entry.fill,
                   updatedReplacedPictures(followed == following_.end() ? std::vector<std::string>{}
                                                                        : followed->second.replaced,
                                           *entry.url, change->item.url)};
    }
    refreshDisplays();
}

void DesktopWallpaperService::setPlacement(WallpaperPlacement placement, WallpaperTarget target) {
    // New pictures take it from now on, whatever happens below.
    env_.settings.wallpaperPlacement.set(placement);
    for (const WallpaperDisplay& display : displaysCovered(target, currentDisplays())) {
        if (!display.current || !isWallpaperFileUrl(*display.current) ||
            isSystemManagedWallpaper(*display.current) || !env_.fileExists(*display.current) ||
            display.placement == placement)
            continue;
        const std::string& url = *display.current;
        auto set = env_.desktop.setPicture(url, placement, display.fill, display.id);
        if (!set) {
            logWallpaperFailure(set.error(), display.id);
            continue;
        }
        settle(display.id, url, placement, display.fill);
        const auto followed = following_.find(display.id);
        if (followed != following_.end() &&
            standardizedWallpaperPath(followed->second.pick) == standardizedWallpaperPath(url)) {
            followed->second =
                Follow{url, placement, followed->second.fill, followed->second.replaced};
        }
    }
    refreshDisplays();
}

bool DesktopWallpaperService::shuffle(const WallpaperCollection& collection,
                                      WallpaperTarget target) {
    std::vector<std::optional<std::string>> current;
    for (const WallpaperDisplay& display : displaysCovered(target, currentDisplays()))
        current.push_back(display.current);
    const auto pick = randomWallpaperPick(items(collection), current);
    if (!pick)
        return false;
    return use(*pick, target, true);
}

}  // namespace korvane
