// A meeting conversation's setup and calendar event: field edits of the setup through one rule,
// attaching and detaching an event with the guests it brings, saving the setup as the default,
// and filing a finished recording under the calendar meeting it matches.

#include "assistant/coordinator/meetings/meeting_setup_editor.h"

#include "assistant/coordinator/conversations/conversation_saver.h"
#include "assistant/coordinator/conversations/conversation_workspaces.h"
#include "assistant/sessions/assistant_session_store.h"
#include "core/scheduling/scheduler.h"
#include "meetings/calendar/calendar_store.h"
#include "meetings/calendar/meeting_attendee_names.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"

namespace korvane {

MeetingSetupEditor::MeetingSetupEditor(MeetingSetupEditorEnvironment environment)
    : environment_(environment) {}

void MeetingSetupEditor::editMeetingSetup(const std::function<void(AssistantMeetingSetup&)>& edit) {
    const std::optional<AssistantMeetingSetup>& current = environment_.meetingSetup.get();
    AssistantMeetingSetup changed = current.value_or(defaultMeetingSetup(environment_.settings));
    edit(changed);
    // A first edit always freezes a whole setup, even one equal to the defaults.
    if (current && *current == changed)
        return;
    environment_.meetingSetup.set(changed);
    syncMeetingSetup();
    if (const std::optional<Uuid> sessionID = environment_.activeSessionID.get())
        environment_.sessions.setMeetingSetup(std::move(changed), *sessionID);
}

void MeetingSetupEditor::syncMeetingSetup() {
    ConversationWorkspaces& workspaces = environment_.workspaces;
    const AssistantWorkspace shown = AssistantWorkspace::shown(environment_.mode.get());
    AssistantConversation synced = workspaces.conversation(shown);
    synced.calendarEvent = environment_.calendarEvent.get();
    synced.meetingSetup = environment_.meetingSetup.get();
    workspaces.store(std::move(synced), shown);
}

void MeetingSetupEditor::setNotesFormat(AssistantNotesFormat format) {
    editMeetingSetup([format](AssistantMeetingSetup& setup) { setup.notesFormat = format; });
}

void MeetingSetupEditor::setMeetingOutput(AssistantMeetingOutput output) {
    editMeetingSetup([output](AssistantMeetingSetup& setup) { setup.output = output; });
}

void MeetingSetupEditor::setGuests(std::vector<std::string> guests) {
    editMeetingSetup([&guests](AssistantMeetingSetup& setup) { setup.guests = std::move(guests); });
}

void MeetingSetupEditor::updateMeetingSetup(
    const std::function<void(AssistantMeetingSetup&)>& edit) {
    editMeetingSetup(edit);
}

void MeetingSetupEditor::resetMeetingSetup() {
    if (!environment_.meetingSetup.get())
        return;
    environment_.meetingSetup.set(std::nullopt);
    syncMeetingSetup();
    if (const std::optional<Uuid> sessionID = environment_.activeSessionID.get())
        environment_.sessions.setMeetingSetup(std::nullopt, *sessionID);
}

void MeetingSetupEditor::saveMeetingSetupAsDefault() {
    AssistantMeetingSetup setup =
        environment_.meetingSetup.get().value_or(defaultMeetingSetup(environment_.settings));
    setup.detectedFormat.reset();
    setup.guestsFromCalendar = false;
    setup.guestsArePartial = false;
    setup.guestsInvited = 0;
    applyMeetingSetup(environment_.settings, setup);
}

void MeetingSetupEditor::applyCalendarGuests(const CalendarEventSnapshot& event) {
    MeetingAttendeeNames guests = meetingAttendeeNames(event.attendees);
    // An event that names nobody leaves typed guests alone.
    if (guests.names.empty())
        return;
    editMeetingSetup([&guests](AssistantMeetingSetup& setup) {
        setup.guests = std::move(guests.names);
        setup.guestsFromCalendar = true;
        setup.guestsArePartial = guests.hasUnnamed;
        setup.guestsInvited = guests.count;
    });
}

void MeetingSetupEditor::setCalendarGuests(const CalendarEventSnapshot& event) {
    MeetingAttendeeNames guests = meetingAttendeeNames(event.attendees);
    editMeetingSetup([&guests](AssistantMeetingSetup& setup) {
        setup.guestsFromCalendar = !guests.names.empty();
        setup.guests = std::move(guests.names);
        setup.guestsArePartial = guests.hasUnnamed;
        setup.guestsInvited = guests.count;
    });
}

void MeetingSetupEditor::releaseCalendarGuests() {
    editMeetingSetup([](AssistantMeetingSetup& setup) {
        setup.guestsFromCalendar = false;
        setup.guestsArePartial = false;
        setup.guestsInvited = 0;
    });
}

void MeetingSetupEditor::attachCalendarEvent(const CalendarEvent& event, CalendarBinding binding) {
    const CalendarEventSnapshot snapshot =
        CalendarEventSnapshot::of(event, binding, environment_.mainQueue.clock().now());
    environment_.calendarEvent.set(snapshot);
    environment_.workspaces.clearRemovedCalendarAttendees();
    applyCalendarGuests(snapshot);
    if (const std::optional<Uuid> sessionID = environment_.activeSessionID.get())
        environment_.sessions.setCalendarEvent(snapshot, *sessionID);
}

void MeetingSetupEditor::detachCalendarEvent() {
    environment_.calendarEvent.set(std::nullopt);
    environment_.workspaces.clearRemovedCalendarAttendees();
    releaseCalendarGuests();
    if (const std::optional<Uuid> sessionID = environment_.activeSessionID.get())
        environment_.sessions.setCalendarEvent(std::nullopt, *sessionID);
}

void MeetingSetupEditor::reloadCalendarAttendees() {
    const std::optional<CalendarEventSnapshot> event = environment_.calendarEvent.get();
    if (!event)
        return;
    environment_.workspaces.clearRemovedCalendarAttendees();
    setCalendarGuests(*event);
}

void MeetingSetupEditor::matchCalendarAfterCapture(const AssistantWorkspace& place) {
    const AppSettings& settings = environment_.settings;
    if (!settings.calendarEnabled.get() || !settings.calendarAttachOnStop.get() ||
        environment_.workspaces.modeOf(place) != AssistantMode::meetingNotes)
        return;
    AssistantConversation recording = environment_.workspaces.conversation(place);
    if (recording.calendarEvent || !recording.sessionID || !recording.sessionStartedAt)
        return;
    const std::optional<WallTime> end =
        sessionEndDate(recording.utterances, recording.answers, AssistantMode::meetingNotes);
    if (!end)
        return;

    const CalendarMatch::Outcome outcome =
        environment_.calendar.match(*recording.sessionStartedAt, *end);
    if (outcome.kind == CalendarMatch::Outcome::Kind::none || !outcome.event)
        return;
    // A matched event does not bring its attendees into the meeting's guests.
    CalendarEventSnapshot snapshot = CalendarEventSnapshot::of(
        *outcome.event, CalendarBinding::matched, environment_.mainQueue.clock().now());
    const Uuid sessionID = *recording.sessionID;
    if (outcome.kind == CalendarMatch::Outcome::Kind::suggest) {
        environment_.sessions.setSuggestedCalendarEvent(std::move(snapshot), sessionID);
        return;
    }
    recording.calendarEvent = snapshot;
    environment_.workspaces.store(std::move(recording), place);
    environment_.sessions.setCalendarEvent(std::move(snapshot), sessionID);
}

}  // namespace korvane
