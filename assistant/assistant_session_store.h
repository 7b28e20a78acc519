#pragma once

// AssistantSessionStore: the one store of the assistant's sessions, kept in the folder "Korvane"
// of the user's Application Support folder; the assistant subsystem fills out the sessions, their
// archive and the purge. At launch the program starts its retention (applied at once, then every
// hour); at quit it flushes the sessions with flushOnQuit(). Main thread; the shared instance is
// never released.

#include <cstddef>
#include <filesystem>

#include "core/periodic_check.h"
#include "core/scheduler.h"

namespace korvane {

class AssistantSessionStore {
public:
    static constexpr Duration kRetentionInterval = std::chrono::hours(1);

    // Created on first use over the platform's Application Support folder and main queue.
    static AssistantSessionStore& shared();
    AssistantSessionStore(std::filesystem::path folder, Scheduler& mainQueue);

    // Applies the retention setting now and then every hour; a second call does nothing.
    void startRetention();
    // Removes the sessions older than the retention setting allows.
    void applyRetention();
    // Writes the session archive and removes the live session files it covers; true when the
    // archive was written (or there was nothing to write).
    bool flushOnQuit();

    const std::filesystem::path& folder() const { return folder_; }
    std::size_t retentionPassesForTest() const { return retentionPasses_; }

private:
    std::filesystem::path folder_;
    std::size_t retentionPasses_ = 0;
    PeriodicCheck retention_;
};

}  // namespace korvane
