#pragma once

// SessionRowContent: what one saved session's row of the sessions sidebar shows, apart from its
// look: whether the title is the untitled fallback, the meta line (the calendar badge, the guests
// badge, the first two labels and the "+N" count of the others), the detail line (a search
// excerpt, the summary or a status text), the help text, which actions the context menu and the
// hover bar offer, and its one filing suggestion. The row's owner passes the states it shows
// (active, recording, summarizing, renaming, selecting, selected); the row decides nothing about
// sessions. Plain values and functions, any thread.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assistant/sessions/search/assistant_search_snippet.h"

namespace korvane {

struct AssistantSessionRecord;

// The owner's flags for one row.
struct SessionRowState {
    bool isActive = false;
    bool isRecording = false;
    bool isSummarizing = false;
    bool isRenaming = false;
    bool isSelecting = false;
    bool isSelected = false;
    bool showsContextMenu = true;
};

// The filing suggestion under the meta line: a proposed meeting or a proposed series label.
struct SessionRowSuggestion {
    enum class Kind { meeting, series };
    Kind kind = Kind::meeting;
    std::string symbol;
    std::string text;        // the meeting's title or the label, not highlighted
    std::string acceptHelp;  // the accept button's help text
    bool operator==(const SessionRowSuggestion&) const = default;
};

struct SessionRowContent {
    enum class Detail { none, snippet, summary, status };

    std::string title;
    bool titleIsUntitled = false;
    // The calendar badge: the event's title, only when the display title does not come from it.
    std::optional<std::string> calendarBadge;
    // Meeting-notes sessions with at least one guest: the count, as a localized integer.
    std::optional<std::size_t> guestCount;
    // The labels shown after the badges: the first two of the visible labels.
    std::vector<std::string> shownLabels;
    // "+N" for the visible labels past the first two; empty for fewer than three.
    std::string moreLabels;
    Detail detail = Detail::none;
    std::optional<AssistantSearchSnippet> snippet;  // for Detail::snippet
    std::string detailText;                         // the summary or the status text
    std::string helpText;
    // The context menu: empty while selecting or when the owner allows none.
    bool hasMenu = false;
    // Whether "Unlink Meeting" is offered (menu item, hover bar, accessibility action).
    bool canUnlinkMeeting = false;
    // The delete buttons of the menu and the hover bar, dimmed while the session records; the
    // accessibility action "Delete" is offered and deletes in every state.
    bool deleteEnabled = true;
    // The filing suggestion under the meta line; none while renaming or selecting.
    std::optional<SessionRowSuggestion> suggestion;

    bool showsMetaLine() const {
        return calendarBadge.has_value() || guestCount.has_value() || !shownLabels.empty();
    }
};

// The session's labels in stored order, less those equal to the display title when the title
// comes from the session's only label.
std::vector<std::string> sessionRowVisibleLabels(const AssistantSessionRecord& record);

// "Recording — named when …" while recording, "Summarizing…" while summarizing; none for chat
// sessions and otherwise.
std::optional<std::string> sessionRowStatusSubtitle(const AssistantSessionRecord& record,
                                                    const SessionRowState& state);

std::string sessionRowHelpText(const SessionRowState& state);

// The meeting chip for an unfiled session with a proposed meeting, else the series chip for a
// proposed label, else none.
std::optional<SessionRowSuggestion> sessionRowFilingSuggestion(
    const AssistantSessionRecord& record);

// Everything the row shows for `record` under the search `term` (empty when not searching).
SessionRowContent sessionRowContent(const AssistantSessionRecord& record, std::string_view term,
                                    const SessionRowState& state);

}  // namespace korvane
