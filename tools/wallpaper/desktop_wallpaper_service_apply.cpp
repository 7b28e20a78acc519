// The display side of the wallpaper service: reading the displays with the pictures just set,
// applying a picture, recording it for undo, and carrying picks to other workspaces.

#include <algorithm>
#include <set>

#include "settings/tools/tool_settings.h"
#include "tools/wallpaper/desktop_wallpaper_service.h"
#include "tools/wallpaper/desktop/wallpaper_desktop.h"
#include "tools/wallpaper/catalogue/wallpaper_urls.h"

namespace korvane {

namespace {

// How long a picture just set is shown whatever the desktop reports, how long a change stays
// undoable, and when the second follow pass runs after a workspace switch.
constexpr double kSettlingSeconds = 1.5;
constexpr double kUndoSeconds = 120;
constexpr double kSecondFollowPassSeconds = 0.6;

WallTime::duration wallpaperWallSeconds(double value) {
    return std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>(value));
}

bool isSameWallpaperPicture(const std::string& a, const std::string& b) {
    return standardizedWallpaperPath(a) == standardizedWallpaperPath(b);
}

}  // namespace

std::vector<WallpaperDisplay> DesktopWallpaperService::currentDisplays() {
    std::vector<WallpaperDisplay> reported = env_.desktop.displays();
    const WallTime time = now();
    std::set<std::uint32_t> connected;
    for (WallpaperDisplay& display : reported) {
        connected.insert(display.id);
        const auto found = settling_.find(display.id);
        if (found == settling_.end())
            continue;
        const Settling& settling = found->second;
        // An entry whose time is up this very moment still counts.
        if (settling.until < time) {
            settling_.erase(found);
            continue;
        }
        if (display.current && isSameWallpaperPicture(*display.current, settling.url) &&
            display.placement == settling.placement) {
            // The desktop has caught up.
            settling_.erase(found);
            continue;
        }
        display.current = settling.url;
        display.placement = settling.placement;
        display.fill = settling.fill;
        // What the desktop reports behind the picture is not yet that of the one shown.
        display.desktopKeys.reset();
    }
    std::erase_if(settling_, [&](const auto& entry) { return !connected.contains(entry.first); });
    return reported;
}

void DesktopWallpaperService::refreshDisplays() {
    displays.set(currentDisplays());
}

void DesktopWallpaperService::settle(std::uint32_t displayID, const std::string& url,
                                     WallpaperPlacement placement,
                                     const std::optional<WallpaperFill>& fill) {
    settling_[displayID] =
        Settling{url, placement, fill, now() + wallpaperWallSeconds(kSettlingSeconds)};
}

bool DesktopWallpaperService::use(const WallpaperItem& item, WallpaperTarget target, bool record) {
    const std::vector<WallpaperDisplay> shown = currentDisplays();
    const WallpaperPlacement placement = item.kind == WallpaperItem::Kind::color
                                             ? WallpaperPlacement::fill
                                             : env_.settings.wallpaperPlacement.get();
    std::vector<WallpaperChange::Previous> previous;
    for (const WallpaperDisplay& display : displaysCovered(target, shown)) {
        // The display keeps its own background colour.
        auto set = env_.desktop.setPicture(item.url, placement, display.fill, display.id);
        if (!set) {
            logWallpaperFailure(set.error(), display.id);
            continue;
        }
        settle(display.id, item.url, placement, display.fill);
        const bool restorable = display.current && isWallpaperFileUrl(*display.current) &&
                                !isSystemManagedWallpaper(*display.current) &&
                                env_.fileExists(*display.current);
        previous.push_back(WallpaperChange::Previous{.displayID = display.id,
                                                     .url = display.current,
                                                     .placement = display.placement,
                                                     .fill = display.fill,
                                                     .desktopKeys = display.desktopKeys,
                                                     .restorable = restorable});
        const auto followed = following_.find(display.id);
        following_[display.id] =
            Follow{item.url, placement, display.fill,
                   updatedReplacedPictures(followed == following_.end() ? std::vector<std::string>{}
                                                                        : followed->second.replaced,
                                           item.url, display.current)};
    }
    refreshDisplays();
    if (previous.empty())
        return false;
    if (record)
        recordChange(WallpaperChange{item, placement, std::move(previous), now()});
    else
        lastChange.set(std::nullopt);
    return true;
}

void DesktopWallpaperService::recordChange(WallpaperChange change) {
    const int generation = ++undoGeneration_;
    lastChange.set(std::move(change));
    // A later recorded change has its own full two minutes: this expiry then does nothing.
    undoExpiry_ = env_.continuous.after(seconds(kUndoSeconds),
                                        whileAlive([generation](DesktopWallpaperService& self) {
                                            if (self.undoGeneration_ == generation)
                                                self.lastChange.set(std::nullopt);
                                        }));
}

void DesktopWallpaperService::followChanges() {
    if (suspended_ || !env_.settings.wallpaperAllSpaces.get() || following_.empty())
        return;
    bool changed = false;
    for (const WallpaperDisplay& display : currentDisplays()) {
        const auto found = following_.find(display.id);
        if (found == following_.end() || !display.current)
            continue;
        const Follow& follow = found->second;
        if (isSameWallpaperPicture(*display.current, follow.pick))
            continue;
        // A workspace that shows a picture the pick never replaced was chosen for itself.
        const bool replaced = std::any_of(
            follow.replaced.begin(), follow.replaced.end(),
            [&](const std::string& url) { return isSameWallpaperPicture(url, *display.current); });
        if (!replaced)
            continue;
        auto set = env_.desktop.setPicture(follow.pick, follow.placement, follow.fill, display.id);
        if (!set) {
            logWallpaperFailure(set.error(), display.id);
            continue;
        }
        settle(display.id, follow.pick, follow.placement, follow.fill);
        changed = true;
    }
    if (changed || watchers_ >= 1)
        refreshDisplays();
}

void DesktopWallpaperService::spaceDidChange() {
    settling_.clear();
    followChanges();
    // The desktop may report the new workspace's pictures only after a moment. A switch during
    // the wait takes the pass over: its own comes later and sees the workspace shown then.
    followPass_ = env_.continuous.after(
        seconds(kSecondFollowPassSeconds),
        whileAlive([](DesktopWallpaperService& self) { self.followChanges(); }));
}

void DesktopWallpaperService::screensDidChange() {
    if (watchers_ > 0)
        refreshDisplays();
}

}  // namespace korvane
