#include "assistant/sessions/assistant_session_store.h"

#include <time.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <future>
#include <string_view>
#include <thread>
#include <unordered_set>

#include "assistant/diagrams/mermaid_diagram_cache.h"
#include "assistant/sessions/assistant_screenshot_store.h"
#include "assistant/sessions/assistant_session_json.h"
#include "core/files/atomic_file.h"
#include "core/logger.h"
#include "core/program_instance.h"
#include "core/scheduling/serial_queue.h"
#include "core/files/store_file.h"
#include "core/wiring_fault.h"
#include "platform/files/paths.h"
#include "settings/app_settings.h"
#include "settings/assistant/assistant_label.h"

namespace korvane {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kArchiveName = "assistant-sessions.json";
constexpr std::string_view kLivePrefix = "assistant-session-live-";
// A live file that could not be read is kept under this prefix, which the launch does not read.
constexpr std::string_view kUnreadablePrefix = "assistant-session-unreadable-";
constexpr std::string_view kDiagramsFolder = "assistant-diagrams";
// The largest files read: far past any real archive (the launch warns from 40 MiB) or session.
constexpr std::size_t kArchiveSizeLimit = 1024 * kMebibyte;
constexpr std::size_t kLiveFileSizeLimit = 256 * kMebibyte;
constexpr auto kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write;

const Logger& assistantSessionStoreLogger() {
    static const Logger logger("app.korvane", "AssistantSessions");
    return logger;
}

// The queue its builder hands the store: one made without it is a wiring fault, which stops the
// program rather than writing the archive on a queue no one owns.
SerialQueue& handedArchiveQueue(SerialQueue* queue) {
    if (queue == nullptr) {
        stopOnWiringFault("AssistantSessionStore was made without an archive queue");
    }
    return *queue;
}

std::string dateStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return stamp;
}

}  // namespace

// The archive file and its writer, shared with the writes in flight so that they outlive the
// store. Its StoreFile is read at launch, before any write, and written only on the archive queue.
struct AssistantSessionStore::ArchiveFile {
    explicit ArchiveFile(fs::path path)
        : file(std::move(path), {.label = "Assistant session archive",
                                 .sizeLimit = kArchiveSizeLimit,
                                 .newFilePermissions = kOwnerOnly}) {}

    // Encodes and writes one archive; on the archive queue (or the main thread waiting on it).
    bool write(const std::vector<AssistantSessionRecord>& records) {
        ++writes;
        if (std::this_thread::get_id() == mainThread)
            ++mainThreadEncodes;
        const std::string text = encodeAssistantSessionArchive(records);
        auto saved = file.save(text);
        if (!saved) {
            assistantSessionStoreLogger().error(
                "assistant archive write failed — live files stay the only copy: {}",
                saved.error().message);
            return false;
        }
        return true;
    }

    StoreFile file;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<std::size_t> writes{0};
    std::atomic<std::size_t> mainThreadEncodes{0};
};

struct AssistantSessionStore::LoadResult {
    std::vector<AssistantSessionRecord> records;
    std::vector<fs::path> decodedLiveFiles;
    std::vector<fs::path> undecodableLiveFiles;
    bool trusted = true;
};

AssistantSessionStore& AssistantSessionStore::shared() {
    return ProgramInstance<AssistantSessionStore>::get("AssistantSessionStore::shared()");
}

AssistantSessionStore::AssistantSessionStore(fs::path folder, Scheduler& mainQueue,
                                             AssistantSessionStoreEnvironment environment)
    : folder_(std::move(folder)),
      mainQueue_(mainQueue),
      environment_(std::move(environment)),
      archiveQueue_(handedArchiveQueue(environment_.archiveQueue)),
      archive_(std::make_shared<ArchiveFile>(folder_ / kArchiveName)) {
    launch();
}

AssistantSessionStore::~AssistantSessionStore() {
    // Writes in flight post their completion to the main queue; let them finish first.
    alive_.reset();
    archiveQueue_.waitForQueuedTasks(std::chrono::minutes(1));
}

// ---- Launch -------------------------------------------------------------------------------------

AssistantSessionStore::LoadResult AssistantSessionStore::load(
    const fs::path& folder, std::vector<AssistantSessionRecord> archived) {
    LoadResult result;
    result.records = std::move(archived);
    removeStaleTemporaryFiles(folder, kLivePrefix);
    std::vector<fs::path> liveFiles;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string().starts_with(kLivePrefix))
            liveFiles.push_back(it->path());
    }
    // Directory order is arbitrary; a fixed order makes the merge repeatable.
    std::sort(liveFiles.begin(), liveFiles.end());
    for (const fs::path& path : liveFiles) {
        auto text = readFile(path, kLiveFileSizeLimit);
        auto record = text ? decodeAssistantSession(*text)
                           : Result<AssistantSessionRecord>(fail(text.error()));
        if (!record) {
            assistantSessionStoreLogger().error(
                "a live session file did not decode — keeping its screenshots ({})",
                record.error().message);
            result.trusted = false;
            result.undecodableLiveFiles.push_back(path);
            continue;
        }
        result.decodedLiveFiles.push_back(path);
        auto listed = std::find_if(result.records.begin(), result.records.end(),
                                   [&](const auto& r) { return r.id == record->id; });
        if (listed == result.records.end()) {
            result.records.push_back(std::move(*record));
        } else if (record->endedAt > listed->endedAt ||
                   listed->lines.size() < record->lines.size() ||
                   listed->answers.size() < record->answers.size()) {
            *listed = std::move(*record);
        }
    }
    std::stable_sort(result.records.begin(), result.records.end(),
                     [](const auto& a, const auto& b) { return a.startedAt > b.startedAt; });
    return result;
}

void AssistantSessionStore::launch() {
    // What exports killed mid-write left in the user's folders.
    exportJournal_.sweep();
    std::vector<AssistantSessionRecord> archived;
    bool archiveDecoded = true;
    if (auto read = archive_->file.load(decodeAssistantSessionArchive)) {
        archived = std::move(*read);
    } else if (archive_->file.state() == StoreFile::State::damaged) {
        // The file is set aside before the archive is next written.
        assistantSessionStoreLogger().error(
            "assistant archive did not decode — keeping its screenshots");
        archiveDecoded = false;
    }

    LoadResult loaded = load(folder_, std::move(archived));
    sessions.assign(std::move(loaded.records));  // the loaded state is revision 0
    trusted_ = archiveDecoded && loaded.trusted;
    undecodableLiveFiles_ = std::move(loaded.undecodableLiveFiles);
    refreshLabelUsage();

    bool launchWritten = true;
    if (!loaded.decodedLiveFiles.empty()) {
        ++archiveGeneration_;
        launchWritten = writeArchiveNow();
        if (launchWritten) {
            std::error_code ignored;
            for (const fs::path& path : loaded.decodedLiveFiles)
                fs::remove(path, ignored);
        }
    }
    if (launchWritten)
        setAsideUndecodableLiveFiles();
    pruneOrphans();
    logArchiveSize();
}

void AssistantSessionStore::setAsideUndecodableLiveFiles() {
    for (const fs::path& path : undecodableLiveFiles_) {
        const std::string rest = path.filename().string().substr(kLivePrefix.size());
        const std::string stamp = dateStamp();
        fs::path aside = folder_ / fmt::format("{}{}.corrupt-{}", kUnreadablePrefix, rest, stamp);
        std::error_code ec;
        for (int n = 2; fs::exists(fs::symlink_status(aside, ec)); ++n)
            aside = folder_ / fmt::format("{}{}.corrupt-{}-{}", kUnreadablePrefix, rest, stamp, n);
        fs::rename(path, aside, ec);
        if (ec) {
            assistantSessionStoreLogger().error(
                "an unreadable live session file could not be set aside: {}", ec.message());
        } else {
            assistantSessionStoreLogger().notice("an unreadable live session file was kept as {}",
                                                 privateValue(aside.filename().string()));
        }
    }
    undecodableLiveFiles_.clear();
}

void AssistantSessionStore::logArchiveSize() const {
    std::error_code ec;
    const auto size = fs::file_size(folder_ / kArchiveName, ec);
    if (ec || size <= kArchiveWarningBytes)
        return;
    assistantSessionStoreLogger().notice("assistant archive is {} MB across {} sessions",
                                         size / (1u << 20), sessions.get().size());
}

// ---- Sessions -----------------------------------------------------------------------------------

AssistantSessionRecord* AssistantSessionStore::find(Uuid id) {
    // Read through the published list; changes go through changeSessions().
    auto& list = const_cast<std::vector<AssistantSessionRecord>&>(sessions.get());
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.id == id; });
    return found == list.end() ? nullptr : &*found;
}

std::optional<AssistantSessionRecord> AssistantSessionStore::session(Uuid id) const {
    for (const AssistantSessionRecord& record : sessions.get())
        if (record.id == id)
            return record;
    return std::nullopt;
}

bool AssistantSessionStore::upsert(AssistantSessionRecord record) {
    std::vector<std::string> labels =
        normalizedAssistantLabels(record.labels.value_or(std::vector<std::string>{}));
    record.labels = labels.empty() ? std::nullopt : std::optional(std::move(labels));
    const Uuid id = record.id;
    if (const AssistantSessionRecord* stored = find(id)) {
        // The store's own edits own these fields; the running session owns the rest.
        record.title = stored->title;
        record.generatedTitle = stored->generatedTitle;
        record.summary = stored->summary;
        record.labels = stored->labels;
        record.suggestedLabel = stored->suggestedLabel;
        record.calendarEvent = stored->calendarEvent;
        record.suggestedCalendarEvent = stored->suggestedCalendarEvent;
        changeSessions([&](auto& list) {
            for (AssistantSessionRecord& entry : list)
                if (entry.id == id) {
                    entry = std::move(record);
                    break;
                }
        });
    } else {
        if (environment_.settings && !environment_.settings->assistantSessionHistoryEnabled.get())
            return false;
        changeSessions([&](auto& list) { list.insert(list.begin(), std::move(record)); });
        refreshLabelUsage();
    }
    // A session that was in the archive now lives in its own file: the archive drops it.
    if (liveIDs_.insert(id).second)
        ++archiveGeneration_;
    persist(id);
    return true;
}

void AssistantSessionStore::setCalendarEvent(std::optional<CalendarEventSnapshot> event,
                                             Uuid sessionID) {
    const AssistantSessionRecord* stored = find(sessionID);
    if (!stored)
        return;
    if (event && stored->calendarEvent &&
        !calendarBindingCanBeReplaced(stored->calendarEvent->binding, event->binding))
        return;
    changeSessions([&](auto&) { find(sessionID)->calendarEvent = std::move(event); });
    persist(sessionID);
}

void AssistantSessionStore::refreshLabelUsage() {
    std::map<AssistantMode, std::vector<AssistantLabelUsage>> usage;
    std::map<AssistantMode, std::map<std::string, std::size_t>> positions;
    for (const AssistantSessionRecord& record : sessions.get()) {
        if (!record.labels)
            continue;
        const AssistantMode mode = record.effectiveMode();
        for (const std::string& label : *record.labels) {
            std::string key = assistantLabelKey(label);
            if (key.empty())
                continue;
            auto& modePositions = positions[mode];
            auto [position, first] = modePositions.emplace(std::move(key), usage[mode].size());
            if (first)
                usage[mode].push_back({label, 0});
            ++usage[mode][position->second].count;
        }
    }
    labelsByMode.assign(std::move(usage));
}

// ---- Saving -------------------------------------------------------------------------------------

void AssistantSessionStore::ensureDirectory() const {
    std::error_code ignored;
    fs::create_directories(folder_, ignored);
}

fs::path AssistantSessionStore::liveFilePath(Uuid id) const {
    return folder_ / fmt::format("{}{}.json", kLivePrefix, id.toString());
}

void AssistantSessionStore::writeLiveFile(const AssistantSessionRecord& record) const {
    auto written = writeFileAtomically(liveFilePath(record.id), encodeAssistantSession(record),
                                       {.permissions = kOwnerOnly});
    if (!written)
        assistantSessionStoreLogger().error("live session write failed: {}",
                                            written.error().message);
}

void AssistantSessionStore::removeLiveFile(Uuid id) const {
    std::error_code ignored;
    fs::remove(liveFilePath(id), ignored);
}

void AssistantSessionStore::persist(Uuid id) {
    ensureDirectory();
    const AssistantSessionRecord* record = find(id);
    if (liveIDs_.count(id) && record) {
        writeLiveFile(*record);
    } else {
        ++archiveGeneration_;
    }
    scheduleArchiveWrite();
}

void AssistantSessionStore::persist(const std::vector<Uuid>& ids) {
    ensureDirectory();
    bool archiveChanged = false;
    for (const Uuid& id : ids) {
        const AssistantSessionRecord* record = find(id);
        if (liveIDs_.count(id) && record) {
            writeLiveFile(*record);
        } else {
            archiveChanged = true;
        }
    }
    if (archiveChanged)
        ++archiveGeneration_;
    scheduleArchiveWrite();
}

std::vector<AssistantSessionRecord> AssistantSessionStore::archiveSnapshot() const {
    std::vector<AssistantSessionRecord> snapshot;
    snapshot.reserve(sessions.get().size());
    for (const AssistantSessionRecord& record : sessions.get())
        if (!liveIDs_.count(record.id))
            snapshot.push_back(record);
    return snapshot;
}

void AssistantSessionStore::scheduleArchiveWrite() {
    if (archiveGeneration_ == archiveWritten_ || archiveWriteInFlight_)
        return;
    const std::int64_t generation = archiveGeneration_;
    auto snapshot = std::make_shared<const std::vector<AssistantSessionRecord>>(archiveSnapshot());
    archiveWriteInFlight_ = true;
    archiveQueue_.post([this, archive = archive_, snapshot, generation, &mainQueue = mainQueue_,
                        alive = std::weak_ptr<bool>(alive_)] {
        const bool succeeded = archive->write(*snapshot);
        // `alive` is read on the main thread only, where the store is destroyed.
        mainQueue.post([this, alive, succeeded, generation] {
            if (alive.lock())
                finishArchiveWrite(succeeded, generation);
        });
    });
}

void AssistantSessionStore::finishArchiveWrite(bool succeeded, std::int64_t generation) {
    archiveWriteInFlight_ = false;
    if (!succeeded)
        return;  // the next change, synchronous write or quit flush tries again
    archiveWritten_ = std::max(archiveWritten_, generation);
    if (archiveWritten_ != archiveGeneration_)
        scheduleArchiveWrite();
}

bool AssistantSessionStore::writeArchiveNow() {
    if (archiveGeneration_ == archiveWritten_)
        return true;
    ensureDirectory();
    const std::int64_t generation = archiveGeneration_;
    const std::vector<AssistantSessionRecord> snapshot = archiveSnapshot();
    // On the archive queue, after any write already queued: writes reach the disk in the order
    // their snapshots were taken.
    std::promise<bool> done;
    archiveQueue_.post([&] { done.set_value(archive_->write(snapshot)); });
    const bool succeeded = done.get_future().get();
    if (succeeded)
        archiveWritten_ = std::max(archiveWritten_, generation);
    return succeeded;
}

bool AssistantSessionStore::flushOnQuit() {
    if (liveIDs_.empty())
        return writeArchiveNow();
    std::set<Uuid> live = std::exchange(liveIDs_, {});
    ++archiveGeneration_;
    if (!writeArchiveNow()) {
        // Their live files stay the only copy of those sessions.
        liveIDs_ = std::move(live);
        return false;
    }
    for (const Uuid& id : live)
        removeLiveFile(id);
    return true;
}

void AssistantSessionStore::pruneOrphans() {
    if (!trusted_)
        return;
    // The sessions of a deletion that can still be undone keep their files.
    static const std::vector<AssistantSessionRecord> kNone;
    const auto& pending = undoableDeletion.get() ? undoableDeletion.get()->records : kNone;
    if (environment_.screenshots) {
        std::unordered_set<Uuid> referenced;
        for (const auto* records : {&sessions.get(), &pending})
            for (const AssistantSessionRecord& record : *records)
                for (const AssistantSessionLine& line : record.lines)
                    if (line.screenshotID)
                        referenced.insert(*line.screenshotID);
        std::unordered_set<Uuid> unused;
        for (const auto& [id, file] : environment_.screenshots->stored())
            if (!referenced.count(id))
                unused.insert(id);
        if (!unused.empty())
            environment_.screenshots->remove(unused);
    }
    std::set<std::string> sources = MermaidDiagramCache::diagramSources(sessions.get());
    sources.merge(MermaidDiagramCache::diagramSources(pending));
    MermaidDiagramCache(folder_ / kDiagramsFolder).prune(sources, mainQueue_.clock().now());
}

std::size_t AssistantSessionStore::archiveWritesForTest() const {
    return archive_->writes;
}

std::size_t AssistantSessionStore::archiveEncodesOnMainThreadForTest() const {
    return archive_->mainThreadEncodes;
}

}  // namespace korvane
