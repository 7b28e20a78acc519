#include "assistant/history/session_retention_choice.h"

#include <utility>

#include "assistant/sessions/assistant_session_store.h"
#include "settings/app_settings.h"

namespace korvane {
namespace {

// Shorter limits come first in the enumeration; forever is last.
bool keepsLessThan(AssistantSessionRetention candidate, AssistantSessionRetention current) {
    return static_cast<int>(candidate) < static_cast<int>(current);
}

}  // namespace

SessionRetentionChoice::SessionRetentionChoice(AppSettings& settings,
                                               const AssistantSessionStore& store,
                                               std::function<std::set<Uuid>()> sessionIDsInUse,
                                               const Clock& clock)
    : settings_(settings),
      store_(store),
      sessionIDsInUse_(std::move(sessionIDsInUse)),
      clock_(clock) {}

AssistantSessionRetention SessionRetentionChoice::current() const {
    return settings_.assistantSessionRetention.get();
}

bool SessionRetentionChoice::wouldDelete(AssistantSessionRetention retention) const {
    if (!store_.trusted())
        return keepsLessThan(retention, current());
    const std::set<Uuid> inUse = sessionIDsInUse_ ? sessionIDsInUse_() : std::set<Uuid>{};
    return !store_.sessionsExpiring(retention, clock_.now(), inUse).empty();
}

void SessionRetentionChoice::choose(AssistantSessionRetention retention) {
    if (wouldDelete(retention)) {
        pending_ = retention;
        return;
    }
    pending_.reset();
    settings_.assistantSessionRetention.set(retention);
}

void SessionRetentionChoice::applyPending() {
    if (const std::optional<AssistantSessionRetention> chosen = std::exchange(pending_, {}))
        settings_.assistantSessionRetention.set(*chosen);
}

}  // namespace korvane
