// AssistantSessionStore: removing the sessions that retention lets expire.

#include <algorithm>

#include "assistant/sessions/assistant_session_expiry.h"
#include "assistant/sessions/assistant_session_store.h"
#include "core/logger.h"
#include "settings/app_settings.h"

namespace korvane {
namespace {

const Logger& assistantSessionStoreRetentionLogger() {
    static const Logger logger("app.korvane", "AssistantSessions");
    return logger;
}

}  // namespace

std::set<Uuid> AssistantSessionStore::sessionIDsInUse() const {
    return environment_.sessionIDsInUse ? environment_.sessionIDsInUse() : std::set<Uuid>{};
}

void AssistantSessionStore::applyRetentionSetting(AssistantSessionRetention retention) {
    if (retention == AssistantSessionRetention::forever)
        return;
    applyRetention(retention, mainQueue_.clock().now(), sessionIDsInUse());
}

void AssistantSessionStore::startRetention() {
    if (retentionTimer_.active())
        return;
    const auto current = [this] {
        return environment_.settings ? environment_.settings->assistantSessionRetention.get()
                                     : AssistantSessionRetention::forever;
    };
    applyRetentionSetting(current());
    if (environment_.settings) {
        retentionSubscription_ = environment_.settings->assistantSessionRetention.subscribe(
            [this](AssistantSessionRetention retention) { applyRetentionSetting(retention); });
    }
    retentionTimer_ = mainQueue_.every(kRetentionInterval, [this, current] {
        mainQueue_.post([this, current, alive = std::weak_ptr<bool>(alive_)] {
            if (alive.lock())
                applyRetentionSetting(current());
        });
    });
}

std::vector<Uuid> AssistantSessionStore::applyRetention(AssistantSessionRetention retention,
                                                        WallTime now,
                                                        const std::set<Uuid>& keeping) {
    if (!trusted_)
        return {};
    std::vector<Uuid> removed =
        expiredAssistantSessionIDs(sessions.get(), now, assistantSessionMaxAge(retention), keeping);
    if (removed.empty())
        return removed;
    const std::set<Uuid> doomed(removed.begin(), removed.end());
    changeSessions([&](auto& list) {
        std::erase_if(list, [&](const AssistantSessionRecord& r) { return doomed.count(r.id); });
    });
    for (const Uuid& id : removed)
        if (liveIDs_.erase(id))
            removeLiveFile(id);
    refreshLabelUsage();
    ++archiveGeneration_;
    // A failed write was logged by the writer; the next successful one drops them from disk.
    if (writeArchiveNow()) {
        pruneOrphans();
        assistantSessionStoreRetentionLogger().info("retention removed {} session(s) older than {}",
                                                    removed.size(), rawValue(retention));
    }
    return removed;
}

std::vector<Uuid> AssistantSessionStore::sessionsExpiring(AssistantSessionRetention retention,
                                                          WallTime now,
                                                          const std::set<Uuid>& keeping) const {
    if (!trusted_)
        return {};
    return expiredAssistantSessionIDs(sessions.get(), now, assistantSessionMaxAge(retention),
                                      keeping);
}

}  // namespace korvane
