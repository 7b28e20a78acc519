#pragma once

// The saved-session list of the History settings pane without Qt: its pages over the search's
// matches, its footnote, and deleting from it. Deleting goes the way the sessions sidebar goes:
// each session is first told to the assistant coordinators (which drop it where they hold it
// open), and a session that is still recording is spared, so a capture never loses the file it
// is writing. Deleting here has no undo. Main thread, like the store.

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "core/uuid.h"
#include "settings/assistant/assistant_session_retention.h"

namespace korvane {

class AssistantSessionStore;

namespace saved_session_list {

// Rows per page in the History pane.
inline constexpr std::size_t kPageSize = 25;

// The number of pages for `matches` rows: the ceiling of matches / pageSize, at least 1.
std::size_t pageCount(std::size_t matches, std::size_t pageSize);

// The rows [start, end) of the page the user asked for, clamped to the last page that exists.
struct PageRange {
    std::size_t page = 0;  // the page shown
    std::size_t start = 0;
    std::size_t end = 0;

    bool operator==(const PageRange&) const = default;
};
PageRange pageRange(std::size_t requestedPage, std::size_t matches, std::size_t pageSize);

// The search text without white space and line breaks at either end.
std::string trimmedQuery(std::string_view query);

// The footnote under the list for the retention, in English.
const char* footnote(AssistantSessionRetention retention);

// What deleting needs of the assistant coordinators.
struct DeletionHooks {
    // The saved sessions being recorded now.
    std::function<std::set<Uuid>()> recordingSessionIDs;
    // Tells the coordinators that a saved session is being deleted.
    std::function<void(Uuid)> sessionDeleted;
};

// Deletes one session for good, unless it is recording; false when it was spared.
bool deleteSession(AssistantSessionStore& store, Uuid id, const DeletionHooks& hooks);

// Deletes every saved session for good except those recording; the number spared.
std::size_t deleteAll(AssistantSessionStore& store, const DeletionHooks& hooks);

}  // namespace saved_session_list
}  // namespace korvane
