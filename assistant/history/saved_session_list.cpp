#include "assistant/history/saved_session_list.h"

#include <algorithm>

#include "assistant/sessions/assistant_session_store.h"
#include "core/localized.h"

namespace korvane::saved_session_list {
namespace {

bool isTrimmedSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::set<Uuid> recording(const DeletionHooks& hooks) {
    return hooks.recordingSessionIDs ? hooks.recordingSessionIDs() : std::set<Uuid>{};
}

}  // namespace

std::size_t pageCount(std::size_t matches, std::size_t pageSize) {
    const std::size_t size = std::max<std::size_t>(pageSize, 1);
    return std::max<std::size_t>((matches + size - 1) / size, 1);
}

PageRange pageRange(std::size_t requestedPage, std::size_t matches, std::size_t pageSize) {
    const std::size_t size = std::max<std::size_t>(pageSize, 1);
    PageRange range;
    range.page = std::min(requestedPage, pageCount(matches, size) - 1);
    range.start = std::min(range.page * size, matches);
    range.end = std::min(matches, range.start + size);
    return range;
}

std::string trimmedQuery(std::string_view query) {
    // Unicode white space beyond ASCII (a no-break space) is left to the search, which folds it.
    while (!query.empty() && isTrimmedSpace(query.front()))
        query.remove_prefix(1);
    while (!query.empty() && isTrimmedSpace(query.back()))
        query.remove_suffix(1);
    return std::string(query);
}

const char* footnote(AssistantSessionRetention retention) {
    if (retention == AssistantSessionRetention::forever)
        return localizable("AssistantSessionListSection",
                           "Sessions are kept until you delete them. A session runs from one "
                           "Clean to the next in the assistant panel.");
    return localizable("AssistantSessionListSection",
                       "Sessions are kept for as long as chosen above. A session runs from one "
                       "Clean to the next in the assistant panel.");
}

bool deleteSession(AssistantSessionStore& store, Uuid id, const DeletionHooks& hooks) {
    if (recording(hooks).count(id))
        return false;
    if (hooks.sessionDeleted)
        hooks.sessionDeleted(id);
    store.deleteSession(id);
    return true;
}

std::size_t deleteAll(AssistantSessionStore& store, const DeletionHooks& hooks) {
    const std::set<Uuid> spared = recording(hooks);
    for (const AssistantSessionRecord& record : store.sessions.get())
        if (!spared.count(record.id) && hooks.sessionDeleted)
            hooks.sessionDeleted(record.id);
    store.deleteAll(spared);
    std::size_t kept = 0;
    for (const AssistantSessionRecord& record : store.sessions.get())
        kept += spared.count(record.id);
    return kept;
}

}  // namespace korvane::saved_session_list
