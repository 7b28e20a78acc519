#include "assistant/labels/assistant_label_picker.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/sessions/assistant_session_store.h"
#include "core/format/plural_text.h"
#include "core/localized.h"
#include "core/text/text_search.h"
#include "settings/app_settings_assistant.h"
#include "settings/assistant/assistant_label.h"
#include "settings/assistant/assistant_label_colors.h"

namespace korvane {
namespace {

using Kind = AssistantLabelTarget::Kind;
using RowState = AssistantLabelPicker::RowState;

constexpr double kRowHeight = 28;
constexpr double kRowSpacing = 2;
constexpr double kListPadding = 12;
constexpr double kMostListHeight = 190;

// The query without spaces and tabs at either end.
std::string_view trimmedQuery(std::string_view query) {
    const auto first = query.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return query.substr(first, query.find_last_not_of(" \t") - first + 1);
}

// The keys of a label list, each once.
std::set<std::string> keysOf(const std::optional<std::vector<std::string>>& labels) {
    std::set<std::string> keys;
    if (labels)
        for (const std::string& label : *labels)
            if (std::string key = assistantLabelKey(label); !key.empty())
                keys.insert(std::move(key));
    return keys;
}

}  // namespace

// What one drawing of the picker reads, gathered once: the target's saved records and the labels
// it carries, by key.
struct AssistantLabelPickerTargetState {
    AssistantMode mode = AssistantMode::liveAnswers;
    std::optional<AssistantSessionRecord> session;  // the `session` target's record
    std::vector<std::string> currentLabels;
    std::size_t recordCount = 0;  // the `sessions` target's records
    // key -> records (or 1 for one target) carrying it
    std::map<std::string, std::size_t> carrying;

    RowState state(const std::string& key, Kind kind) const {
        const auto found = key.empty() ? carrying.end() : carrying.find(key);
        const std::size_t count = found == carrying.end() ? 0 : found->second;
        if (count == 0)
            return RowState::off;
        if (kind == Kind::sessions && count < recordCount)
            return RowState::mixed;
        return RowState::on;
    }
};

namespace {

AssistantLabelPickerTargetState readTarget(const AssistantLabelTarget& target,
                                           const AssistantLabelPicker::Conversation& coordinator,
                                           const AssistantSessionStore& store) {
    AssistantLabelPickerTargetState state;
    state.mode = coordinator.mode.get();
    switch (target.kind) {
        case Kind::liveConversation:
            state.currentLabels = coordinator.sessionLabels.get();
            for (const std::string& key : keysOf(state.currentLabels))
                state.carrying[key] = 1;
            break;
        case Kind::session:
            if ((state.session = store.session(target.ids.front()))) {
                state.mode = state.session->effectiveMode();
                state.currentLabels = state.session->labels.value_or(std::vector<std::string>{});
                for (const std::string& key : keysOf(state.session->labels))
                    state.carrying[key] = 1;
            }
            break;
        case Kind::sessions: {
            // One walk over the saved sessions, whatever the number of ids.
            std::unordered_map<Uuid, const AssistantSessionRecord*> records;
            for (const Uuid& id : target.ids)
                records.emplace(id, nullptr);
            for (const AssistantSessionRecord& record : store.sessions.get())
                if (auto found = records.find(record.id); found != records.end())
                    found->second = &record;
            bool modeFound = false;
            for (const Uuid& id : target.ids) {
                const AssistantSessionRecord* record = records.at(id);
                if (!record)
                    continue;
                if (!std::exchange(modeFound, true))
                    state.mode = record->effectiveMode();
                ++state.recordCount;
                for (const std::string& key : keysOf(record->labels))
                    ++state.carrying[key];
            }
            break;
        }
    }
    return state;
}

std::string subtitleOf(const AssistantLabelTarget& target,
                       const AssistantLabelPickerTargetState& state,
                       const AssistantLabelPicker::Conversation& coordinator,
                       const AssistantSessionStore& store) {
    const std::string newSession = localized("AssistantLabelPicker", "New Session");
    switch (target.kind) {
        case Kind::session:
            return state.session ? state.session->displayTitle().first : newSession;
        case Kind::sessions:
            return fmt::format(fmt::runtime(localized("AssistantLabelPicker", "Selected: {}")),
                               target.ids.size());
        case Kind::liveConversation:
            break;
    }
    const std::optional<Uuid> id = coordinator.activeSessionID.get();
    const std::optional<AssistantSessionRecord> record = id ? store.session(*id) : std::nullopt;
    return record ? record->displayTitle().first : newSession;
}

}  // namespace

AssistantLabelPicker::Conversation AssistantLabelPicker::Conversation::of(
    AssistantCoordinator& coordinator) {
    return {coordinator.mode, coordinator.activeSessionID, coordinator.sessionLabels,
            [&coordinator](std::string_view label) { coordinator.toggleSessionLabel(label); },
            [&coordinator] { coordinator.reloadSessionLabels(); }};
}

AssistantLabelPicker::AssistantLabelPicker(Conversation conversation, AssistantSessionStore& store,
                                           AppSettings& settings, AssistantLabelTarget target)
    : coordinator_(std::move(conversation)),
      store_(store),
      settings_(settings),
      target_(std::move(target)) {
    if (target_.kind == Kind::session && target_.ids.size() != 1)
        target_.ids.resize(1);
}

AssistantMode AssistantLabelPicker::mode() const {
    return readTarget(target_, coordinator_, store_).mode;
}

AssistantLabelPicker::View AssistantLabelPicker::view() const {
    const AssistantLabelPickerTargetState state = readTarget(target_, coordinator_, store_);
    const std::vector<AssistantLabelUsage> vocabulary = store_.labels(state.mode);
    const std::string normalizedQuery = normalizedAssistantLabel(query);
    const std::string queryKey = assistantLabelKey(normalizedQuery);
    const std::string_view trimmed = trimmedQuery(query);

    View view;
    view.mode = state.mode;
    view.title = target_.kind == Kind::sessions
                     ? localized("AssistantLabelPicker", "Label these sessions")
                     : localized("AssistantLabelPicker", "Label This Session");
    view.subtitle = subtitleOf(target_, state, coordinator_, store_);
    view.placeholder = vocabulary.empty() ? seriesPlaceholder(state.mode)
                                          : localized("AssistantLabelPicker", "Filter or create…");
    view.atCap = target_.kind != Kind::sessions && state.currentLabels.size() >= kAssistantLabelCap;
    view.isFiltering = !trimmed.empty();

    bool exists = false;
    for (const AssistantLabelUsage& usage : vocabulary) {
        std::string key = assistantLabelKey(usage.name);
        exists = exists || (!key.empty() && key == queryKey);
        if (view.isFiltering &&
            !containsText(usage.name, trimmed, SearchOptions{.caseInsensitive = true}))
            continue;
        Row row;
        row.name = usage.name;
        row.count = usage.count;
        row.state = state.state(key, target_.kind);
        row.enabled = target_.kind == Kind::sessions || row.state != RowState::off || !view.atCap;
        row.help = helpText(target_.kind, row.state);
        row.colorIndex =
            assistantLabelPaletteIndex(labelColorIndex(settings_, usage.name, state.mode));
        row.key = std::move(key);
        view.rows.push_back(std::move(row));
    }
    view.canCreate = !normalizedQuery.empty() && !exists;
    view.createText = fmt::format(fmt::runtime(localized("AssistantLabelPicker", "Create “{}”")),
                                  normalizedQuery);
    view.swatchSelection = pendingColor ? assistantLabelPaletteIndex(*pendingColor)
                                        : assistantLabelPaletteIndex(static_cast<std::int64_t>(
                                              fnv1aHash(queryKey) % assistantLabelPalette.size()));

    view.rowCount = static_cast<int>(view.rows.size()) + (view.canCreate ? 1 : 0);
    const double n = view.rowCount;
    view.listHeight = std::min(kRowHeight * n + kRowSpacing * std::max(n - 1, 0.0) + kListPadding,
                               kMostListHeight);
    if (view.rowCount == 0 && !view.isFiltering)
        view.hint = seriesHint(state.mode);
    if (!trimmed.empty() && normalizedQuery.empty())
        view.unusableNote = unusableAssistantLabelNote();
    if (view.atCap) {
        view.limitNote = pluralText(
            localized("AssistantLabelPicker",
                      "A session can belong to {count, plural, one {# series} other {# series}} "
                      "at most."),
            static_cast<std::int64_t>(kAssistantLabelCap));
    } else if (cappedOut >= 1) {
        view.limitNote = messageText(
            localized("AssistantLabelPicker",
                      "Left out: {left, number} — already at {count, plural, one {# series} "
                      "other {# series}}."),
            {{"left", static_cast<std::int64_t>(cappedOut)},
             {"count", static_cast<std::int64_t>(kAssistantLabelCap)}});
    }
    return view;
}

void AssistantLabelPicker::toggle(const std::string& name) {
    switch (target_.kind) {
        case Kind::session:
            store_.toggleLabel(name, target_.ids.front());
            coordinator_.reloadSessionLabels();
            return;
        case Kind::sessions: {
            const AssistantLabelPickerTargetState state = readTarget(target_, coordinator_, store_);
            if (state.state(assistantLabelKey(name), Kind::sessions) == RowState::on) {
                store_.removeLabel(name, target_.ids);
                cappedOut = 0;
            } else {
                cappedOut = static_cast<std::int64_t>(store_.addLabel(name, target_.ids));
            }
            coordinator_.reloadSessionLabels();
            return;
        }
        case Kind::liveConversation:
            coordinator_.toggleSessionLabel(name);
            return;
    }
}

void AssistantLabelPicker::submit() {
    const std::string normalized = normalizedAssistantLabel(query);
    if (normalized.empty())
        return;
    const std::string key = assistantLabelKey(normalized);
    const AssistantMode shownMode = mode();
    std::optional<std::string> existing;
    for (const AssistantLabelUsage& usage : store_.labels(shownMode)) {
        if (assistantLabelKey(usage.name) == key) {
            existing = usage.name;
            break;
        }
    }
    if (!existing && pendingColor)
        setLabelColor(settings_, normalized, shownMode, *pendingColor);
    toggle(existing.value_or(normalized));
    query.clear();
    pendingColor.reset();
}

std::string AssistantLabelPicker::helpText(AssistantLabelTarget::Kind target, RowState state) {
    const bool on = state == RowState::on;
    if (target == Kind::sessions)
        return on ? localized("AssistantLabelPicker", "Take this series off every selected session")
                  : localized("AssistantLabelPicker",
                              "File every selected session under this series");
    return on ? localized("AssistantLabelPicker", "Take this session off this series")
              : localized("AssistantLabelPicker", "File this session under this series");
}

}  // namespace korvane
