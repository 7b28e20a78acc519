#pragma once

// DesktopWallpaperService: the wallpaper service over the desktop (wallpaper_service.h).
//
// It starts suspended, with the folders and added pictures built from the settings and the
// settings followed ("wallpaperFolders", "wallpaperPictures", "wallpaperShuffle"); it reads the
// system's pictures, scans the folders and reads the displays only when asked. The island ends
// the suspension when it brings up its tools: from then on a workspace switch carries a pick to
// the new workspace's display where that one still shows a picture the pick replaced (with
// "wallpaperAllSpaces" on), a wake shuffles with "wallpaperShuffle" at "wake" (or a timed shuffle
// that fell due during sleep happens), and the timed shuffle runs: one timer on the continuous
// clock, due one period after the time stored under "wallpaperLastShuffle" (the settings domain),
// so that it survives a restart.
//
// A picture just set is shown in `displays` for 1.5 seconds whatever the desktop still reports (it
// may report the old one for a moment); a recorded change stays undoable for 120 seconds; a
// second follow pass runs 0.6 seconds after a workspace switch, as the desktop may report the new
// workspace's pictures late. A set that fails on a display is logged (WallpaperDesktop) and the
// others go on.
//
// Main thread. The system's pictures and the folder scans are read on `work`, tiles decoded on
// `thumbnailWork`; their answers come back on the main queue and are dropped once the service has
// gone. Every timer and posted task holds the service weakly.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/scheduling/executor.h"
#include "core/scheduling/scheduler.h"
#include "tools/wallpaper/catalogue/wallpaper_folder_scan.h"
#include "tools/wallpaper/catalogue/wallpaper_path_lists.h"
#include "tools/wallpaper/wallpaper_service.h"
#include "tools/wallpaper/wallpaper_shuffle_schedule.h"
#include "tools/wallpaper/catalogue/wallpaper_system_catalog.h"
#include "tools/wallpaper/thumbnails/wallpaper_thumbnail_decoding.h"

namespace korvane {

class WallpaperDesktop;
struct ToolSettings;
namespace platform {
class DefaultsDomain;
class FileTypes;
class SystemEvents;
}  // namespace platform

// What the service runs over; everything outlives it. The three functions are called off the
// main thread and must touch nothing of the service.
struct WallpaperEnvironment {
    WallpaperDesktop& desktop;
    ToolSettings& settings;
    // Where "wallpaperLastShuffle" is kept.
    platform::DefaultsDomain& defaults;
    WallpaperFileExists fileExists;
    // The main queue; its clock is the service's clock.
    Scheduler& main;
    // The main queue's timers on the continuous clock (the undo's expiry, the second follow pass,
    // the watch's poll, the shuffle timer).
    Scheduler& continuous;
    platform::SystemEvents& events;
    const platform::FileTypes& types;
    // The home folder, for stored paths that begin with "~".
    std::string home;
    Executor& work;
    Executor& thumbnailWork;
    std::function<WallpaperSystemCatalog()> loadSystem;
    std::function<WallpaperFolderScan(const std::string& folderUrl)> scanFolder;
    std::function<std::optional<WallpaperDecodedImage>(
        const std::string& url, const std::optional<std::string>& thumbnail, int size)>
        decode;
};

class DesktopWallpaperService final : public WallpaperService {
public:
    static constexpr std::string_view kLastShuffleKey = "wallpaperLastShuffle";

    explicit DesktopWallpaperService(WallpaperEnvironment environment);
    ~DesktopWallpaperService() override;
    DesktopWallpaperService(const DesktopWallpaperService&) = delete;
    DesktopWallpaperService& operator=(const DesktopWallpaperService&) = delete;

    std::optional<WallpaperItem> addPictures(const std::vector<std::string>& urls) override;
    std::optional<WallpaperCollection> addFolders(const std::vector<std::string>& urls) override;
    void load(std::function<void()> done) override;
    void thumbnail(const std::string& url, const std::optional<std::string>& thumbnail, int size,
                   std::function<void(WallpaperThumbnail)> done) override;
    WallpaperThumbnail cachedThumbnail(const std::string& url, int size) override;
    Subscription watch() override;
    bool use(const WallpaperItem& item, WallpaperTarget target, bool record) override;
    void undo() override;
    void setPlacement(WallpaperPlacement placement, WallpaperTarget target) override;
    bool shuffle(const WallpaperCollection& collection, WallpaperTarget target) override;
    void setSuspended(bool suspended) override;
    std::optional<WallTime> lastShuffle() const override;

    // The displays as the desktop reports them, with each picture just set in place of what it
    // still reports (dropping the entries that no longer count).
    std::vector<WallpaperDisplay> currentDisplays();
    // Publishes currentDisplays() when it differs from `displays`.
    void refreshDisplays();
    // The folder entries for stored folder paths: a folder already in `keeping` is taken with its
    // items and access, a new one made empty and unscanned.
    static std::vector<WallpaperFolder> makeFolders(const std::vector<std::string>& stored,
                                                    const std::vector<WallpaperFolder>& keeping,
                                                    std::string_view home);
    // Rebuilds `added` and `folders` from stored lists (the settings' handlers).
    void applyAdded(const std::vector<std::string>& stored);
    void applyFolders(const std::vector<std::string>& stored);
    // Scans each folder again; `done` once every scan is in.
    void rescanFolders(std::function<void()> done);
    // The shuffle timer, rebuilt; its due check; a shuffle now (applied once loading is done).
    void scheduleShuffle();
    void shuffleIfDue();
    void shuffleNow();
    // The handlers of the system's events and of the interval setting.
    void spaceDidChange();
    void screensDidChange();
    void didWake();
    void shuffleIntervalChanged(WallpaperShuffleInterval interval);

    int watchersForTest() const { return watchers_; }
    bool hasShuffleTimerForTest() const { return shuffleTimer_.active(); }

private:
    // A picture set on one display moments ago, shown until `until`.
    struct Settling {
        std::string url;
        WallpaperPlacement placement = WallpaperPlacement::fill;
        std::optional<WallpaperFill> fill;
        WallTime until{};
    };
    // A pick kept for the display's other workspaces: one that still shows a picture of
    // `replaced` gets the pick.
    struct Follow {
        std::string pick;
        WallpaperPlacement placement = WallpaperPlacement::fill;
        std::optional<WallpaperFill> fill;
        std::vector<std::string> replaced;
    };

    WallTime now() const;
    void settle(std::uint32_t displayID, const std::string& url, WallpaperPlacement placement,
                const std::optional<WallpaperFill>& fill);
    void recordChange(WallpaperChange change);
    void followChanges();
    void scan(const WallpaperFolder& folder, std::function<void()> done);
    void applyScan(const std::string& folderUrl, const WallpaperFolderScan& scan);
    void observeSystemEvents();
    // `task` run with the service while it is there.
    std::function<void()> whileAlive(std::function<void(DesktopWallpaperService&)> task);
    // Posts `task` to `main` from any thread, run only while the service is there; the queue and
    // the token are taken apart from the service, which may be gone by then.
    static void postBack(Scheduler& main, std::weak_ptr<DesktopWallpaperService*> weak,
                         std::function<void(DesktopWallpaperService&)> task);

    WallpaperEnvironment env_;
    std::map<std::uint32_t, Follow> following_;
    std::map<std::uint32_t, Settling> settling_;
    bool suspended_ = true;
    int watchers_ = 0;
    int undoGeneration_ = 0;
    Subscription undoExpiry_;
    Subscription shuffleTimer_;
    std::vector<Subscription> observers_;
    std::vector<Subscription> sinks_;
    Subscription followPass_;
    WallpaperThumbnailCache thumbnails_;
    std::shared_ptr<DesktopWallpaperService*> self_;
};

}  // namespace korvane
