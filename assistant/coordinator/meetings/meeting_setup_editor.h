#pragma once

// MeetingSetupEditor: the setup and calendar event of the meeting conversation on screen. Every
// field edit goes through one rule (a first edit freezes a whole setup; an edit that changes
// nothing does nothing) and reaches the saved session; attaching an event takes its guests,
// detaching keeps them as plain names; the setup can become the meeting settings' default. A
// finished recording is filed under the calendar meeting it matches, or the meeting is suggested
// on its saved session.
//
// Main thread.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/observable.h"
#include "core/uuid.h"
#include "meetings/calendar/calendar_event_snapshot.h"
#include "settings/assistant/assistant_mode.h"
#include "settings/meetings/assistant_meeting_output.h"
#include "settings/meetings/assistant_meeting_setup.h"
#include "settings/meetings/assistant_notes_format.h"

namespace korvane {

class AppSettings;
class AssistantSessionStore;
class CalendarStore;
class ConversationWorkspaces;
class Scheduler;
struct AssistantWorkspace;
struct CalendarEvent;

// What the editor works with; every reference outlives it.
struct MeetingSetupEditorEnvironment {
    // Its clock dates the calendar snapshots.
    Scheduler& mainQueue;
    // The meeting settings, the defaults of a conversation without a setup.
    AppSettings& settings;
    AssistantSessionStore& sessions;
    // The calendars a finished meeting recording is matched against.
    CalendarStore& calendar;
    ConversationWorkspaces& workspaces;
    const Observable<AssistantMode>& mode;
    // The meeting fields of the conversation on screen and its session.
    Observable<std::optional<AssistantMeetingSetup>>& meetingSetup;
    Observable<std::optional<CalendarEventSnapshot>>& calendarEvent;
    const Observable<std::optional<Uuid>>& activeSessionID;
};

class MeetingSetupEditor {
public:
    explicit MeetingSetupEditor(MeetingSetupEditorEnvironment environment);

    // Field edits of the setup (the settings' defaults when there is none yet). An edit that
    // changes nothing on an existing setup does nothing; otherwise the setup is copied into the
    // shown conversation and, once it is saved, into its session.
    void setNotesFormat(AssistantNotesFormat format);
    void setMeetingOutput(AssistantMeetingOutput output);
    // Replaces the guest names; whether they came from the calendar stays as it was.
    void setGuests(std::vector<std::string> guests);
    void updateMeetingSetup(const std::function<void(AssistantMeetingSetup&)>& edit);
    // Back to no setup (the settings' defaults), in the conversation and its session.
    void resetMeetingSetup();
    // Stores the setup as the meeting settings, without the detected format or calendar facts.
    void saveMeetingSetupAsDefault();
    // Files the shown conversation under the event (a snapshot taken now) and takes its guests
    // when it names any.
    void attachCalendarEvent(const CalendarEvent& event, CalendarBinding binding);
    // Unfiles it; the guest names stay, no longer marked as the calendar's.
    void detachCalendarEvent();
    // Takes the attached event's guests again, names the user removed included.
    void reloadCalendarAttendees();
    // Copies the calendar event, the setup and the removed guests into the shown conversation.
    void syncMeetingSetup();
    // Files a finished meeting recording of the workspace under the calendar meeting it matches,
    // or records the meeting as a suggestion on its saved session.
    void matchCalendarAfterCapture(const AssistantWorkspace& workspace);

private:
    // The edit rule every change of the setup goes through.
    void editMeetingSetup(const std::function<void(AssistantMeetingSetup&)>& edit);
    // Guests from an attached event: taken only when it names some; taken always (a reload); or
    // kept as plain names (the event is detached).
    void applyCalendarGuests(const CalendarEventSnapshot& event);
    void setCalendarGuests(const CalendarEventSnapshot& event);
    void releaseCalendarGuests();

    MeetingSetupEditorEnvironment environment_;
};

}  // namespace korvane
