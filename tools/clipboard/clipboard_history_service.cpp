#include "tools/clipboard/clipboard_history_service.h"

#include <algorithm>

#include "core/scheduling/executor.h"
#include "core/logger.h"
#include "core/scheduling/scheduler.h"
#include "platform/input/pasteboard.h"
#include "tools/clipboard/store/clipboard_store.h"

namespace korvane {

namespace {

const Logger& clipboardLog() {
    static const Logger logger("app.korvane", "Clipboard");
    return logger;
}

constexpr Duration kPollInterval = seconds(0.3);
constexpr Duration kPruneInterval = seconds(3600);
// A little past the settle delay, so that the extra poll finds the change settled.
constexpr Duration kSettledPollDelay = seconds(0.77);

}  // namespace

std::string_view clipboardAccessName(ClipboardAccess access) {
    switch (access) {
        case ClipboardAccess::allowed:
            return "allowed";
        case ClipboardAccess::notAsked:
            return "notAsked";
        case ClipboardAccess::ask:
            return "ask";
        case ClipboardAccess::denied:
            return "denied";
    }
    return "ask";
}

ClipboardHistoryService::ClipboardHistoryService(ClipboardEnvironment environment,
                                                 ClipboardStore& store,
                                                 ClipboardHistorySettings settings)
    : access(environment.access()),
      environment_(std::move(environment)),
      store_(store),
      settings_(settings),
      self_(std::make_shared<ClipboardHistoryService*>(this)) {}

ClipboardHistoryService::~ClipboardHistoryService() = default;

void ClipboardHistoryService::start() {
    if (std::exchange(started_, true))
        return;
    if (store_.indexExists())
        load();
    enabledSubscription_ = settings_.historyEnabled.subscribe(
        [this, last = std::optional<bool>()](bool enabled) mutable {
            if (last == enabled)
                return;
            last = enabled;
            if (enabled)
                startWatching();
            else
                stopWatching();
        },
        true);
    retentionSubscription_ = settings_.retention.subscribe(
        [this, last = settings_.retention.get()](HistoryRetention retention) mutable {
            if (std::exchange(last, retention) != retention)
                prune();
        });
}

void ClipboardHistoryService::load() {
    if (loading_ != Loading::notStarted)
        return;
    if (!store_.indexExists()) {
        loading_ = Loading::done;
        return;
    }
    loading_ = Loading::underWay;
    store_.loadIndex([weak = std::weak_ptr(self_)](LoadedClipList loaded) {
        if (const auto self = weak.lock())
            (*self)->finishLoading(std::move(loaded));
    });
}

void ClipboardHistoryService::finishLoading(LoadedClipList loaded) {
    loading_ = Loading::done;
    ClipHistory loadedHistory{std::move(loaded.clips)};
    loadedHistory.sortNewestFirst();
    // Only a list that read whole tells which files belong to no clip.
    if (loaded.whole) {
        std::set<Uuid> ids;
        for (const Clip& clip : loadedHistory.clips)
            ids.insert(clip.id);
        store_.removeOrphans(std::move(ids));
    } else {
        clipboardLog().error("Some stored clips don't read; the files of all clips are kept");
    }
    history.set(std::move(loadedHistory));
    prune();
    if (std::exchange(watchOnceLoaded_, false))
        startWatching();
}

void ClipboardHistoryService::startWatching() {
    if (isWatching.get())
        return;
    load();
    // Nothing is recorded before the stored list is in: the first save would write over it.
    if (loading_ != Loading::done) {
        watchOnceLoaded_ = true;
        return;
    }
    ++generation_;
    access.set(environment_.access());
    const std::int64_t count = environment_.pasteboard.changeCount();
    baseline_ = count;
    watch_.handled = count;
    watch_.pending.reset();
    noticed_.clear();
    isWatching.set(true);
    prune();
    if (!environment_.pollsByItself)
        return;
    const std::weak_ptr weak(self_);
    pollTimer_ = environment_.mainQueue.every(kPollInterval, [weak] {
        if (const auto self = weak.lock())
            (*self)->poll();
    });
    pruneTimer_ = environment_.mainQueue.every(kPruneInterval, [weak] {
        if (const auto self = weak.lock())
            (*self)->prune();
    });
}

void ClipboardHistoryService::stopWatching() {
    watchOnceLoaded_ = false;
    pollTimer_.reset();
    pruneTimer_.reset();
    extraPoll_.reset();
    ++generation_;
    noticed_.clear();
    isWatching.set(false);
}

void ClipboardHistoryService::poll() {
    refreshAccess();
    const std::int64_t count = environment_.pasteboard.changeCount();
    const auto observation = watch_.observe(count, environment_.mainQueue.clock().monotonicNow());
    using Kind = ClipboardWatch::Observation::Kind;
    if (observation.kind == Kind::nothing)
        return;
    if (observation.kind == Kind::settling) {
        if (baseline_ != count) {
            if (auto front = environment_.frontmostApp())
                noticed_[count] = std::move(*front);
        }
        if (environment_.pollsByItself) {
            extraPoll_ =
                environment_.mainQueue.after(kSettledPollDelay, [weak = std::weak_ptr(self_)] {
                    if (const auto self = weak.lock())
                        (*self)->poll();
                });
        }
        return;
    }
    std::optional<ClipSource> source;
    if (const auto found = noticed_.find(count); found != noticed_.end())
        source = found->second;
    noticed_.clear();
    const ClipboardAccess now = access.get();
    if (now != ClipboardAccess::allowed && now != ClipboardAccess::notAsked)
        return;
    const std::uint64_t generation = generation_;
    std::set<std::string> excluded = environment_.preferences().excludedApps;
    environment_.captureQueue.post([weak = std::weak_ptr(self_), capture = environment_.capture,
                                    &mainQueue = environment_.mainQueue, count, generation,
                                    source = std::move(source), excluded = std::move(excluded)] {
        std::optional<CapturedClip> captured = capture(count);
        mainQueue.post([weak, captured = std::move(captured), generation,
                        source = std::move(source), excluded = std::move(excluded)] {
            const auto self = weak.lock();
            if (!self)
                return;
            ClipboardHistoryService& service = **self;
            service.refreshAccess();
            if (service.generation_ == generation && captured)
                service.record(*captured, source, excluded);
        });
    });
}

void ClipboardHistoryService::refreshAccess() {
    const ClipboardAccess now = environment_.access();
    if (now == access.get())
        return;
    clipboardLog().info("Paste from Other Apps: {}", clipboardAccessName(now));
    access.set(now);
    if (now == ClipboardAccess::allowed && isWatching.get())
        resynchronize();
}

void ClipboardHistoryService::resynchronize() {
    baseline_ = environment_.pasteboard.changeCount();
    watch_.handled.reset();
    watch_.pending.reset();
    noticed_.clear();
}

void ClipboardHistoryService::record(const CapturedClip& captured,
                                     const std::optional<ClipSource>& noticed,
                                     const std::set<std::string>& excludedApps) {
    std::optional<ClipSource> source;
    if (captured.isOtherDevice) {
        source = ClipSource{std::nullopt, std::nullopt, true};
    } else if (captured.declaredSource) {
        source = ClipSource{captured.declaredSource,
                            environment_.appDisplayName(*captured.declaredSource), false};
    } else {
        source = noticed;
    }
    const std::string& digest = captured.draft.digest;
    if (!captured.isOtherDevice && source && source->bundleID &&
        excludedApps.contains(*source->bundleID)) {
        std::erase(skippedDigests_, digest);
        skippedDigests_.push_back(digest);
        if (skippedDigests_.size() > kMaxSkippedDigests)
            skippedDigests_.erase(skippedDigests_.begin());
        clipboardLog().debug("Not kept: copied in an excluded app");
        return;
    }
    if (std::find(skippedDigests_.begin(), skippedDigests_.end(), digest) !=
        skippedDigests_.end()) {
        clipboardLog().debug("Not kept: the same as a copy from an excluded app");
        return;
    }
    const std::int64_t byteCount = captured.payload.byteCount();
    std::optional<ClipHistory::Recorded> recorded;
    changeHistory([&](ClipHistory& clips) {
        recorded =
            clips.record(captured.draft, source, byteCount, environment_.mainQueue.clock().now());
    });
    clipboardLog().debug("Copy of a {}, {} bytes: {}", rawValue(captured.draft.kind), byteCount,
                         recordedText(*recorded));
    if (recorded->kind == ClipHistory::Recorded::Kind::unchanged)
        return;
    store_.save(captured.payload, captured.thumbnail, recorded->id);
    setThumbnail(captured.thumbnail, recorded->id);
    prune();
    scheduleSave();
}

void ClipboardHistoryService::changeHistory(const std::function<void(ClipHistory&)>& change) {
    ClipHistory changed = history.get();
    change(changed);
    history.set(std::move(changed));
}

void ClipboardHistoryService::prune() {
    const ClipboardPreferences preferences = environment_.preferences();
    const std::set<Uuid> expired =
        history.get().expiredIds(environment_.mainQueue.clock().now(), preferences.maxAge,
                                 kMaxUnpinnedClips, kMaxHistoryBytes);
    if (expired.empty())
        return;
    changeHistory([&](ClipHistory& clips) { clips.remove(expired); });
    discard(expired);
}

void ClipboardHistoryService::scheduleSave() {
    if (std::exchange(saveScheduled_, true))
        return;
    environment_.mainQueue.post([weak = std::weak_ptr(self_)] {
        if (const auto self = weak.lock())
            (*self)->save();
    });
}

void ClipboardHistoryService::save() {
    saveScheduled_ = false;
    // Until the stored list is in, the history holds none of it: a save would drop it.
    if (loading_ == Loading::underWay)
        return;
    store_.save(history.get().clips);
}

}  // namespace korvane
