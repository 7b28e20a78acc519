// AssistantSessionStore: edits of saved sessions in place, and their labels.

#include <algorithm>

#include "assistant/sessions/assistant_session_store.h"
#include "core/text/unicode_text.h"
#include "settings/app_settings_assistant.h"
#include "settings/assistant/assistant_label.h"

namespace korvane {
namespace {

bool carries(const AssistantSessionRecord& record, const std::string& key) {
    return record.labels && hasAssistantLabelKey(*record.labels, key);
}

// The stored form of a label list: normalized, at most three, none when empty.
std::optional<std::vector<std::string>> storedLabels(const std::vector<std::string>& labels) {
    std::vector<std::string> normalized = normalizedAssistantLabels(labels);
    if (normalized.empty())
        return std::nullopt;
    return normalized;
}

}  // namespace

void AssistantSessionStore::setSuggestedCalendarEvent(std::optional<CalendarEventSnapshot> event,
                                                      Uuid id) {
    const AssistantSessionRecord* record = find(id);
    if (!record || record->calendarEvent)
        return;
    changeSessions([&](auto&) { find(id)->suggestedCalendarEvent = std::move(event); });
    persist(id);
}

void AssistantSessionStore::acceptSuggestedCalendarEvent(Uuid id) {
    const AssistantSessionRecord* record = find(id);
    if (!record || !record->suggestedCalendarEvent)
        return;
    changeSessions([&](auto&) {
        AssistantSessionRecord& session = *find(id);
        CalendarEventSnapshot event = *std::exchange(session.suggestedCalendarEvent, std::nullopt);
        event.binding = CalendarBinding::manual;
        session.calendarEvent = std::move(event);
    });
    persist(id);
}

void AssistantSessionStore::dismissSuggestedCalendarEvent(Uuid id) {
    if (!find(id))
        return;
    changeSessions([&](auto&) { find(id)->suggestedCalendarEvent.reset(); });
    persist(id);
}

void AssistantSessionStore::setMeetingSetup(std::optional<AssistantMeetingSetup> setup, Uuid id) {
    const AssistantSessionRecord* record = find(id);
    if (!record || record->meetingSetup == setup)
        return;
    changeSessions([&](auto&) { find(id)->meetingSetup = std::move(setup); });
    persist(id);
}

void AssistantSessionStore::setGeneratedTitle(std::string title, std::string summary,
                                              std::optional<std::string> suggestedLabel, Uuid id) {
    if (!find(id))
        return;
    changeSessions([&](auto&) { find(id)->generatedTitle = std::move(title); });
    changeSessions([&](auto&) { find(id)->summary = std::move(summary); });
    const AssistantSessionRecord& record = *find(id);
    if (suggestedLabel && (!record.labels || record.labels->empty()))
        changeSessions([&](auto&) { find(id)->suggestedLabel = std::move(suggestedLabel); });
    persist(id);
}

void AssistantSessionStore::rename(Uuid id, std::string_view title) {
    if (!find(id))
        return;
    std::string trimmed = trimmedWhitespace(title);
    changeSessions([&](auto&) {
        find(id)->title = trimmed.empty() ? std::nullopt : std::optional(std::move(trimmed));
    });
    persist(id);
}

void AssistantSessionStore::acceptSuggestedLabel(Uuid id) {
    const AssistantSessionRecord* record = find(id);
    if (!record || !record->suggestedLabel)
        return;
    const std::string label = *record->suggestedLabel;
    const bool carried = carries(*record, assistantLabelKey(label));
    changeSessions([&](auto&) { find(id)->suggestedLabel.reset(); });
    // Accepting adds the label as the toggle adds one (not past the cap), but never takes one
    // off: a session given the label by hand since the proposal, in any letter case, keeps it.
    if (!carried)
        toggleLabel(label, id);
}

void AssistantSessionStore::dismissSuggestedLabel(Uuid id) {
    if (!find(id))
        return;
    changeSessions([&](auto&) { find(id)->suggestedLabel.reset(); });
    persist(id);
}

std::vector<AssistantLabelUsage> AssistantSessionStore::labels(AssistantMode mode) const {
    const auto found = labelsByMode.get().find(mode);
    return found == labelsByMode.get().end() ? std::vector<AssistantLabelUsage>{} : found->second;
}

void AssistantSessionStore::setLabels(const std::vector<std::string>& labels, Uuid id) {
    if (!find(id))
        return;
    changeSessions([&](auto&) { find(id)->labels = storedLabels(labels); });
    refreshLabelUsage();
    persist(id);
}

void AssistantSessionStore::toggleLabel(std::string_view label, Uuid id) {
    const AssistantSessionRecord* record = find(id);
    if (!record)
        return;
    if (auto labels =
            toggledAssistantLabels(record->labels.value_or(std::vector<std::string>{}), label))
        setLabels(*labels, id);
}

std::size_t AssistantSessionStore::addLabel(std::string_view label, const std::vector<Uuid>& ids) {
    const std::string normalized = normalizedAssistantLabel(label);
    if (normalized.empty())
        return 0;
    const std::string key = assistantLabelKey(normalized);
    std::size_t capped = 0;
    std::vector<Uuid> changed;
    std::vector<std::pair<Uuid, std::optional<std::vector<std::string>>>> updates;
    for (const Uuid& id : ids) {
        const AssistantSessionRecord* record = find(id);
        if (!record || carries(*record, key))
            continue;
        std::vector<std::string> labels = record->labels.value_or(std::vector<std::string>{});
        if (labels.size() >= kAssistantLabelCap) {
            ++capped;
            continue;
        }
        labels.push_back(normalized);
        updates.emplace_back(id, storedLabels(labels));
        changed.push_back(id);
    }
    if (changed.empty())
        return capped;
    changeSessions([&](auto&) {
        for (auto& [id, labels] : updates) {
            AssistantSessionRecord& record = *find(id);
            record.labels = std::move(labels);
            record.suggestedLabel.reset();
        }
    });
    refreshLabelUsage();
    persist(changed);
    return capped;
}

void AssistantSessionStore::removeLabel(std::string_view label, const std::vector<Uuid>& ids) {
    const std::string key = assistantLabelKey(label);
    std::vector<Uuid> changed;
    for (const Uuid& id : ids) {
        const AssistantSessionRecord* record = find(id);
        if (!record || !carries(*record, key))
            continue;
        if (std::find(changed.begin(), changed.end(), id) == changed.end())
            changed.push_back(id);
    }
    if (changed.empty())
        return;
    changeSessions([&](auto&) {
        for (const Uuid& id : changed) {
            AssistantSessionRecord& record = *find(id);
            std::vector<std::string> kept;
            for (const std::string& entry : *record.labels)
                if (assistantLabelKey(entry) != key)
                    kept.push_back(entry);
            record.labels = storedLabels(kept);
        }
    });
    refreshLabelUsage();
    persist(changed);
}

std::optional<std::string> AssistantSessionStore::renameLabel(std::string_view from,
                                                              std::string_view to,
                                                              AssistantMode mode) {
    const std::string name = normalizedAssistantLabel(to);
    if (name.empty())
        return std::nullopt;
    const std::string key = assistantLabelKey(from);
    std::vector<Uuid> changed;
    for (const AssistantSessionRecord& record : sessions.get())
        if (record.effectiveMode() == mode && carries(record, key))
            changed.push_back(record.id);
    if (changed.empty())
        return std::nullopt;
    changeSessions([&](auto& list) {
        for (AssistantSessionRecord& record : list) {
            if (record.effectiveMode() != mode || !carries(record, key))
                continue;
            std::vector<std::string> labels = *record.labels;
            for (std::string& entry : labels)
                if (assistantLabelKey(entry) == key)
                    entry = name;
            record.labels = storedLabels(labels);  // a name already there merges into one entry
        }
    });
    if (environment_.settings)
        moveLabelColor(*environment_.settings, from, name, mode);
    refreshLabelUsage();
    persist(changed);
    return name;
}

void AssistantSessionStore::deleteLabel(std::string_view label, AssistantMode mode) {
    const std::string key = assistantLabelKey(label);
    std::vector<Uuid> changed;
    for (const AssistantSessionRecord& record : sessions.get())
        if (record.effectiveMode() == mode && carries(record, key))
            changed.push_back(record.id);
    if (changed.empty())
        return;
    changeSessions([&](auto& list) {
        for (AssistantSessionRecord& record : list) {
            if (record.effectiveMode() != mode || !carries(record, key))
                continue;
            std::vector<std::string> kept;
            for (const std::string& entry : *record.labels)
                if (assistantLabelKey(entry) != key)
                    kept.push_back(entry);
            record.labels = storedLabels(kept);
        }
    });
    if (environment_.settings)
        moveLabelColor(*environment_.settings, label, std::nullopt, mode);
    refreshLabelUsage();
    persist(changed);
}

std::vector<AssistantSessionRecord> AssistantSessionStore::sessionsIn(
    AssistantMode mode, const AssistantLabelFilter& filter) const {
    const std::string key =
        filter.kind == AssistantLabelFilter::Kind::named ? assistantLabelKey(filter.label) : "";
    std::vector<AssistantSessionRecord> found;
    for (const AssistantSessionRecord& record : sessions.get()) {
        if (record.effectiveMode() != mode)
            continue;
        switch (filter.kind) {
            case AssistantLabelFilter::Kind::all:
                break;
            case AssistantLabelFilter::Kind::unlabeled:
                if (record.labels && !record.labels->empty())
                    continue;
                break;
            case AssistantLabelFilter::Kind::named:
                if (!carries(record, key))
                    continue;
                break;
        }
        found.push_back(record);
    }
    return found;
}

}  // namespace korvane
