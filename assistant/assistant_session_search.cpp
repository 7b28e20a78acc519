// Searching the saved sessions: a plain scan of every session's texts, with the store keeping the
// last non-empty search until the term or the list changes.

#include <algorithm>

#include "assistant/assistant_search_match.h"
#include "assistant/assistant_session_record.h"
#include "assistant/assistant_session_store.h"
#include "core/text_normalize.h"
#include "settings/assistant_scenario.h"

namespace korvane {
namespace {

bool foundInAny(const std::optional<std::vector<std::string>>& texts, std::string_view term) {
    return texts && std::any_of(texts->begin(), texts->end(), [&](const std::string& text) {
               return isSearchTermFound(text, term);
           });
}

bool foundIn(const std::optional<std::string>& text, std::string_view term) {
    return text && isSearchTermFound(*text, term);
}

}  // namespace

bool AssistantSessionRecord::matches(std::string_view term) const {
    if (term.empty())
        return true;
    if (isSearchTermFound(displayTitle().first, term) || foundIn(summary, term))
        return true;
    if (templateName ? isSearchTermFound(*templateName, term)
                     : isSearchTermFound(assistantScenarioTitle(scenario), term))
        return true;
    if (foundInAny(labels, term))
        return true;
    for (const AssistantSessionLine& line : lines)
        if (isSearchTermFound(line.text, term))
            return true;
    for (const AssistantSessionAnswer& answer : answers)
        if (isSearchTermFound(answer.text, term) || foundIn(answer.question, term) ||
            foundIn(answer.origin, term))
            return true;
    // The calendar meeting's title counts only where it is the display title.
    return false;
}

bool AssistantSessionRecord::headerMatches(std::string_view term) const {
    if (term.empty())
        return false;
    return isSearchTermFound(displayTitle().first, term) || foundIn(summary, term) ||
           foundInAny(labels, term) ||
           (calendarEvent && isSearchTermFound(calendarEvent->title, term));
}

std::set<Uuid> AssistantSessionStore::matchingSessionIDs(std::string_view term) {
    const auto& all = sessions.get();
    if (term.empty()) {
        std::set<Uuid> ids;
        for (const AssistantSessionRecord& record : all)
            ids.insert(record.id);
        return ids;
    }
    // Terms that differ only in composition ("é" or "e" + U+0301) are the same search.
    std::string composed = normalizeText(term, NormalizationForm::Nfc);
    if (searchCache_ && searchCache_->revision == revision_ && searchCache_->term == composed)
        return searchCache_->hits;

    std::set<Uuid> hits;
    for (const AssistantSessionRecord& record : all) {
        ++searchedRecords_;
        if (record.matches(term))
            hits.insert(record.id);
    }
    searchCache_ = SearchCache{std::move(composed), revision_, hits};
    return hits;
}

std::vector<AssistantSessionRecord> AssistantSessionStore::sessionsMatching(std::string_view term) {
    if (term.empty())
        return sessions.get();
    const std::set<Uuid> hits = matchingSessionIDs(term);
    std::vector<AssistantSessionRecord> matching;
    for (const AssistantSessionRecord& record : sessions.get())
        if (hits.count(record.id))
            matching.push_back(record);
    return matching;
}

}  // namespace korvane
