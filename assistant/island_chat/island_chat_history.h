#pragma once

// IslandChatHistory: what the chat page's history lists: the saved chats (sessions of the chat
// mode; a session without a mode is none) newest first, narrowed by a search term to the sessions
// the store finds for it, grouped by the calendar day they started on (newest day first), each
// day labelled in the locale's medium date style with "Today" and "Yesterday" in its words.
// Grouping walks the list once and keeps its order. Plain functions; any thread.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "assistant/sessions/assistant_session_record.h"

namespace korvane {

struct IslandChatDay {
    // The start of the day in the time zone it was grouped in.
    WallTime day;
    std::vector<AssistantSessionRecord> chats;
    bool operator==(const IslandChatDay&) const = default;
};

struct IslandChatHistory {
    static std::vector<AssistantSessionRecord> chatSessions(
        const std::vector<AssistantSessionRecord>& sessions);
    // The records, in order, whose id is among `matching`.
    static std::vector<AssistantSessionRecord> matches(
        const std::set<Uuid>& matching, const std::vector<AssistantSessionRecord>& records);
    // `timeZone`: an IANA id; empty: the process's time zone. The records move into the days.
    static std::vector<IslandChatDay> days(std::vector<AssistantSessionRecord> records,
                                           std::string_view timeZone = {});
};

}  // namespace korvane
