#include "tools/downloads/watching_downloads_service.h"

#include <algorithm>
#include <set>

#include "platform/files/folder_events.h"
#include "platform/files/folder_scanner.h"
#include "platform/input/pasteboard.h"
#include "settings/app_settings.h"
#include "tools/downloads/download_folders.h"

namespace korvane {
namespace {

constexpr Duration kLookAfterWrite = std::chrono::milliseconds(200);
constexpr Duration kReattachAfter = std::chrono::seconds(3);
constexpr Duration kSettleAfter = std::chrono::milliseconds(1500);
constexpr Duration kGlanceAfter = std::chrono::milliseconds(800);
constexpr Duration kPollWhileGrowing = std::chrono::seconds(1);
constexpr Duration kPollWhileStalled = std::chrono::seconds(5);
constexpr Duration kStalledPollFor = std::chrono::hours(24);

const char* accessName(platform::FolderAccess access) {
    switch (access) {
        case platform::FolderAccess::allowed:
            return "allowed";
        case platform::FolderAccess::denied:
            return "denied";
        case platform::FolderAccess::missing:
            return "missing";
    }
    return "missing";
}

}  // namespace

void WatchingDownloadsService::postTo(Scheduler& main,
                                      std::weak_ptr<WatchingDownloadsService*> weak,
                                      std::function<void(WatchingDownloadsService&)> task) {
    main.post([weak = std::move(weak), task = std::move(task)] {
        if (const auto self = weak.lock(); self && *self)
            task(**self);
    });
}

WatchingDownloadsService::WatchingDownloadsService(DownloadsEnvironment environment)
    : env_(std::move(environment)),
      thumbnails_(env_.thumbnails, env_.main, env_.thumbnailWork),
      self_(std::make_shared<WatchingDownloadsService*>(this)) {}

WatchingDownloadsService::~WatchingDownloadsService() {
    *self_ = nullptr;
}

void WatchingDownloadsService::onMain(std::function<void(WatchingDownloadsService&)> task) {
    postTo(env_.main, self_, std::move(task));
}

Subscription WatchingDownloadsService::later(Duration delay,
                                             std::function<void(WatchingDownloadsService&)> task) {
    return env_.main.after(delay, [weak = std::weak_ptr(self_), task = std::move(task)] {
        if (const auto self = weak.lock(); self && *self)
            task(**self);
    });
}

void WatchingDownloadsService::start() {
    if (started_)
        return;
    started_ = true;
    AppSettings& settings = env_.settings;
    const auto apply = [this](const auto&) {
        onMain([](WatchingDownloadsService& self) { self.applySettings(); });
    };
    settingsWatch_.push_back(settings.islandDownloadsEnabled.subscribe(apply));
    settingsWatch_.push_back(settings.islandDownloadFolders.subscribe(apply));
    settingsWatch_.push_back(settings.islandDownloadsOnRidud.subscribe(
        [this](const bool&) { onMain([](auto& self) { self.updateRidudGlance(); }); }));
    applySettings();
}

void WatchingDownloadsService::applySettings() {
    const bool enabled = env_.settings.islandDownloadsEnabled.get();
    const std::vector<std::string> wanted = watchedFolderPaths(
        env_.settings.islandDownloadFolders.get(), env_.defaultFolder, env_.home);
    if (!enabled) {
        stopWatching();
        folders.set(wanted);
        return;
    }
    // A setting is announced on every assignment; an unchanged list keeps the running watches.
    if (isWatching_ && folders.get() == wanted)
        return;
    stopWatching();
    folders.set(wanted);
    startWatching();
}

void WatchingDownloadsService::startWatching() {
    isWatching_ = true;
    ++generation_;
    hasLooked.set(false);
    arrivals_ = {};
    for (const std::string& folder : folders.get())
        probeAndList(folder);
}

std::uint64_t WatchingDownloadsService::nextListing(const std::string& folder) {
    return ++listingsAsked_[folder];
}

bool WatchingDownloadsService::isNewest(const std::string& folder, std::uint64_t sequence) {
    std::uint64_t& applied = listingsApplied_[folder];
    if (sequence <= applied)
        return false;
    applied = sequence;
    return true;
}

void WatchingDownloadsService::probeAndList(const std::string& folder) {
    const int generation = generation_;
    const std::uint64_t sequence = nextListing(folder);
    const platform::FolderScanner& scanner = env_.scanner;
    env_.work.post(
        [&main = env_.main, weak = std::weak_ptr(self_), &scanner, folder, generation, sequence] {
            const platform::FolderAccess access = scanner.probe(folder);
            std::optional<std::vector<DownloadEntry>> entries;
            if (access == platform::FolderAccess::allowed)
                entries = DownloadsScanner::entries(scanner, folder);
            postTo(main, weak,
                   [folder, access, entries = std::move(entries), generation,
                    sequence](auto& self) mutable {
                       self.attach(folder, access, std::move(entries), generation, sequence);
                   });
        });
}

void WatchingDownloadsService::attach(const std::string& folder, platform::FolderAccess access,
                                      std::optional<std::vector<DownloadEntry>> entries,
                                      int generation, std::uint64_t sequence) {
    if (generation != generation_ || !isWatching_ || !isNewest(folder, sequence))
        return;
    const bool looked = hasLooked.get();
    std::optional<Subscription> source;
    if (access == platform::FolderAccess::allowed && entries) {
        source = env_.events.watch(folder, [this, folder](platform::FolderEventSet events) {
            folderChanged(folder, events);
        });
    }
    if (source) {
        setAccess(folder, platform::FolderAccess::allowed);
        sources_[folder] = std::move(*source);
        entries_[folder] = std::move(*entries);
        if (looked) {
            rebuild(false, folder);
            arrivals_.beginFolder(items.get(), platform::fileUrl(folder));
        } else {
            finishLookingIfReady();
        }
        return;
    }
    setAccess(folder, access);
    log_.info("Can't watch a download folder: {}", accessName(access));
    entries_[folder] = entries && access == platform::FolderAccess::allowed
                           ? std::move(*entries)
                           : std::vector<DownloadEntry>{};
    if (looked)
        rebuild(true, folder);
    else
        finishLookingIfReady();
}

void WatchingDownloadsService::finishLookingIfReady() {
    if (hasLooked.get())
        return;
    for (const std::string& folder : folders.get()) {
        if (!entries_.contains(folder))
            return;
    }
    hasLooked.set(true);
    rebuild(false, std::nullopt);
    arrivals_.begin(items.get());
}

void WatchingDownloadsService::folderChanged(const std::string& folder,
                                             platform::FolderEventSet events) {
    if (!events.folderGone()) {
        scheduleLook(folder, kLookAfterWrite);
        return;
    }
    // The watch reports nothing more; dropping it may run its own clean-up, so not from inside.
    if (auto source = sources_.extract(folder))
        env_.main.post([held = std::make_shared<Subscription>(std::move(source.mapped()))] {});
    entries_[folder] = {};
    setAccess(folder, platform::FolderAccess::missing);
    rebuild(true, std::nullopt);
    const int generation = generation_;
    reattachJobs_.push_back(later(
        kReattachAfter, [folder, generation](auto& self) { self.reattach(folder, generation); }));
}

void WatchingDownloadsService::reattach(const std::string& folder, int generation) {
    if (generation != generation_ || !isWatching_ || sources_.contains(folder))
        return;
    const auto& watched = folders.get();
    if (std::find(watched.begin(), watched.end(), folder) == watched.end())
        return;
    probeAndList(folder);
}

void WatchingDownloadsService::stopWatching() {
    if (!isWatching_ && sources_.empty())
        return;
    isWatching_ = false;
    ++generation_;
    sources_.clear();
    pendingLooks_.clear();
    reattachJobs_.clear();
    entries_.clear();
    growth_.clear();
    access.set({});
    settleWork_.reset();
    ridudWork_.reset();
    pollTimer_.reset();
    pollInterval_.reset();
    items.set({});
    activity.set({});
    glance.isOnRidud.set(false);
    hasNew.set(false);
    hasLooked.set(false);
}

void WatchingDownloadsService::setAccess(const std::string& folder, FolderAccess value) {
    auto map = access.get();
    map[folder] = value;
    access.set(std::move(map));
}

void WatchingDownloadsService::scheduleLook(const std::string& folder, Duration delay) {
    const int generation = generation_;
    pendingLooks_[folder] =
        later(delay, [folder, generation](auto& self) { self.look(folder, generation); });
}

void WatchingDownloadsService::look(const std::string& folder, int generation) {
    if (generation != generation_)
        return;
    // The job is running: keep its token alive until it returns.
    auto running = pendingLooks_.extract(folder);
    const std::uint64_t sequence = nextListing(folder);
    const platform::FolderScanner& scanner = env_.scanner;
    env_.work.post([&main = env_.main, weak = std::weak_ptr(self_), &scanner, folder, generation,
                    sequence] {
        auto entries = DownloadsScanner::entries(scanner, folder);
        postTo(main, weak,
               [folder, entries = std::move(entries), generation, sequence](auto& self) mutable {
                   self.applyLook(folder, std::move(entries), generation, sequence);
               });
    });
}

void WatchingDownloadsService::applyLook(const std::string& folder,
                                         std::optional<std::vector<DownloadEntry>> entries,
                                         int generation, std::uint64_t sequence) {
    if (generation != generation_ || !isWatching_ || !isNewest(folder, sequence))
        return;
    if (entries) {
        setAccess(folder, platform::FolderAccess::allowed);
        entries_[folder] = std::move(*entries);
    } else {
        // A folder that vanished since is `missing`, one that turned unreadable `denied`.
        const bool gone = env_.scanner.probe(folder) == platform::FolderAccess::missing;
        setAccess(folder, gone ? platform::FolderAccess::missing : platform::FolderAccess::denied);
        entries_[folder] = {};
    }
    rebuild(true, folder);
}

void WatchingDownloadsService::rebuild(bool announce,
                                       const std::optional<std::string>& freshFolder) {
    const WallTime now = env_.main.clock().now();
    DownloadFolderEntries byFolder;
    for (const std::string& folder : folders.get()) {
        if (const auto found = entries_.find(folder); found != entries_.end())
            byFolder.emplace_back(folder, found->second);
    }
    // No application on this desktop publishes file progress: the live list is empty.
    items.set(buildDownloadList(byFolder, {}, growth_, now));
    activity.set(DownloadActivity::of(items.get()));
    updateRidudGlance();
    updatePollTimer();
    if (!announce || !hasLooked.get())
        return;
    std::set<std::string> fresh;
    if (freshFolder)
        fresh.insert(platform::fileUrl(*freshFolder));
    const DownloadArrivals::Update update = arrivals_.update(items.get(), fresh);
    if (update.waiting)
        scheduleSettle();
    for (const DownloadItem& item : update.arrived)
        this->announce(item);
}

void WatchingDownloadsService::updatePollTimer() {
    const WallTime now = env_.main.clock().now();
    bool active = false;
    bool recentlyStalled = false;
    for (const DownloadItem& item : items.get()) {
        if (item.url == item.finalURL)
            continue;
        active = active || item.isActive();
        recentlyStalled = recentlyStalled || (item.status == DownloadStatus::stalled &&
                                              now - item.added < kStalledPollFor);
    }
    const std::optional<Duration> wanted = active            ? std::optional(kPollWhileGrowing)
                                           : recentlyStalled ? std::optional(kPollWhileStalled)
                                                             : std::nullopt;
    if (wanted == pollInterval_)
        return;
    pollInterval_ = wanted;
    pollTimer_.reset();
    if (wanted)
        pollTimer_ = env_.main.every(*wanted, [weak = std::weak_ptr(self_)] {
            if (const auto self = weak.lock(); self && *self)
                (*self)->poll();
        });
}

void WatchingDownloadsService::poll() {
    // A reading still under way (a slow network folder) is not doubled.
    if (pollRunning_)
        return;
    std::vector<std::string> partials;
    for (const auto& [folder, entries] : entries_) {
        for (const DownloadEntry& entry : entries) {
            if (partialDownloadExtension(lastPathComponent(entry.path)))
                partials.push_back(entry.path);
        }
    }
    if (partials.empty())
        return;
    pollRunning_ = true;
    const int generation = generation_;
    const platform::FolderScanner& scanner = env_.scanner;
    env_.work.post(
        [&main = env_.main, weak = std::weak_ptr(self_), &scanner, partials, generation] {
            std::map<std::string, DownloadsScanner::Reading> readings;
            for (const std::string& path : partials) {
                if (auto reading = DownloadsScanner::reading(scanner, path))
                    readings.emplace(path, *reading);
            }
            postTo(main, weak, [readings = std::move(readings), generation](auto& self) {
                self.pollRunning_ = false;
                self.applyPoll(readings, generation);
            });
        });
}

void WatchingDownloadsService::applyPoll(
    const std::map<std::string, DownloadsScanner::Reading>& readings, int generation) {
    if (generation != generation_ || !isWatching_ || readings.empty())
        return;
    const WallTime now = env_.main.clock().now();
    bool changed = false;
    for (auto& [folder, entries] : entries_) {
        for (DownloadEntry& entry : entries) {
            const auto found = readings.find(entry.path);
            if (found == readings.end())
                continue;
            (entry.bundledSize ? entry.bundledSize : entry.size) = found->second.size;
            entry.modified = found->second.modified;
            growth_[standardizedPath(entry.path)].record(found->second.size, now);
            changed = true;
        }
    }
    if (changed)
        rebuild(true, std::nullopt);
}

void WatchingDownloadsService::scheduleSettle() {
    // A pending settle is kept, not pushed back: rebuilds come every second while a partial file
    // grows, and each one postponing it would keep a copied file from ever settling.
    if (settleWork_.active())
        return;
    settleWork_ = later(kSettleAfter, [](auto& self) {
        Subscription running = std::move(self.settleWork_);
        for (const std::string& folder : self.folders.get())
            self.scheduleLook(folder, Duration::zero());
    });
}

void WatchingDownloadsService::announce(const DownloadItem& item) {
    log_.info("A file arrived: {} [folder {}]", privateValue(item.name), item.isFolder);
    if (!isPageShowing_)
        hasNew.set(true);
    if (!env_.settings.islandAlertDownloads.get() || !post)
        return;
    post(item.finalURL);
}

void WatchingDownloadsService::updateRidudGlance() {
    if (activity.get().count > 0 && env_.settings.islandDownloadsOnRidud.get()) {
        if (glance.isOnRidud.get() || ridudWork_.active())
            return;
        ridudWork_ = later(kGlanceAfter, [](auto& self) {
            // The job is running: keep its token alive until it returns.
            Subscription running = std::move(self.ridudWork_);
            if (self.activity.get().count > 0 && self.env_.settings.islandDownloadsOnRidud.get())
                self.glance.isOnRidud.set(true);
        });
        return;
    }
    ridudWork_.reset();
    glance.isOnRidud.set(false);
}

void WatchingDownloadsService::pageShown(bool shown) {
    isPageShowing_ = shown;
    if (shown)
        hasNew.set(false);
}

}  // namespace korvane
