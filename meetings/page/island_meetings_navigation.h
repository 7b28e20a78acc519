#pragma once

// IslandMeetingsNavigation: the whole state of the Meetings page that outlives a redraw: the day
// shown (always a start of day), the row the user chose, what the page was pointed at from outside
// (an event, a saved session or the live recording), the recording index, the history mode with
// its label filter, multi-selection and open label picker, the session panel's tab and transient
// state, the hand editor of a write-up, and the target the panel last opened. The island model
// owns one for its whole life; the island page, the Meetings window, the island shell and the
// session panel all read and change it. Nothing of it is stored.
//
// A click chooses a row (`selection`); pointing from outside sets `focus`; each clears the other
// and the recording index. Every change of `showsHistory` clears `openedSessionTarget`, so that a
// panel shown after any re-pointing opens its target again. Days are counted in `calendar`. Main
// thread.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/time/clock.h"
#include "core/observable.h"
#include "core/uuid.h"
#include "meetings/page/island_meeting_agenda.h"
#include "meetings/page/island_meeting_focus.h"
#include "meetings/page/island_meeting_notes_editor.h"
#include "meetings/page/island_meeting_row.h"
#include "meetings/page/island_meeting_tab.h"
#include "meetings/page/meeting_day_calendar.h"
#include "settings/assistant/assistant_label_filter.h"
#include "settings/assistant/assistant_label_target.h"
#include "settings/assistant/assistant_session_selection.h"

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
    // The moment whose day shows a saved session: the occurrence start of its calendar meeting,
    // else its start; none for a session it does not know.
    using SessionDates = std::function<std::optional<WallTime>(Uuid)>;

    IslandMeetingsNavigation(MeetingDayCalendar calendar = MeetingDayCalendar(),
                             WallTime now = systemClock().now());
    IslandMeetingsNavigation(const IslandMeetingsNavigation&) = delete;
    IslandMeetingsNavigation& operator=(const IslandMeetingsNavigation&) = delete;

    const MeetingDayCalendar calendar;

    // The start of the day whose meetings the list shows.
    Observable<WallTime> day;
    // The id of the row the user clicked.
    Observable<std::optional<std::string>> selection;
    Observable<std::optional<IslandMeetingFocus>> focus;
    Observable<int> recordingIndex{0};
    Observable<bool> showsHistory{false};
    // The history sidebar's label filter and multi-selection, and what the open label picker
    // edits (none while no picker is open).
    Observable<AssistantLabelFilter> labelFilter;
    Observable<AssistantSessionSelection> sessionSelection;
    Observable<std::optional<AssistantLabelTarget>> labelPickerTarget;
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
    // The target the session panel last had the meetings coordinator show, so that it opens each
    // target once; cleared whenever the page is pointed elsewhere (a plain value: no view draws
    // it).
    std::optional<IslandMeetingSessionTarget> openedSessionTarget;
    // What the page opened from its history; cleared with the opened session target, so that
    // views observing it redraw when the page was pointed elsewhere.
    Observable<std::optional<IslandMeetingFocus>> openedTarget;

    IslandMeetingNotesEditor editor;

    // Asked last by handleEscape(), when nothing of the page's own was open.
    std::function<bool()> onEscape;

    // Points the page at `target`: the day of the occurrence for an event, of the session's date
    // for a session (that of `now` when `sessions` does not know it), of `now` for the recording;
    // no selection, the focus, the first recording, the history, the chooser and the label picker
    // closed.
    void show(const IslandMeetingFocus& target, const SessionDates& sessions, WallTime now);
    // The same without session dates: a session's day is that of `now`.
    void show(const IslandMeetingFocus& target, WallTime now) { show(target, {}, now); }
    // Shows the day holding `date` with nothing chosen; nothing but the opened target changes
    // when that day is shown already with nothing chosen.
    void showDay(WallTime date);
    // Shows the day of `now` and leaves the history.
    void showToday(WallTime now);
    // Shows the day `days` calendar days from the one shown; nothing when the calendar cannot.
    void moveDay(int days);
    // Makes the row with that id the chosen one, dropping any focus.
    void select(const std::string& rowID);

    // Unless the history is shown or the page already follows it, points the page at the
    // recording in progress.
    void focusRecording(WallTime now);
    // When the page follows the recording, moves its focus to the session it was saved as (none:
    // stays).
    void recordingEnded(std::optional<Uuid> session);

    // The row the page shows among `rows`: the chosen one while it is listed, else the row of the
    // focus (none for a recording focus without a recording row), else the default row.
    std::optional<std::string> selectedRowID(const std::vector<IslandMeetingRow>& rows) const;
    // Which of a row's recordings to show: the focused session's, else the recording index
    // clamped to the list (0 for none).
    int shownRecordingIndex(const std::vector<Uuid>& recordings) const;

    // Returns the session panel to a clean state for another session: the pending notes edit
    // saved and closed, the newest thread followed, no follow-up draft, the chooser and the
    // label picker closed.
    void resetSessionPanel();

    // Closes the innermost open thing: the label picker, the notes edit (saved), the write-up
    // chooser, the history's multi-selection, the history; then asks `onEscape`. True when
    // something was closed.
    bool handleEscape();

private:
    void forgetOpenedTarget();
    void setShowsHistory(bool shows);

    Subscription historyWatch_;
};

}  // namespace korvane
