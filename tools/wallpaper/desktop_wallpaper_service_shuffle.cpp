// The wallpaper service's timed shuffle: one timer due a period after the stored time of the last
// automatic shuffle, a shuffle on wake, and the interval setting's changes.

#include <algorithm>

#include "platform/files/defaults_store.h"
#include "settings/tools/tool_settings.h"
#include "tools/wallpaper/desktop_wallpaper_service.h"

namespace korvane {

void DesktopWallpaperService::scheduleShuffle() {
    shuffleTimer_.reset();
    if (suspended_)
        return;
    const auto due =
        wallpaperShuffleDue(env_.settings.wallpaperShuffle.get(), lastShuffle(), now());
    if (!due)
        return;
    // A due time already past (the computer was off longer than the period) fires after a
    // second.
    const auto delay = std::max<Duration>(std::chrono::duration_cast<Duration>(*due - now()),
                                          std::chrono::seconds(1));
    shuffleTimer_ = env_.continuous.after(
        delay, whileAlive([](DesktopWallpaperService& self) { self.shuffleIfDue(); }));
}

void DesktopWallpaperService::shuffleIfDue() {
    if (suspended_)
        return;
    const auto due =
        wallpaperShuffleDue(env_.settings.wallpaperShuffle.get(), lastShuffle(), now());
    if (due && *due <= now())
        shuffleNow();
    // After a shuffle, the next period starts at the time it stored.
    scheduleShuffle();
}

void DesktopWallpaperService::shuffleNow() {
    if (suspended_ || env_.settings.wallpaperShuffle.get() == WallpaperShuffleInterval::never)
        return;
    // Stored first, so the next period starts now even when there is nothing to put on.
    env_.defaults.set(kLastShuffleKey, platform::PlistValue(now()));
    const WallpaperCollection source =
        WallpaperCollection::fromIdentifier(env_.settings.wallpaperShuffleSource.get())
            .value_or(WallpaperCollection::pictures());
    env_.main.post(whileAlive([source](DesktopWallpaperService& self) {
        self.load([weak = std::weak_ptr(self.self_), source] {
            const auto alive = weak.lock();
            if (!alive)
                return;
            DesktopWallpaperService& service = **alive;
            std::vector<std::optional<std::string>> current;
            for (const WallpaperDisplay& display : service.currentDisplays())
                current.push_back(display.current);
            // Not recorded: the automatic change is not undoable and ends an earlier change's
            // undo.
            if (const auto pick = randomWallpaperPick(service.items(source), current))
                service.use(*pick, WallpaperTarget::all(), false);
        });
    }));
}

void DesktopWallpaperService::didWake() {
    if (env_.settings.wallpaperShuffle.get() == WallpaperShuffleInterval::wake)
        shuffleNow();
    else
        shuffleIfDue();
}

void DesktopWallpaperService::shuffleIntervalChanged(WallpaperShuffleInterval interval) {
    // A new timed interval's period starts at the moment of the change.
    if (wallpaperShufflePeriod(interval))
        env_.defaults.set(kLastShuffleKey, platform::PlistValue(now()));
    scheduleShuffle();
}

}  // namespace korvane
