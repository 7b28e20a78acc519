#pragma once

// ClipboardHistoryService: the program's clipboard history. While `clipboardHistoryEnabled` is
// on it polls the clipboard's change count (0.3 s); a change that stays the newest for 0.75 s is
// read off the main thread into a captured clip and, back on the main thread, recorded into the
// history or merged with an equal clip by its digest, unless it was copied in an excluded
// application (or equals such a copy). What was on the clipboard when watching began, and the
// program's own writes, are never recorded. Unpinned clips are pruned by age (the retention
// setting), to 500, and to 1 GiB of content in all; the list is saved once per main-queue turn.
//
// On request it puts a clip back on the clipboard and pastes it into the front application,
// and deletes clips with their files. The island starts it once; the pages read the published
// values. Main thread only; the store and the capture queue do the rest.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/observable.h"
#include "settings/storage/setting.h"
#include "settings/tools/history_retention.h"
#include "tools/clipboard/store/clip_history.h"
#include "tools/clipboard/clipboard_environment.h"
#include "tools/clipboard/clipboard_service.h"
#include "tools/clipboard/capture/clipboard_watch.h"

namespace korvane {

class ClipboardStore;
struct LoadedClipList;

// How far a clip is ready to be dragged out of the island.
struct ClipDragState {
    enum class Kind { ready, preparing, unavailable };
    Kind kind = Kind::preparing;
    std::vector<ClipPayload::Item> items;  // what to hand out, when ready

    bool operator==(const ClipDragState&) const = default;
};

// The two settings the service follows.
struct ClipboardHistorySettings {
    Setting<bool>& historyEnabled;
    Setting<HistoryRetention>& retention;
};

class ClipboardHistoryService final : public ClipboardService {
public:
    static constexpr std::size_t kMaxUnpinnedClips = 500;
    static constexpr std::int64_t kMaxHistoryBytes = 1'073'741'824;
    static constexpr std::size_t kMaxSkippedDigests = 16;
    static constexpr std::size_t kMaxCachedThumbnails = 60;

    // Everything passed outlives the service.
    ClipboardHistoryService(ClipboardEnvironment environment, ClipboardStore& store,
                            ClipboardHistorySettings settings);
    ~ClipboardHistoryService() override;

    Observable<ClipHistory> history;
    Observable<ClipboardAccess> access;
    Observable<bool> isWatching{false};
    Observable<std::set<std::string>> missingFiles;
    // Raised each time a thumbnail enters the cache, so that cards read it again.
    Observable<int> thumbnailsLoaded{0};
    // Raised each time an icon arrives, so that cards read it again.
    Observable<int> iconsLoaded{0};

    // Loads the list when its file exists (off the main thread: the history shows it once it is
    // in, and watching the clipboard waits for it), then follows the history switch (its current
    // value included) and the retention. Later calls do nothing.
    void start() override;
    void use(Uuid clip, ClipUse how, std::function<void(ClipUseOutcome)> done) override;
    void copyText(Uuid clip, std::function<void(ClipTextCopy)> done) override;
    void open(Uuid clip) override;

    // Has the store read the stored list, once.
    void load();
    void startWatching();
    void stopWatching();
    // One look at the clipboard.
    void poll();
    void refreshAccess();
    void prune();
    void scheduleSave();
    // Removes the clip and its files.
    void remove(const Uuid& clip);
    // Drops the files of clips already taken out of the history.
    void discard(const std::set<Uuid>& ids);
    void setPinned(bool pinned, const Uuid& clip);
    // Publishes the files of file clips that no longer exist.
    void refreshMissingFiles();

    // Starts making the clip ready to be dragged out (a picture gets a file of its own); a
    // preparation under way for another clip is given up.
    void prepareDrag(const Uuid& clip);
    // The state of the clip being dragged; none for any other clip.
    std::optional<ClipDragState> dragState(const Uuid& clip) const;
    void endDrag(const Uuid& clip);

    // Reads the clip's thumbnail into the cache, unless it is there or on its way.
    void loadThumbnail(const Uuid& clip);
    // The cached PNG thumbnail; null when it is not cached.
    const std::string* cachedThumbnail(const Uuid& clip) const;
    // Caches a thumbnail (none: drops the cached one); the least recently cached go beyond 60.
    void setThumbnail(std::optional<std::string> png, const Uuid& clip);

    // The PNG icon of the application a copy came from, or of a file's type, drawn for `points`
    // (at twice as many pixels). Null while it is read (the first ask starts the reading, once
    // per application or path and size) and when there is none (remembered, never asked again).
    const std::string* appIcon(const std::optional<ClipSource>& source, double points);
    const std::string* fileIcon(const std::string& path, double points);

    const ClipboardWatch& watchForTest() const { return watch_; }

private:
    void finishLoading(LoadedClipList loaded);
    void resynchronize();
    void record(const CapturedClip& captured, const std::optional<ClipSource>& noticed,
                const std::set<std::string>& excludedApps);
    void save();
    void changeHistory(const std::function<void(ClipHistory&)>& change);
    // The icon under `key`, read with `read` on the capture queue on the first ask.
    const std::string* icon(const std::string& key,
                            std::function<std::optional<std::string>()> read);
    // Clears the clipboard, notes the write as the program's own, and writes the items.
    bool write(const std::vector<ClipPayload::Item>& items);

    ClipboardEnvironment environment_;
    ClipboardStore& store_;
    ClipboardHistorySettings settings_;
    ClipboardWatch watch_;
    Subscription pollTimer_;
    Subscription pruneTimer_;
    Subscription extraPoll_;
    Subscription enabledSubscription_;
    Subscription retentionSubscription_;
    std::map<std::int64_t, ClipSource> noticed_;
    std::optional<std::int64_t> baseline_;
    std::vector<std::string> skippedDigests_;
    bool started_ = false;
    enum class Loading { notStarted, underWay, done };
    Loading loading_ = Loading::notStarted;
    bool watchOnceLoaded_ = false;
    bool saveScheduled_ = false;
    std::uint64_t generation_ = 0;
    std::optional<std::pair<Uuid, ClipDragState>> dragging_;
    std::uint64_t dragPreparation_ = 0;  // raised to give up a preparation under way
    std::set<Uuid> loadingThumbnails_;
    std::vector<std::pair<Uuid, std::string>> thumbnails_;  // oldest first
    // Icons by kind, name and size; none: the desktop has none.
    std::map<std::string, std::optional<std::string>> icons_;
    std::set<std::string> loadingIcons_;
    // Answers that come back after the service is gone find it expired.
    std::shared_ptr<ClipboardHistoryService*> self_;
};

}  // namespace korvane
