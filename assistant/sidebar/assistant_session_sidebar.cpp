#include "assistant/sidebar/assistant_session_sidebar.h"

#include <algorithm>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/sessions/assistant_session_store.h"
#include "assistant/sidebar/session_row_content.h"
#include "platform/input/haptic_feedback.h"
#include "settings/assistant/assistant_label.h"

namespace korvane {

AssistantSessionSidebar::AssistantSessionSidebar(AssistantCoordinator& coordinator,
                                                 AssistantSessionStore& store,
                                                 AssistantSessionSidebarHost host,
                                                 std::function<WallTime()> now,
                                                 AssistantSessionSidebarList::DayLabel dayLabel)
    : coordinator_(coordinator),
      store_(store),
      host_(std::move(host)),
      now_(std::move(now)),
      list_(std::move(dayLabel)),
      sessionCount_(store.sessions.get().size()) {
    const auto redraw = [this](const auto&) { changed(); };
    watches_.push_back(store_.sessions.subscribe([this](const auto& sessions) {
        if (sessions.size() != sessionCount_) {
            sessionCount_ = sessions.size();
            pruneSelection();
        }
        changed();
    }));
    watches_.push_back(store_.labelsByMode.subscribe([this](const auto&) {
        fallBackFromGoneLabel();
        changed();
    }));
    watches_.push_back(coordinator_.mode.subscribe([this](AssistantMode) {
        host_.labelFilter.set(AssistantLabelFilter::all());
        changed();
    }));
    watches_.push_back(store_.undoableDeletion.subscribe(redraw));
    watches_.push_back(host_.labelFilter.subscribe(redraw));
    watches_.push_back(host_.selection.subscribe(redraw));
    watches_.push_back(coordinator_.activeSessionID.subscribe(redraw));
    watches_.push_back(coordinator_.capturingSessionIDs.subscribe(redraw));
    watches_.push_back(coordinator_.summarizingSessions.subscribe(redraw));
    watches_.push_back(coordinator_.utterances.subscribe(redraw));
    watches_.push_back(coordinator_.answers.subscribe(redraw));
}

AssistantSessionSidebar::~AssistantSessionSidebar() = default;

void AssistantSessionSidebar::changed() {
    if (onChange)
        onChange();
}

const AssistantSidebarListing& AssistantSessionSidebar::listing() {
    return list_.derive(store_, mode(), host_.labelFilter.get(), query_, now_());
}

AssistantMode AssistantSessionSidebar::mode() const {
    return coordinator_.mode.get();
}

bool AssistantSessionSidebar::canStartNewSession() const {
    return !selecting() &&
           (!coordinator_.utterances.get().empty() || !coordinator_.answers.get().empty() ||
            coordinator_.activeSessionID.get().has_value());
}

std::set<Uuid> AssistantSessionSidebar::recordingIDs() const {
    std::set<Uuid> recording = coordinator_.capturingSessionIDs.get();
    if (host_.recordingSessionIDs)
        recording.merge(host_.recordingSessionIDs());
    return recording;
}

std::optional<Uuid> AssistantSessionSidebar::activeSessionID() const {
    return coordinator_.activeSessionID.get();
}

const std::set<Uuid>& AssistantSessionSidebar::summarizingIDs() const {
    return coordinator_.summarizingSessions.get();
}

std::size_t AssistantSessionSidebar::undoableCount() const {
    const auto& pending = store_.undoableDeletion.get();
    return pending ? pending->records.size() : 0;
}

AssistantSessionSelection::Partition AssistantSessionSidebar::partition() {
    return selection().partitionForDeletion(listing().visibleIDs, recordingIDs());
}

std::vector<Uuid> AssistantSessionSidebar::selectedIDsForLabels() {
    AssistantSessionSelection::Partition split = partition();
    std::vector<Uuid> ids = std::move(split.toDelete);
    ids.insert(ids.end(), split.kept.begin(), split.kept.end());
    return ids;
}

void AssistantSessionSidebar::setSelection(AssistantSessionSelection selection) {
    host_.selection.set(std::move(selection));
}

// ---- Browsing.

void AssistantSessionSidebar::setQuery(std::string query) {
    if (query == query_)
        return;
    query_ = std::move(query);
    changed();
}

void AssistantSessionSidebar::click(Uuid id, Click keys) {
    // Shift is read before Ctrl: a Shift-Ctrl-click extends.
    if (keys.shift) {
        renamingID_.reset();
        if (!selecting()) {
            beginSelecting(id);
            return;
        }
        AssistantSessionSelection selection = this->selection();
        selection.extend(id, listing().visibleIDs);
        setSelection(std::move(selection));
        changed();
        return;
    }
    if (!keys.command && !selecting()) {
        const std::optional<AssistantSessionRecord> record = store_.session(id);
        if (!record)
            return;
        if (coordinator_.handles(record->effectiveMode()) || !host_.openElsewhere)
            coordinator_.openSession(*record);
        else
            host_.openElsewhere(*record);
        return;
    }
    renamingID_.reset();
    if (!selecting()) {
        beginSelecting(id);
        return;
    }
    AssistantSessionSelection selection = this->selection();
    selection.toggle(id);
    const bool nothingTicked = selection.ids.empty();
    setSelection(std::move(selection));
    if (nothingTicked)
        confirmingBulkDelete_ = false;
    changed();
}

void AssistantSessionSidebar::setHovered(bool hovered, Uuid id) {
    if (hovered)
        hoveredID_ = id;
    else if (hoveredID_ == id)
        hoveredID_.reset();
    else
        return;
    changed();
}

void AssistantSessionSidebar::clearHover() {
    if (!hoveredID_)
        return;
    hoveredID_.reset();
    changed();
}

void AssistantSessionSidebar::startNewSession() {
    if (canStartNewSession())
        coordinator_.newConversation();
}

void AssistantSessionSidebar::editLabels(Uuid id) {
    if (host_.onEditLabels)
        host_.onEditLabels(id);
}

void AssistantSessionSidebar::editLabelsForSelection() {
    std::vector<Uuid> ids = selectedIDsForLabels();
    if (!ids.empty() && host_.onEditLabelsForSelection)
        host_.onEditLabelsForSelection(std::move(ids));
}

void AssistantSessionSidebar::acceptSuggestedLabel(Uuid id) {
    store_.acceptSuggestedLabel(id);
}

void AssistantSessionSidebar::dismissSuggestedLabel(Uuid id) {
    store_.dismissSuggestedLabel(id);
}

void AssistantSessionSidebar::clearMeeting(Uuid id) {
    store_.setCalendarEvent(std::nullopt, id);
}

void AssistantSessionSidebar::acceptSuggestedMeeting(Uuid id) {
    store_.acceptSuggestedCalendarEvent(id);
}

void AssistantSessionSidebar::dismissSuggestedMeeting(Uuid id) {
    store_.dismissSuggestedCalendarEvent(id);
}

void AssistantSessionSidebar::acceptFilingSuggestion(Uuid id) {
    const std::optional<AssistantSessionRecord> record = store_.session(id);
    const auto suggestion = record ? sessionRowFilingSuggestion(*record) : std::nullopt;
    if (!suggestion)
        return;
    if (suggestion->kind == SessionRowSuggestion::Kind::meeting)
        acceptSuggestedMeeting(id);
    else
        acceptSuggestedLabel(id);
}

void AssistantSessionSidebar::dismissFilingSuggestion(Uuid id) {
    const std::optional<AssistantSessionRecord> record = store_.session(id);
    const auto suggestion = record ? sessionRowFilingSuggestion(*record) : std::nullopt;
    if (!suggestion)
        return;
    if (suggestion->kind == SessionRowSuggestion::Kind::meeting)
        dismissSuggestedMeeting(id);
    else
        dismissSuggestedLabel(id);
}

// ---- Renaming in place.

void AssistantSessionSidebar::startRename(Uuid id) {
    const std::optional<AssistantSessionRecord> record = store_.session(id);
    if (!record)
        return;
    auto [title, source] = record->displayTitle();
    // The untitled fallback is no name of the session's own: the field starts empty.
    renameText_ = source == AssistantSessionRecord::TitleSource::untitled ? "" : std::move(title);
    renamingID_ = id;
    changed();
}

void AssistantSessionSidebar::setRenameText(std::string text) {
    renameText_ = std::move(text);
}

void AssistantSessionSidebar::commitRename(Uuid id) {
    // The field also commits when it loses focus, which follows a cancel: only the row still
    // being renamed stores its text.
    if (renamingID_ != id)
        return;
    renamingID_.reset();
    store_.rename(id, renameText_);
    changed();
}

void AssistantSessionSidebar::cancelRename() {
    if (!renamingID_)
        return;
    renamingID_.reset();
    changed();
}

// ---- Select mode, deletion and undo.

void AssistantSessionSidebar::beginSelecting(std::optional<Uuid> with) {
    renamingID_.reset();
    hoveredID_.reset();
    AssistantSessionSelection selection;
    selection.isActive = true;
    if (with) {
        selection.ids = {*with};
        selection.anchor = with;
    }
    setSelection(std::move(selection));
    if (host_.haptics)
        host_.haptics->performLevelChange();
    changed();
}

void AssistantSessionSidebar::endSelecting() {
    setSelection(AssistantSessionSelection{});
    confirmingBulkDelete_ = false;
    changed();
}

void AssistantSessionSidebar::tickAllVisible() {
    const std::vector<Uuid>& visible = listing().visibleIDs;
    AssistantSessionSelection selection = this->selection();
    selection.isActive = true;
    selection.ids.insert(visible.begin(), visible.end());
    selection.anchor = visible.empty() ? std::nullopt : std::optional<Uuid>(visible.back());
    selection.extended.clear();
    setSelection(std::move(selection));
    changed();
}

void AssistantSessionSidebar::clearTicks() {
    AssistantSessionSelection selection = this->selection();
    selection.ids.clear();
    selection.anchor.reset();
    selection.extended.clear();
    setSelection(std::move(selection));
    confirmingBulkDelete_ = false;
    changed();
}

void AssistantSessionSidebar::askToDeleteSelected() {
    if (!selecting() || partition().toDelete.empty())
        return;
    confirmingBulkDelete_ = true;
    changed();
}

void AssistantSessionSidebar::cancelDeleteSelected() {
    confirmingBulkDelete_ = false;
    changed();
}

void AssistantSessionSidebar::tellDeleted(Uuid id) {
    if (host_.sessionDeleted)
        host_.sessionDeleted(id);
    else
        coordinator_.dropDeletedSession(id);
}

void AssistantSessionSidebar::deleteSelected() {
    // The partition is taken again now: a session that began recording since the confirmation
    // opened is kept.
    const std::vector<Uuid> deletable = partition().toDelete;
    for (const Uuid& id : deletable)
        tellDeleted(id);
    if (!deletable.empty())
        store_.deleteSessions(deletable);
    endSelecting();
}

void AssistantSessionSidebar::deleteSession(Uuid id) {
    // A session still recording is deleted too: only a screen reader's Delete reaches here then
    // (the menu's and the hover bar's are dimmed), and the store keeps it for Undo while the
    // recording goes on into a new session.
    hoveredID_.reset();
    tellDeleted(id);
    store_.deleteSessions({id});
    changed();
}

void AssistantSessionSidebar::undoDeletion() {
    store_.undoDeletion();
}

bool AssistantSessionSidebar::shortcutsLive() const {
    return selecting() && (!host_.acceptsShortcuts || host_.acceptsShortcuts());
}

void AssistantSessionSidebar::escapePressed() {
    if (shortcutsLive())
        endSelecting();
}

void AssistantSessionSidebar::commandDeletePressed() {
    if (shortcutsLive())
        askToDeleteSelected();
}

// ---- Reactions to published changes.

void AssistantSessionSidebar::pruneSelection() {
    const AssistantSessionSelection& current = selection();
    std::set<Uuid> existing;
    for (const AssistantSessionRecord& record : store_.sessions.get())
        existing.insert(record.id);
    AssistantSessionSelection pruned = current;
    std::erase_if(pruned.ids, [&](const Uuid& id) { return !existing.count(id); });
    std::erase_if(pruned.extended, [&](const Uuid& id) { return !existing.count(id); });
    if (pruned.anchor && !existing.count(*pruned.anchor))
        pruned.anchor.reset();
    setSelection(std::move(pruned));
    if (selection().ids.empty())
        confirmingBulkDelete_ = false;
}

void AssistantSessionSidebar::fallBackFromGoneLabel() {
    const AssistantLabelFilter& filter = host_.labelFilter.get();
    if (filter.kind != AssistantLabelFilter::Kind::named)
        return;
    const std::vector<AssistantLabelUsage> vocabulary = store_.labels(mode());
    const bool known =
        std::any_of(vocabulary.begin(), vocabulary.end(), [&](const AssistantLabelUsage& entry) {
            return sameAssistantLabel(entry.name, filter.label);
        });
    if (!known)
        host_.labelFilter.set(AssistantLabelFilter::all());
}

}  // namespace korvane
