#pragma once

// When a saved session expires under the user's retention: its last use (the latest of its start,
// its end and each answer's date and edit date; lines do not count) lies further back than the
// retention's fixed number of seconds. Pure functions, any thread.

#include <optional>
#include <set>
#include <vector>

#include "assistant/sessions/assistant_session_record.h"
#include "settings/assistant/assistant_session_retention.h"

namespace korvane {

// 30, 90 or 365 days of 86,400 seconds; none for `forever`.
std::optional<Duration> assistantSessionMaxAge(AssistantSessionRetention retention);

WallTime lastUse(const AssistantSessionRecord& record);

// The ids, in list order, of the records last used before `now` less `maxAge` (a last use exactly
// at that moment has not expired) and not among `keeping`; none without a maximum age.
std::vector<Uuid> expiredAssistantSessionIDs(const std::vector<AssistantSessionRecord>& records,
                                             WallTime now, std::optional<Duration> maxAge,
                                             const std::set<Uuid>& keeping);

}  // namespace korvane
