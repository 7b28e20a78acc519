#pragma once

// WallpaperServiceWorld: a DesktopWallpaperService over sims for tests: settings over the
// in-memory store, the desktop's pictures in memory (two displays, 1 and 2, showing nothing), the
// system's events, a manual main queue that is also the continuous clock, and manual work queues.
// The test says which files exist (`existing`, by standardised path), what the system catalogue
// holds and what each folder scan finds (by the folder's URL). Test code only.

#include <map>
#include <memory>
#include <set>
#include <string>

#include "core/scheduling/manual_scheduler.h"
#include "platform/sim/display/desktop_pictures_sim.h"
#include "platform/sim/files/file_types_sim.h"
#include "platform/sim/system/system_events_sim.h"
#include "settings/testing/settings_fixture.h"
#include "tools/wallpaper/desktop_wallpaper_service.h"
#include "tools/wallpaper/desktop/wallpaper_desktop.h"
#include "tools/wallpaper/catalogue/wallpaper_urls.h"

namespace korvane::testing {

struct WallpaperServiceWorld {
    WallpaperServiceWorld() {
        pictures.screensShown = {{.number = 1, .name = "One", .width = 1920, .height = 1080},
                                 {.number = 2, .name = "Two", .width = 2560, .height = 1440}};
    }

    // Builds the service over the settings as they are now.
    DesktopWallpaperService& make() {
        service = std::make_unique<DesktopWallpaperService>(WallpaperEnvironment{
            .desktop = desktop,
            .settings = settings,
            .defaults = harness.store.standard(),
            .fileExists =
                [this](const std::string& url) {
                    return existing.contains(standardizedWallpaperPath(url));
                },
            .main = main,
            .continuous = main,
            .events = events,
            .types = types,
            .home = "/home/ann",
            .work = work,
            .thumbnailWork = thumbnailWork,
            .loadSystem =
                [this] {
                    ++catalogReads;
                    return catalog;
                },
            .scanFolder =
                [this](const std::string& url) {
                    ++scansRun;
                    const auto found = scans.find(url);
                    return found == scans.end() ? WallpaperFolderScan{} : found->second;
                },
            .decode = [this](const std::string& url, const std::optional<std::string>&,
                             int size) -> std::optional<WallpaperDecodedImage> {
                ++decodes;
                if (undecodable.contains(url))
                    return std::nullopt;
                return WallpaperDecodedImage{{{size, size}, size * 4, std::string(16, '\0')}};
            },
        });
        return *service;
    }

    // Runs the queued work and what it posts back until nothing is left.
    void settle() {
        while (work.runAll() + thumbnailWork.runAll() + main.runPending() > 0) {
        }
    }

    // A picture item of a path that exists.
    WallpaperItem picture(const std::string& path) {
        existing.insert(path);
        return WallpaperItem{
            .url = wallpaperFileUrl(path),
            .name = std::string(wallpaperNameWithoutExtension(wallpaperLastComponent(path)))};
    }

    SettingsHarness harness;
    AppSettings& settings = harness.load();
    ManualScheduler& main = harness.mainQueue;
    platform::DesktopPicturesSim pictures;
    LiveWallpaperDesktop desktop{pictures};
    platform::FileTypesSim types;
    platform::SystemEventsSim events;
    ManualExecutor work;
    ManualExecutor thumbnailWork;
    std::set<std::string> existing;
    std::set<std::string> undecodable;
    WallpaperSystemCatalog catalog;
    std::map<std::string, WallpaperFolderScan> scans;
    int catalogReads = 0;
    int scansRun = 0;
    int decodes = 0;
    std::unique_ptr<DesktopWallpaperService> service;
};

}  // namespace korvane::testing
