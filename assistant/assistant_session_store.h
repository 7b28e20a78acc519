#pragma once

// AssistantSessionStore: the one store of the assistant's sessions, kept in the folder "Korvane"
// of the user's Application Support folder; the assistant subsystem fills out the session files,
// their archive and the purge. It publishes every saved session, newest first; a change to a
// session schedules one write of the archive on the main queue. At launch the program starts its
// retention (applied at once, then every hour); at quit it flushes the sessions with
// flushOnQuit(). Main thread; the shared instance is never released.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include "assistant/assistant_session_record.h"
#include "core/observable.h"
#include "core/periodic_check.h"
#include "core/scheduler.h"

namespace korvane {

class AssistantSessionStore {
public:
    static constexpr Duration kRetentionInterval = std::chrono::hours(1);

    // Created on first use over the platform's Application Support folder and main queue.
    static AssistantSessionStore& shared();
    AssistantSessionStore(std::filesystem::path folder, Scheduler& mainQueue);

    // Every saved session, newest first.
    Observable<std::vector<AssistantSessionRecord>> sessions;

    // The saved session with that id, if any.
    std::optional<AssistantSessionRecord> session(Uuid id) const;
    // Files the saved session under a calendar meeting (none: under none) and schedules the
    // archive write; nothing when the session is unknown or already filed so.
    void setCalendarEvent(std::optional<CalendarEventSnapshot> event, Uuid sessionID);

    // Applies the retention setting now and then every hour; a second call does nothing.
    void startRetention();
    // Removes the sessions older than the retention setting allows.
    void applyRetention();
    // Writes the session archive and removes the live session files it covers; true when the
    // archive was written (or there was nothing to write).
    bool flushOnQuit();

    const std::filesystem::path& folder() const { return folder_; }
    std::size_t retentionPassesForTest() const { return retentionPasses_; }
    std::size_t archiveWritesForTest() const { return archiveWrites_; }

private:
    void scheduleArchiveWrite();
    void writeArchive();

    std::filesystem::path folder_;
    Scheduler& mainQueue_;
    std::size_t retentionPasses_ = 0;
    std::size_t archiveWrites_ = 0;
    bool archiveWritePending_ = false;
    Subscription pendingArchiveWrite_;
    PeriodicCheck retention_;
};

}  // namespace korvane
