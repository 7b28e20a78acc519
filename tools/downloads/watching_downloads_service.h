#pragma once

// WatchingDownloadsService: the downloads service over the desktop. While the downloads switch
// is on it watches every download folder the settings name (the Downloads folder when they name
// none): each folder is probed and listed off the main thread, then followed through its folder
// events; a change inside it lists it again 0.2 s after the last event; a partial file (a name
// like "….crdownload" or "….part") is read every second while it grows, every 5 s for a day once
// it stalls; every rebuild publishes the list, the activity and each folder's access, raises the
// ridud glance 0.8 s after downloads start running, and announces the files that arrived (once
// each: a file that shows up complete waits until two fresh listings 1.5 s apart find the same
// size). A folder that goes away is `missing` at once and is tried again 3 s later; a folder that
// is not there is looked for every 5 s, and followed once it is made.
// No application on this desktop publishes the progress of its downloads, so a download's speed
// comes from its growth, and nothing can be paused or stopped.
//
// Main thread. Listings, size readings and moves to the Trash run on `work`; their answers come
// back on the main queue and are dropped when watching restarted or stopped in between, or the
// service has gone.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/scheduling/executor.h"
#include "core/logger.h"
#include "core/scheduling/scheduler.h"
#include "tools/downloads/download_entry.h"
#include "tools/downloads/download_list.h"
#include "tools/downloads/downloads_scanner.h"
#include "tools/downloads/downloads_service.h"

namespace korvane {

class AppSettings;
namespace platform {
class FileThumbnails;
class FileTrash;
class FileTypes;
class FileViewer;
class FolderEvents;
struct FolderEventSet;
class FolderScanner;
class Pasteboard;
class Workspace;
}  // namespace platform

// What the service runs over; everything outlives it.
struct DownloadsEnvironment {
    AppSettings& settings;
    Scheduler& main;
    Executor& work;
    platform::FolderEvents& events;
    const platform::FolderScanner& scanner;
    // Thumbnails are looked up on `thumbnailWork`.
    const platform::FileThumbnails& thumbnails;
    Executor& thumbnailWork;
    platform::Pasteboard& pasteboard;
    platform::FileTrash& trash;
    platform::FileViewer& viewer;
    platform::Workspace& workspace;
    const platform::FileTypes& types;
    // The user's download folder (XDG_DOWNLOAD_DIR, else ~/Downloads) and home folder.
    std::string defaultFolder;
    std::string home;
};

class WatchingDownloadsService final : public DownloadsService {
public:
    explicit WatchingDownloadsService(DownloadsEnvironment environment);
    ~WatchingDownloadsService() override;
    WatchingDownloadsService(const WatchingDownloadsService&) = delete;
    WatchingDownloadsService& operator=(const WatchingDownloadsService&) = delete;

    void start() override;
    void pageShown(bool shown) override;
    bool copyFile(const DownloadItem& item) override;
    void moveToTrash(const DownloadItem& item, std::function<void(bool)> done) override;
    void revealInFinder(const DownloadItem& item) override;
    void thumbnail(const DownloadItem& item, double points, double scale,
                   std::function<void(DownloadPicturePointer)> done) override;
    std::optional<DownloadPicturePointer> cachedThumbnail(const DownloadItem& item) override;
    const platform::FileTypes& fileTypes() const override { return env_.types; }

    // Brings the watched folders in line with the settings; `start` and the settings call it.
    void applySettings();
    // The poll's interval now; none while no partial file needs reading.
    std::optional<Duration> pollIntervalForTest() const { return pollInterval_; }

private:
    void startWatching();
    void stopWatching();
    void probeAndList(const std::string& folder);
    void attach(const std::string& folder, platform::FolderAccess access,
                std::optional<std::vector<DownloadEntry>> entries, int generation,
                std::uint64_t sequence);
    void finishLookingIfReady();
    void folderChanged(const std::string& folder, platform::FolderEventSet events);
    void reattach(const std::string& folder, int generation);
    void scheduleLook(const std::string& folder, Duration delay);
    void look(const std::string& folder, int generation);
    void applyLook(const std::string& folder, std::optional<std::vector<DownloadEntry>> entries,
                   int generation, std::uint64_t sequence);
    // Numbers a listing of `folder` asked for now; `isNewest` takes its answer only when no
    // listing asked for later has answered first (a slow listing never undoes a newer one).
    std::uint64_t nextListing(const std::string& folder);
    bool isNewest(const std::string& folder, std::uint64_t sequence);
    // `freshFolder`: the watched folder whose entries were read just now (a look), so that its
    // waiting arrivals may settle; none after a poll or a folder that went away.
    void rebuild(bool announce, const std::optional<std::string>& freshFolder);
    void updatePollTimer();
    void poll();
    void applyPoll(const std::map<std::string, DownloadsScanner::Reading>& readings,
                   int generation);
    void announce(const DownloadItem& item);
    void scheduleSettle();
    void updateRidudGlance();
    void setAccess(const std::string& folder, FolderAccess value);
    // Runs `task` on the main queue after `delay` unless the service has gone by then.
    Subscription later(Duration delay, std::function<void(WatchingDownloadsService&)> task);
    // Runs `task` on the main queue unless the service has gone (also from another thread).
    void onMain(std::function<void(WatchingDownloadsService&)> task);
    static void postTo(Scheduler& main, std::weak_ptr<WatchingDownloadsService*> weak,
                       std::function<void(WatchingDownloadsService&)> task);

    DownloadsEnvironment env_;
    const Logger log_{"app.korvane", "Downloads"};
    std::vector<Subscription> settingsWatch_;
    bool started_ = false;
    bool isWatching_ = false;
    int generation_ = 0;
    std::map<std::string, Subscription> sources_;
    std::map<std::string, std::vector<DownloadEntry>> entries_;
    std::map<std::string, std::uint64_t> listingsAsked_;
    std::map<std::string, std::uint64_t> listingsApplied_;
    DownloadGrowthMap growth_;
    DownloadArrivals arrivals_;
    std::map<std::string, Subscription> pendingLooks_;
    std::vector<Subscription> reattachJobs_;
    // The next look for each watched folder that is not there.
    std::map<std::string, Subscription> missingLooks_;
    Subscription pollTimer_;
    std::optional<Duration> pollInterval_;
    bool pollRunning_ = false;
    Subscription settleWork_;
    Subscription ridudWork_;
    bool isPageShowing_ = false;
    DownloadThumbnails thumbnails_;
    std::shared_ptr<WatchingDownloadsService*> self_;
};

}  // namespace korvane
