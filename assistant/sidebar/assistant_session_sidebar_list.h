#pragma once

// AssistantSessionSidebarList: what the sessions sidebar lists, derived from the session store for
// a mode, a label filter and the search text as typed: how many sessions the mode has (filter and
// search aside) and how many of them carry no label, the sessions that pass the filter and the
// trimmed search, newest start first (equal starts keep the store's order), cut into runs of one
// day label, and their ids in display order.
//
// The result is kept until the store's revision, the mode, the filter, the trimmed search or the
// day of `now` changes, so a redraw at the same revision visits no session again; the search
// itself goes through the store's matchingSessionIDs, which keeps its own result per revision.
// Main thread, like the store.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/assistant/assistant_label_filter.h"
#include "core/time/clock.h"
#include "core/uuid.h"
#include "settings/assistant/assistant_mode.h"

namespace korvane {

class AssistantSessionStore;
struct AssistantSessionRecord;

// One day's run of listed sessions. The records are the store's own and live until its next
// change of `sessions`.
struct AssistantSidebarDayGroup {
    std::string label;
    std::vector<const AssistantSessionRecord*> sessions;
};

struct AssistantSidebarListing {
    std::size_t modeSessionCount = 0;
    std::int64_t unlabeledCount = 0;
    // The search text trimmed of white space and line breaks; empty: no search.
    std::string term;
    std::vector<AssistantSidebarDayGroup> dayGroups;
    std::vector<Uuid> visibleIDs;
};

class AssistantSessionSidebarList {
public:
    // The day label of a session's start.
    using DayLabel = std::function<std::string(WallTime)>;

    // None: relativeDayText() in the process's locale, "Today" and "Yesterday" counted from the
    // `now` of each derive().
    explicit AssistantSessionSidebarList(DayLabel dayLabel = {});

    // The listing for these inputs, derived again only when something it depends on changed.
    const AssistantSidebarListing& derive(AssistantSessionStore& store, AssistantMode mode,
                                          const AssistantLabelFilter& filter,
                                          std::string_view typedQuery, WallTime now);

    // Sessions of the store visited by derivations since this list was made.
    std::size_t visitedRecordsForTest() const { return visited_; }

private:
    struct Key {
        const AssistantSessionStore* store = nullptr;
        std::uint64_t revision = 0;
        AssistantMode mode = AssistantMode::liveAnswers;
        AssistantLabelFilter filter;
        std::string term;
        std::int64_t today = 0;
        bool operator==(const Key&) const = default;
    };

    DayLabel dayLabel_;
    std::optional<Key> key_;
    AssistantSidebarListing listing_;
    std::size_t visited_ = 0;
};

}  // namespace korvane
