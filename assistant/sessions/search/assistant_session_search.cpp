// Searching the saved sessions: a plain scan of every session's texts, with the last non-empty
// search kept until the term or the list changes.

#include "assistant/sessions/search/assistant_session_search.h"

#include <algorithm>

#include "assistant/sessions/assistant_session_record.h"
#include "assistant/sessions/assistant_session_store.h"
#include "assistant/sessions/search/assistant_search_match.h"
#include "core/text/text_normalize.h"
#include "settings/assistant/assistant_scenario.h"

namespace korvane {
namespace {

bool foundIn(const std::optional<std::string>& text, const SearchPattern& pattern) {
    return text && pattern.find(*text);
}

bool foundInAny(const std::optional<std::vector<std::string>>& texts,
                const SearchPattern& pattern) {
    return texts && std::any_of(texts->begin(), texts->end(), [&](const std::string& text) {
               return pattern.find(text).has_value();
           });
}

// The session test with the term folded once, for scanning many sessions.
bool matchesPattern(const AssistantSessionRecord& record, const SearchPattern& pattern) {
    if (pattern.find(record.displayTitle().first) || foundIn(record.summary, pattern))
        return true;
    if (pattern.find(record.templateName ? *record.templateName
                                         : assistantScenarioTitle(record.scenario)))
        return true;
    if (foundInAny(record.labels, pattern))
        return true;
    for (const AssistantSessionLine& line : record.lines)
        if (pattern.find(line.text))
            return true;
    for (const AssistantSessionAnswer& answer : record.answers)
        if (pattern.find(answer.text) || foundIn(answer.question, pattern) ||
            foundIn(answer.origin, pattern))
            return true;
    // The calendar meeting's title counts only where it is the display title.
    return false;
}

}  // namespace

bool AssistantSessionRecord::matches(std::string_view term) const {
    return term.empty() || matchesPattern(*this, searchPattern(term));
}

bool AssistantSessionRecord::headerMatches(std::string_view term) const {
    if (term.empty())
        return false;
    const SearchPattern pattern = searchPattern(term);
    return pattern.find(displayTitle().first) || foundIn(summary, pattern) ||
           foundInAny(labels, pattern) || (calendarEvent && pattern.find(calendarEvent->title));
}

std::set<Uuid> AssistantSessionSearch::matchingIDs(
    const std::vector<AssistantSessionRecord>& sessions, std::uint64_t revision,
    std::string_view term) {
    if (term.empty()) {
        std::set<Uuid> ids;
        for (const AssistantSessionRecord& record : sessions)
            ids.insert(record.id);
        return ids;
    }
    // Terms that differ only in composition ("é" or "e" + U+0301) are the same search.
    std::string composed = normalizeText(term, NormalizationForm::Nfc);
    if (cache_ && cache_->revision == revision && cache_->term == composed)
        return cache_->hits;

    const SearchPattern pattern = searchPattern(term);
    std::set<Uuid> hits;
    for (const AssistantSessionRecord& record : sessions) {
        ++searchedRecords_;
        if (matchesPattern(record, pattern))
            hits.insert(record.id);
    }
    cache_ = Cache{std::move(composed), revision, hits};
    return hits;
}

std::set<Uuid> AssistantSessionStore::matchingSessionIDs(std::string_view term) {
    return search_.matchingIDs(sessions.get(), revision_, term);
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
