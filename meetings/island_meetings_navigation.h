#pragma once

// IslandMeetingsNavigation: where the Meetings page stands (the day it shows, the selected and
// focused meeting, the history view, the recording index) and how the island points it: at an
// event, a saved session or the live recording, back at today, or along with a meeting capture.
// The island model owns one for its whole life; the Meetings page reads and writes it. The page
// answers Escape through `onEscape`; the island asks through handleEscape(). Main thread.

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/clock.h"
#include "core/observable.h"
#include "core/uuid.h"
#include "meetings/island_meeting_alert.h"
#include "meetings/island_meeting_notes_editor.h"
#include "meetings/island_meeting_tab.h"

namespace korvane {

// Which session a meeting session panel shows: a stored session by id, or the meetings
// coordinator's live capture.
struct IslandMeetingSessionTarget {
    static IslandMeetingSessionTarget stored(Uuid id) { return {id}; }
    static IslandMeetingSessionTarget capture() { return {std::nullopt}; }

    bool isCapture() const { return !session.has_value(); }

    // None for the capture.
    std::optional<Uuid> session;

    bool operator==(const IslandMeetingSessionTarget&) const = default;
};

// The recordings of the meeting on show, handed to its session panel when the meeting was
// recorded two or more times: which one is shown, how many there are and how to show another
// (an index from 0 to count - 1, newest first).
struct IslandMeetingRecordings {
    int index = 0;
    int count = 0;
    std::function<void(int)> select;
};

class IslandMeetingsNavigation {
public:
    // The moment whose day the page shows.
    Observable<WallTime> day;
    Observable<std::optional<IslandMeetingFocus>> selection;
    Observable<std::optional<IslandMeetingFocus>> focus;
    Observable<int> recordingIndex{0};
    Observable<bool> showsHistory{false};
    // What the page opened from its history; cleared when the page returns to today.
    Observable<std::optional<IslandMeetingFocus>> openedTarget;
    // The session panel's reading state: whether the write-up chooser replaces the notes, the
    // thread of answers the Notes tab shows (none: the newest), and the draft follow-up question.
    Observable<bool> choosingOutput{false};
    Observable<std::optional<int>> browsedThread;
    Observable<std::string> followUp;

    // The session panel's tab, and the session and capture state it was last chosen for (by the
    // panel or by hand; a plain value that notifies nobody).
    using TabChoice = IslandMeetingTabChoice;
    Observable<IslandMeetingTab> tab{IslandMeetingTab::notes};
    std::optional<TabChoice> tabChosenFor;
    // The target the session panel last had the meetings coordinator show, so that it opens
    // each target once.
    std::optional<IslandMeetingSessionTarget> openedSessionTarget;

    IslandMeetingNotesEditor editor;

    // The page's own Escape handling: true when it stepped back inside the page.
    std::function<bool()> onEscape;

    // Points the page at `target`: its day (the occurrence's for an event, else `now`), the
    // selection and the focus; the recording index starts again.
    void show(const IslandMeetingFocus& target, WallTime now);
    // Points the page at today and leaves the history; when that left the history, the opened
    // target is cleared.
    void returnToToday(WallTime now);
    // Unless the page shows the history or already follows the recording, points it at the
    // recording.
    void captureStarted(WallTime now);
    // When the page follows the recording, moves it to the saved session (none: stays).
    void captureEnded(std::optional<Uuid> session);
    // Returns the session panel to a clean state for another session: the pending notes edit
    // saved and closed, the newest thread followed, no follow-up draft, the chooser closed.
    void resetPanel();
    // True when the page consumed Escape; false when no page listens.
    bool handleEscape() { return onEscape ? onEscape() : false; }
};

}  // namespace korvane
