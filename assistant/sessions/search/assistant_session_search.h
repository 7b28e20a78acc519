#pragma once

// AssistantSessionSearch: finds the saved sessions whose texts hold a term (title, summary,
// template or scenario, labels, lines, answers with their questions and origins), by a plain scan
// of every session. The last non-empty search is kept until the term (compared composed, so "é"
// and "e" + U+0301 are one search) or the list's revision changes, so that asking again for the
// same term does not scan the sessions. AssistantSessionStore owns one; main thread.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "assistant/sessions/assistant_session_record.h"
#include "core/uuid.h"

namespace korvane {

class AssistantSessionSearch {
public:
    // The ids of the sessions that match `term`, every id for an empty one; `revision` counts the
    // changes of `sessions`.
    std::set<Uuid> matchingIDs(const std::vector<AssistantSessionRecord>& sessions,
                               std::uint64_t revision, std::string_view term);
    // Sessions visited by scans so far.
    std::size_t searchedRecords() const { return searchedRecords_; }

private:
    // The last non-empty search: its term (composed), the revision it saw and the ids it found.
    struct Cache {
        std::string term;
        std::uint64_t revision = 0;
        std::set<Uuid> hits;
    };
    std::optional<Cache> cache_;
    std::size_t searchedRecords_ = 0;
};

}  // namespace korvane
