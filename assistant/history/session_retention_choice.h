#pragma once

// SessionRetentionChoice: what the "Keep Sessions For" picker does with a pick. A choice that
// would delete saved sessions at once (other than those the assistant holds open or records)
// waits as `pending` for "Delete older sessions now?"; any other is written to the setting at
// once, and the store's retention run that follows the write does the deleting. A store that
// could not read its archive cannot tell what would expire: then every limit shorter than the
// current one asks too, so nothing goes unasked once the archive is readable again.
// Main thread, like the settings and the store it reads.

#include <functional>
#include <optional>
#include <set>

#include "core/time/clock.h"
#include "core/uuid.h"
#include "settings/assistant/assistant_session_retention.h"

namespace korvane {

class AppSettings;
class AssistantSessionStore;

class SessionRetentionChoice {
public:
    // `settings`, `store` and `clock` outlive the choice; `sessionIDsInUse` gives the sessions
    // the assistant holds open or records now.
    SessionRetentionChoice(AppSettings& settings, const AssistantSessionStore& store,
                           std::function<std::set<Uuid>()> sessionIDsInUse, const Clock& clock);

    // The value the picker shows: the stored one, also while a choice waits.
    AssistantSessionRetention current() const;
    // The user picked `retention`.
    void choose(AssistantSessionRetention retention);
    // The choice waiting for the confirmation; set exactly while the dialog shows.
    const std::optional<AssistantSessionRetention>& pending() const { return pending_; }
    // "Delete Sessions": stores the waiting choice; then the dialog closes.
    void applyPending();
    // The dialog closed any other way: nothing changes.
    void dismiss() { pending_.reset(); }

private:
    bool wouldDelete(AssistantSessionRetention retention) const;

    AppSettings& settings_;
    const AssistantSessionStore& store_;
    std::function<std::set<Uuid>()> sessionIDsInUse_;
    const Clock& clock_;
    std::optional<AssistantSessionRetention> pending_;
};

}  // namespace korvane
