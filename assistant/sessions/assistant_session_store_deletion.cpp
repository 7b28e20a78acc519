// AssistantSessionStore: deleting saved sessions, one for good, a group with an undo window, or
// all of them. Every deletion rewrites the archive before it returns; pictures and diagrams are
// swept only once a deletion is final, since the pending records still refer to them.

#include <algorithm>
#include <set>

#include "assistant/sessions/assistant_session_store.h"

namespace korvane {

void AssistantSessionStore::deleteSession(Uuid id) {
    // Also for an id no session has: the list is assigned and the archive rewritten, so a caller
    // always finds the archive on disk matching the list once this returns.
    changeSessions([&](auto& list) {
        std::erase_if(list, [&](const AssistantSessionRecord& r) { return r.id == id; });
    });
    if (liveIDs_.erase(id))
        removeLiveFile(id);
    refreshLabelUsage();
    ++archiveGeneration_;
    writeArchiveNow();  // a failure was logged; the sessions stay removed in memory
    pruneOrphans();
}

std::vector<AssistantSessionRecord> AssistantSessionStore::deleteSessions(
    const std::vector<Uuid>& ids) {
    settlePendingDeletion();
    const std::set<Uuid> doomed(ids.begin(), ids.end());
    std::vector<AssistantSessionRecord> removed;
    for (const AssistantSessionRecord& record : sessions.get())
        if (doomed.count(record.id))
            removed.push_back(record);
    if (removed.empty())
        return removed;
    changeSessions([&](auto& list) {
        std::erase_if(list, [&](const AssistantSessionRecord& r) { return doomed.count(r.id); });
    });
    for (const Uuid& id : doomed)
        if (liveIDs_.erase(id))
            removeLiveFile(id);
    refreshLabelUsage();
    ++archiveGeneration_;
    writeArchiveNow();
    undoableDeletion.set(PendingDeletion{removed});

    // The window closes kUndoWindow later on a clock that counts sleep. The timer holds the store
    // weakly and settles only the window it was started for.
    Scheduler& timers = environment_.continuousTimers ? *environment_.continuousTimers : mainQueue_;
    const std::uint64_t window = ++undoWindow_;
    undoExpiry_ = timers.after(kUndoWindow, [this, window, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.lock() && window == undoWindow_)
            settlePendingDeletion();
    });
    return removed;
}

void AssistantSessionStore::closeUndoWindow() {
    ++undoWindow_;
    undoExpiry_.reset();
    undoableDeletion.set(std::nullopt);
}

void AssistantSessionStore::settlePendingDeletion() {
    if (!undoableDeletion.get())
        return;
    closeUndoWindow();
    pruneOrphans();
}

void AssistantSessionStore::undoDeletion() {
    if (!undoableDeletion.get())
        return;
    std::vector<AssistantSessionRecord> pending = undoableDeletion.get()->records;
    closeUndoWindow();
    // A session saved again under the same id during the window keeps its newer copy.
    std::erase_if(pending, [&](const AssistantSessionRecord& r) { return find(r.id) != nullptr; });
    // Restored sessions are archived, not live: their live files were deleted with them.
    changeSessions([&](auto& list) {
        list.insert(list.end(), std::make_move_iterator(pending.begin()),
                    std::make_move_iterator(pending.end()));
        std::stable_sort(list.begin(), list.end(),
                         [](const auto& a, const auto& b) { return a.startedAt > b.startedAt; });
    });
    refreshLabelUsage();
    ++archiveGeneration_;
    writeArchiveNow();
}

void AssistantSessionStore::deleteAll(const std::set<Uuid>& keeping) {
    closeUndoWindow();  // the pending records are dropped for good
    changeSessions([&](auto& list) {
        std::erase_if(list, [&](const AssistantSessionRecord& r) { return !keeping.count(r.id); });
    });
    std::erase_if(liveIDs_, [&](const Uuid& id) {
        if (keeping.count(id))
            return false;
        removeLiveFile(id);
        return true;
    });
    refreshLabelUsage();
    ++archiveGeneration_;
    writeArchiveNow();
    pruneOrphans();
}

}  // namespace korvane
