#pragma once

// AssistantSessionStore: the one owner of the assistant's saved sessions, in memory and in the
// folder "Korvane" of the user's Application Support folder ($XDG_DATA_HOME). It publishes every
// saved session, newest start first, and each mode's label vocabulary.
//
// On disk: the archive "assistant-sessions.json" (a JSON array of the settled sessions) and one
// "assistant-session-live-<UUID>.json" per session that an assistant coordinator saved in this
// run, rewritten on each change of that session, so that a change of the live session never
// re-encodes the archive. Other changes mark the archive due; archive writes run on the serial
// archive queue its builder hands it, at most one in flight plus one follow-up. At quit
// flushOnQuit() folds the live sessions into the archive and deletes their files; files left by a
// run that ended without it are merged at the next launch. Pictures and cached diagrams that no
// session refers to are swept.
//
// An archive or live file that cannot be read or decoded leaves the store untrusted for the run:
// nothing is swept and retention removes nothing. The archive is set aside (".corrupt-<date>")
// before it is next written; such a live file is set aside under a name without the live prefix
// once the launch write succeeded, so the next launch is trusted again. Failures are logged
// ("app.korvane", "AssistantSessions") and reported to no caller: an unknown id ends an edit
// quietly with nothing written.
//
// Main thread, except the archive writes on the archive queue. The shared instance is never
// released; a store that is destroyed first waits for its archive writes.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "assistant/sessions/assistant_session_record.h"
#include "assistant/sessions/assistant_session_store_environment.h"
#include "assistant/sessions/search/assistant_session_search.h"
#include "core/observable.h"
#include "core/scheduling/scheduler.h"
#include "core/files/temporary_file_journal.h"
#include "settings/assistant/assistant_label_filter.h"
#include "settings/assistant/assistant_session_retention.h"

namespace korvane {

class SerialQueue;

class AssistantSessionStore {
public:
    static constexpr Duration kRetentionInterval = std::chrono::hours(1);
    // An archive larger than this is logged at launch.
    static constexpr std::uintmax_t kArchiveWarningBytes = 40ull << 20;
    // How long a group deletion can be undone, sleep included.
    static constexpr Duration kUndoWindow = std::chrono::seconds(10);

    // The sessions a group deletion removed, as they stood in `sessions`.
    struct PendingDeletion {
        std::vector<AssistantSessionRecord> records;
        bool operator==(const PendingDeletion&) const = default;
    };

    // The program's store, as its composition root built it over the data folder and the main
    // queue; read before that, the program stops with a line naming this accessor.
    static AssistantSessionStore& shared();
    // Loads the folder: the archive and the live files of an earlier run, which are merged and
    // written into the archive (then deleted); sweeps unused pictures and diagrams.
    AssistantSessionStore(std::filesystem::path folder, Scheduler& mainQueue,
                          AssistantSessionStoreEnvironment environment = {});
    ~AssistantSessionStore();
    AssistantSessionStore(const AssistantSessionStore&) = delete;
    AssistantSessionStore& operator=(const AssistantSessionStore&) = delete;

    // Every saved session, newest start first. Changed only by the store.
    Observable<std::vector<AssistantSessionRecord>> sessions;
    // Each mode's labels with their counts, in the order the newest sessions first show them;
    // modes without labels are absent.
    Observable<std::map<AssistantMode, std::vector<AssistantLabelUsage>>> labelsByMode;
    // The last group deletion, set exactly while it can be undone.
    Observable<std::optional<PendingDeletion>> undoableDeletion;

    // Changes of `sessions` since launch.
    std::uint64_t revision() const { return revision_; }
    // Whether the launch read everything it found.
    bool trusted() const { return trusted_; }
    const std::filesystem::path& folder() const { return folder_; }
    // The temporary files of exports into the user's folders ("export-temporaries" beside the
    // archive); swept when the store launches.
    TemporaryFileJournal& exportJournal() { return exportJournal_; }

    // The saved session with that id, if any.
    std::optional<AssistantSessionRecord> session(Uuid id) const;
    // Saves a running session: a new one goes first (unless session history is off: false); a
    // stored one keeps its titles, summary, labels, suggested label and calendar meetings and
    // takes the rest. The session then lives in its own file until quit.
    bool upsert(AssistantSessionRecord record);
    // Files the session under a calendar meeting (none: under none). An attached meeting is
    // replaced only by a stronger binding (matched < started < manual) or by another manual one.
    void setCalendarEvent(std::optional<CalendarEventSnapshot> event, Uuid sessionID);
    // Rebuilds `labelsByMode` from the sessions.
    void refreshLabelUsage();

    // Edits of one saved session; an unknown id, or a change the rules refuse, changes nothing.
    // A suggestion is kept only while the session has no meeting; accepting files it manually.
    void setSuggestedCalendarEvent(std::optional<CalendarEventSnapshot> event, Uuid id);
    void acceptSuggestedCalendarEvent(Uuid id);
    void dismissSuggestedCalendarEvent(Uuid id);
    // Nothing when the setup is unchanged.
    void setMeetingSetup(std::optional<AssistantMeetingSetup> setup, Uuid id);
    // The titling job's results; the suggested label is kept only on a session without labels.
    void setGeneratedTitle(std::string title, std::string summary,
                           std::optional<std::string> suggestedLabel, Uuid id);
    // The user's title, trimmed; a blank one clears it.
    void rename(Uuid id, std::string_view title);
    void acceptSuggestedLabel(Uuid id);
    void dismissSuggestedLabel(Uuid id);

    // Labels: at most three per session, normalized, one per label key; a label that normalizes
    // to nothing is ignored. A session without a mode counts as live answers.
    std::vector<AssistantLabelUsage> labels(AssistantMode mode) const;
    void setLabels(const std::vector<std::string>& labels, Uuid id);
    // Removes the label when the session carries it, else adds it unless it has three.
    void toggleLabel(std::string_view label, Uuid id);
    // Adds the label to each session that lacks it and clears their suggested labels; returns how
    // many sessions were skipped for already holding three.
    std::size_t addLabel(std::string_view label, const std::vector<Uuid>& ids);
    void removeLabel(std::string_view label, const std::vector<Uuid>& ids);
    // Renames the label in every session of the mode, moving its colour; the new name, or none
    // when no session changed.
    std::optional<std::string> renameLabel(std::string_view from, std::string_view to,
                                           AssistantMode mode);
    void deleteLabel(std::string_view label, AssistantMode mode);
    // The sessions of a mode that pass the filter, in list order.
    std::vector<AssistantSessionRecord> sessionsIn(AssistantMode mode,
                                                   const AssistantLabelFilter& filter) const;

    // Search (AssistantSessionSearch): the ids of the sessions that match a term (all for an
    // empty one), and those sessions in list order. The last non-empty search is kept until the
    // term or `revision` changes, so asking again for the same term does not scan the sessions.
    std::set<Uuid> matchingSessionIDs(std::string_view term);
    std::vector<AssistantSessionRecord> sessionsMatching(std::string_view term);
    // Sessions visited by searches since launch.
    std::size_t searchedRecordsForTest() const { return search_.searchedRecords(); }

    // Saves after a change of one session or of several: a live session's file is rewritten, any
    // other change marks the archive due; then the archive write is scheduled.
    void persist(Uuid id);
    void persist(const std::vector<Uuid>& ids);
    // Writes the archive now when it is due, waiting for any write in flight; true when nothing
    // was due or the write succeeded.
    bool writeArchiveNow();
    // Folds every live session into the archive and deletes their files; false (live files kept)
    // when the archive could not be written.
    bool flushOnQuit();
    // Removes the pictures and cached diagrams no session refers to; nothing when untrusted.
    void pruneOrphans();

    // Deletion rewrites the archive before it returns and deletes live files at once; pictures and
    // diagrams that only the deleted sessions used are swept once the deletion is final.
    // Removes one session for good; an open undo window stays. The archive is rewritten even when
    // no session has the id.
    void deleteSession(Uuid id);
    // Settles the previous group deletion, removes the sessions with those ids and opens the
    // undo window for kUndoWindow; the removed records, none when no id matched.
    std::vector<AssistantSessionRecord> deleteSessions(const std::vector<Uuid>& ids);
    // Puts the pending sessions back, except those saved again meanwhile; nothing when the
    // window is closed.
    void undoDeletion();
    // Removes every session and live file for good, pending ones included, except the sessions
    // in `keeping` (ones being recorded), which stay with their live files.
    void deleteAll(const std::set<Uuid>& keeping = {});
    // Closes the undo window: the deletion becomes final and its files are swept.
    void settlePendingDeletion();

    // Applies the retention setting now, on every change of it and every hour; a second call does
    // nothing.
    void startRetention();
    // Removes the sessions whose last use is older than the retention allows, except those kept;
    // returns their ids. Nothing when untrusted or nothing expired.
    std::vector<Uuid> applyRetention(AssistantSessionRetention retention, WallTime now,
                                     const std::set<Uuid>& keeping);
    // The ids that applying the retention now would remove, removing nothing.
    std::vector<Uuid> sessionsExpiring(AssistantSessionRetention retention, WallTime now,
                                       const std::set<Uuid>& keeping) const;

    const std::set<Uuid>& liveIDsForTest() const { return liveIDs_; }
    std::int64_t archiveGenerationForTest() const { return archiveGeneration_; }
    std::int64_t archiveWrittenForTest() const { return archiveWritten_; }
    bool archiveWriteInFlightForTest() const { return archiveWriteInFlight_; }
    // Archive files written (attempted) and archive encodings that ran on the main thread.
    std::size_t archiveWritesForTest() const;
    std::size_t archiveEncodesOnMainThreadForTest() const;

private:
    struct ArchiveFile;
    struct LoadResult;

    // The archive's records with the live files of the folder merged in, newest start first.
    static LoadResult load(const std::filesystem::path& folder,
                           std::vector<AssistantSessionRecord> archived);
    void launch();
    void setAsideUndecodableLiveFiles();
    void logArchiveSize() const;

    // Changes `sessions` in place and counts one revision.
    template <class Change>
    void changeSessions(Change&& change) {
        ++revision_;
        sessions.update(std::forward<Change>(change));
    }
    AssistantSessionRecord* find(Uuid id);

    void ensureDirectory() const;
    std::filesystem::path liveFilePath(Uuid id) const;
    void writeLiveFile(const AssistantSessionRecord& record) const;
    void removeLiveFile(Uuid id) const;
    std::vector<AssistantSessionRecord> archiveSnapshot() const;
    void scheduleArchiveWrite();
    void finishArchiveWrite(bool succeeded, std::int64_t generation);
    void applyRetentionSetting(AssistantSessionRetention retention);
    void closeUndoWindow();
    std::set<Uuid> sessionIDsInUse() const;

    std::filesystem::path folder_;
    TemporaryFileJournal exportJournal_{folder_ / "export-temporaries"};
    Scheduler& mainQueue_;
    AssistantSessionStoreEnvironment environment_;
    SerialQueue& archiveQueue_;
    std::shared_ptr<ArchiveFile> archive_;
    std::uint64_t revision_ = 0;
    std::set<Uuid> liveIDs_;
    bool trusted_ = true;
    std::vector<std::filesystem::path> undecodableLiveFiles_;
    std::int64_t archiveGeneration_ = 0;
    std::int64_t archiveWritten_ = 0;
    bool archiveWriteInFlight_ = false;
    Subscription retentionTimer_;
    Subscription retentionSubscription_;
    // Closes the undo window; cancelled whenever the window closes another way.
    Subscription undoExpiry_;
    // Counts undo windows, so that a timer's late wake never settles a newer window.
    std::uint64_t undoWindow_ = 0;
    AssistantSessionSearch search_;
    // Completions posted to the main queue check it, so none reaches a destroyed store.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
