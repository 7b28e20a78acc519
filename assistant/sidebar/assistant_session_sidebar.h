#pragma once

// AssistantSessionSidebar: the sessions sidebar's state and rules apart from its view: the saved
// sessions of its coordinator's mode listed by day (AssistantSessionSidebarList), searched and
// filtered by label; a click opens a session, or with Shift or Ctrl (or in select mode) ticks it;
// a row is renamed in place or deleted; select mode ticks several sessions to label or delete
// together after a confirmation; the last deletion can be undone while the store allows it.
//
// The sidebar keeps only view state (the search text, the row being renamed and its text, the
// open delete confirmation, the row under the pointer). The label filter and the multi-selection
// are its host's (AssistantSessionSidebarHost) and outlive it; sessions, renames and deletions are
// the store's; the conversation in progress and opening a session are the coordinator's.
// Deleting always tells every coordinator first; select mode never deletes a session still
// recording, while a row's own Delete deletes the session it names (undoably) in any state.
// Main thread.

#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "assistant/sidebar/assistant_session_sidebar_list.h"
#include "core/observable.h"
#include "core/uuid.h"
#include "settings/assistant/assistant_label_filter.h"
#include "settings/assistant/assistant_session_selection.h"

namespace korvane {

class AssistantCoordinator;
class AssistantSessionStore;
struct AssistantSessionRecord;

namespace platform {
class HapticFeedback;
}

// What a host of the sidebar (the assistant panel, the Meetings page's history) gives it. The
// references outlive the sidebar; every function may be left empty.
struct AssistantSessionSidebarHost {
    // The host's label filter and multi-selection, read and written by the sidebar.
    Observable<AssistantLabelFilter>& labelFilter;
    Observable<AssistantSessionSelection>& selection;
    // Opens the host's label editor for one session, or for several.
    std::function<void(Uuid)> onEditLabels{};
    std::function<void(std::vector<Uuid>)> onEditLabelsForSelection{};
    // Whether Escape and Ctrl+Delete reach the sidebar now; none: always.
    std::function<bool()> acceptsShortcuts{};
    // Whether rows offer their context menu.
    bool showsContextMenu = true;
    // Tells every coordinator that a session is deleted; none: the sidebar's coordinator alone.
    std::function<void(Uuid)> sessionDeleted{};
    // The sessions any surface is recording now; none: the sidebar coordinator's captures.
    std::function<std::set<Uuid>()> recordingSessionIDs{};
    // Opens a saved session of a mode the coordinator does not own on the surface that owns it;
    // none: the coordinator opens it itself.
    std::function<void(const AssistantSessionRecord&)> openElsewhere{};
    // The pulse on entering select mode; none: no pulse.
    platform::HapticFeedback* haptics = nullptr;
};

class AssistantSessionSidebar {
public:
    // The keys held at a click; Ctrl is the other platform's Command. Alt and Super are ignored.
    struct Click {
        bool shift = false;
        bool command = false;
    };

    // `now` gives the moment the day labels are relative to; `dayLabel` as for the list.
    AssistantSessionSidebar(AssistantCoordinator& coordinator, AssistantSessionStore& store,
                            AssistantSessionSidebarHost host, std::function<WallTime()> now,
                            AssistantSessionSidebarList::DayLabel dayLabel = {});
    ~AssistantSessionSidebar();
    AssistantSessionSidebar(const AssistantSessionSidebar&) = delete;
    AssistantSessionSidebar& operator=(const AssistantSessionSidebar&) = delete;

    // Runs after every change of what the sidebar shows, its own or a published one.
    std::function<void()> onChange;

    // ---- What it shows.
    const AssistantSidebarListing& listing();
    AssistantMode mode() const;
    const AssistantSessionSidebarHost& host() const { return host_; }
    const AssistantSessionSelection& selection() const { return host_.selection.get(); }
    bool selecting() const { return selection().isActive; }
    const std::string& query() const { return query_; }
    const std::optional<Uuid>& renamingID() const { return renamingID_; }
    const std::string& renameText() const { return renameText_; }
    bool confirmingBulkDelete() const { return confirmingBulkDelete_; }
    const std::optional<Uuid>& hoveredID() const { return hoveredID_; }
    // Whether "New Session" can save the conversation in progress now.
    bool canStartNewSession() const;
    // The ticked sessions split into those that can be deleted and those still recording.
    AssistantSessionSelection::Partition partition();
    std::set<Uuid> recordingIDs() const;
    std::optional<Uuid> activeSessionID() const;
    const std::set<Uuid>& summarizingIDs() const;
    // The pending deletion's size; 0 while nothing can be undone.
    std::size_t undoableCount() const;
    // Every ticked session, recording ones included, in the partition's order.
    std::vector<Uuid> selectedIDsForLabels();

    // Sessions visited by the listing's derivations.
    std::size_t visitedRecordsForTest() const { return list_.visitedRecordsForTest(); }

    // ---- Browsing.
    void setQuery(std::string query);
    // A click on a row.
    void click(Uuid id, Click keys);
    void setHovered(bool hovered, Uuid id);
    void clearHover();
    void startNewSession();
    void editLabels(Uuid id);
    void editLabelsForSelection();
    void acceptSuggestedLabel(Uuid id);
    void dismissSuggestedLabel(Uuid id);
    void clearMeeting(Uuid id);
    void acceptSuggestedMeeting(Uuid id);
    void dismissSuggestedMeeting(Uuid id);
    // The accept and dismiss buttons of the one filing suggestion a row shows: the meeting's of
    // an unfiled session with a proposed meeting, else the series label's; nothing without one.
    void acceptFilingSuggestion(Uuid id);
    void dismissFilingSuggestion(Uuid id);

    // ---- Renaming in place.
    void startRename(Uuid id);
    void setRenameText(std::string text);
    // Stores the rename of `id` only while that row is still being renamed.
    void commitRename(Uuid id);
    void cancelRename();

    // ---- Select mode, deletion and undo.
    void beginSelecting(std::optional<Uuid> with);
    void endSelecting();
    void tickAllVisible();
    void clearTicks();
    // The select bar's "Delete" and Ctrl+Delete: opens the confirmation when something can go.
    void askToDeleteSelected();
    void cancelDeleteSelected();
    void deleteSelected();
    // The row's "Delete", in any state: the row dims its pointer's Delete while recording.
    void deleteSession(Uuid id);
    void undoDeletion();
    // Escape and Ctrl+Delete, while the host lets shortcuts through.
    bool shortcutsLive() const;
    void escapePressed();
    void commandDeletePressed();

private:
    void changed();
    void setSelection(AssistantSessionSelection selection);
    void tellDeleted(Uuid id);
    void pruneSelection();
    void fallBackFromGoneLabel();

    AssistantCoordinator& coordinator_;
    AssistantSessionStore& store_;
    AssistantSessionSidebarHost host_;
    std::function<WallTime()> now_;
    AssistantSessionSidebarList list_;
    std::string query_;
    std::optional<Uuid> renamingID_;
    std::string renameText_;
    bool confirmingBulkDelete_ = false;
    std::optional<Uuid> hoveredID_;
    std::size_t sessionCount_ = 0;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
