#include "assistant/assistant_session_store.h"

#include "platform/paths.h"
#include "platform/platform_ports.h"

namespace korvane {

AssistantSessionStore& AssistantSessionStore::shared() {
    const auto& ports = platform::platformPorts();
    static auto* store =
        new AssistantSessionStore(ports.paths.dataHome() / "Korvane", ports.mainQueue);
    return *store;
}

AssistantSessionStore::AssistantSessionStore(std::filesystem::path folder, Scheduler& mainQueue)
    : folder_(std::move(folder)),
      mainQueue_(mainQueue),
      retention_(mainQueue, kRetentionInterval, [this] { applyRetention(); }) {}

void AssistantSessionStore::startRetention() {
    retention_.start();
}

void AssistantSessionStore::applyRetention() {
    ++retentionPasses_;
}

std::optional<AssistantSessionRecord> AssistantSessionStore::session(Uuid id) const {
    for (const AssistantSessionRecord& record : sessions.get())
        if (record.id == id) return record;
    return std::nullopt;
}

void AssistantSessionStore::setCalendarEvent(std::optional<CalendarEventSnapshot> event,
                                             Uuid sessionID) {
    std::vector<AssistantSessionRecord> updated = sessions.get();
    for (AssistantSessionRecord& record : updated) {
        if (record.id != sessionID) continue;
        if (record.calendarEvent == event) return;
        record.calendarEvent = std::move(event);
        sessions.set(std::move(updated));
        scheduleArchiveWrite();
        return;
    }
}

void AssistantSessionStore::scheduleArchiveWrite() {
    // Changes made in one turn of the main queue share one write.
    if (archiveWritePending_) return;
    archiveWritePending_ = true;
    pendingArchiveWrite_ = mainQueue_.after(Duration::zero(), [this] {
        archiveWritePending_ = false;
        writeArchive();
    });
}

void AssistantSessionStore::writeArchive() {
    ++archiveWrites_;
}

bool AssistantSessionStore::flushOnQuit() {
    return true;
}

}  // namespace korvane
