#include "assistant/sessions/assistant_session_expiry.h"

#include <algorithm>

namespace korvane {

std::optional<Duration> assistantSessionMaxAge(AssistantSessionRetention retention) {
    constexpr auto kDay = std::chrono::seconds(86'400);
    switch (retention) {
        case AssistantSessionRetention::month:
            return 30 * kDay;
        case AssistantSessionRetention::quarter:
            return 90 * kDay;
        case AssistantSessionRetention::year:
            return 365 * kDay;
        case AssistantSessionRetention::forever:
            return std::nullopt;
    }
    return std::nullopt;
}

WallTime lastUse(const AssistantSessionRecord& record) {
    WallTime latest = std::max(record.startedAt, record.endedAt);
    for (const AssistantSessionAnswer& answer : record.answers) {
        latest = std::max(latest, answer.date);
        if (answer.editedAt)
            latest = std::max(latest, *answer.editedAt);
    }
    return latest;
}

std::vector<Uuid> expiredAssistantSessionIDs(const std::vector<AssistantSessionRecord>& records,
                                             WallTime now, std::optional<Duration> maxAge,
                                             const std::set<Uuid>& keeping) {
    std::vector<Uuid> expired;
    if (!maxAge)
        return expired;
    const WallTime cutOff = now - std::chrono::duration_cast<WallTime::duration>(*maxAge);
    for (const AssistantSessionRecord& record : records)
        if (lastUse(record) < cutOff && !keeping.count(record.id))
            expired.push_back(record.id);
    return expired;
}

}  // namespace korvane
