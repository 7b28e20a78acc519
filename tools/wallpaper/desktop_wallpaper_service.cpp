#include "tools/wallpaper/desktop_wallpaper_service.h"

#include <algorithm>

#include "platform/files/defaults_store.h"
#include "platform/system/system_events.h"
#include "settings/tools/tool_settings.h"
#include "tools/wallpaper/catalogue/wallpaper_urls.h"

namespace korvane {

DesktopWallpaperService::DesktopWallpaperService(WallpaperEnvironment environment)
    : env_(std::move(environment)), self_(std::make_shared<DesktopWallpaperService*>(this)) {
    folders.set(makeFolders(env_.settings.wallpaperFolders.get(), {}, env_.home));
    added.set(addedWallpaperItems(env_.settings.wallpaperPictures.get(), env_.home, env_.types,
                                  env_.fileExists));
    // Later values only: the current ones are built above.
    sinks_.push_back(env_.settings.wallpaperFolders.subscribe(
        [this](const std::vector<std::string>& stored) { applyFolders(stored); }));
    sinks_.push_back(env_.settings.wallpaperPictures.subscribe(
        [this](const std::vector<std::string>& stored) { applyAdded(stored); }));
    sinks_.push_back(env_.settings.wallpaperShuffle.subscribe(
        [this](WallpaperShuffleInterval interval) { shuffleIntervalChanged(interval); }));
}

DesktopWallpaperService::~DesktopWallpaperService() = default;

WallTime DesktopWallpaperService::now() const {
    return env_.main.clock().now();
}

std::vector<WallpaperFolder> DesktopWallpaperService::makeFolders(
    const std::vector<std::string>& stored, const std::vector<WallpaperFolder>& keeping,
    std::string_view home) {
    std::vector<WallpaperFolder> made;
    for (const std::string& url : wallpaperFolderUrls(stored, home)) {
        const std::string path = wallpaperFilePath(url).value_or(url);
        const auto kept = std::find_if(keeping.begin(), keeping.end(),
                                       [&](const WallpaperFolder& f) { return f.path() == path; });
        if (kept != keeping.end())
            made.push_back(*kept);
        else
            made.push_back(
                WallpaperFolder{url, wallpaperFolderDisplayName(path), {}, std::nullopt});
    }
    return made;
}

void DesktopWallpaperService::setSuspended(bool suspended) {
    // Nothing suspends the service again once the island has brought it up.
    if (suspended || !suspended_)
        return;
    suspended_ = false;
    observeSystemEvents();
    scheduleShuffle();
}

void DesktopWallpaperService::observeSystemEvents() {
    using platform::SystemEvent;
    observers_.push_back(env_.events.observe(
        SystemEvent::activeSpaceChanged,
        whileAlive([](DesktopWallpaperService& service) { service.spaceDidChange(); })));
    observers_.push_back(env_.events.observe(
        SystemEvent::screensDidWake,
        whileAlive([](DesktopWallpaperService& service) { service.didWake(); })));
    observers_.push_back(env_.events.observe(
        SystemEvent::screenParametersChanged,
        whileAlive([](DesktopWallpaperService& service) { service.screensDidChange(); })));
}

std::optional<WallTime> DesktopWallpaperService::lastShuffle() const {
    return env_.defaults.dateFor(kLastShuffleKey);
}

std::function<void()> DesktopWallpaperService::whileAlive(
    std::function<void(DesktopWallpaperService&)> task) {
    return [weak = std::weak_ptr(self_), task = std::move(task)] {
        if (const auto self = weak.lock())
            task(**self);
    };
}

void DesktopWallpaperService::postBack(Scheduler& main,
                                       std::weak_ptr<DesktopWallpaperService*> weak,
                                       std::function<void(DesktopWallpaperService&)> task) {
    main.post([weak = std::move(weak), task = std::move(task)] {
        if (const auto self = weak.lock())
            task(**self);
    });
}

}  // namespace korvane
