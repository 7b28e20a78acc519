// A meeting conversation's setup and calendar event: field edits of the setup through one rule,
// attaching and detaching an event with the guests it brings, saving the setup as the default,
// and the two ways a meeting starts.

#include "assistant/assistant_session_store.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "core/scheduler.h"
#include "meetings/meeting_attendee_names.h"
#include "settings/app_settings_assistant.h"

namespace korvane {

void AssistantCoordinator::editMeetingSetup(
    const std::function<void(AssistantMeetingSetup&)>& edit) {
    const std::optional<AssistantMeetingSetup>& current = meetingSetup.get();
    AssistantMeetingSetup changed = current.value_or(defaultMeetingSetup(environment_.settings));
    edit(changed);
    // A first edit always freezes a whole setup, even one equal to the defaults.
    if (current && *current == changed)
        return;
    meetingSetup.set(changed);
    syncMeetingSetup();
    if (const std::optional<Uuid> sessionID = activeSessionID.get())
        environment_.sessions.setMeetingSetup(std::move(changed), *sessionID);
}

void AssistantCoordinator::syncMeetingSetup() {
    const AssistantWorkspace shown = AssistantWorkspace::shown(mode.get());
    AssistantConversation synced = conversation(shown);
    synced.calendarEvent = calendarEvent.get();
    synced.meetingSetup = meetingSetup.get();
    synced.calendarAttendeesRemoved = calendarAttendeesRemoved_;
    store(std::move(synced), shown);
}

void AssistantCoordinator::setNotesFormat(AssistantNotesFormat format) {
    editMeetingSetup([format](AssistantMeetingSetup& setup) { setup.notesFormat = format; });
}

void AssistantCoordinator::setMeetingOutput(AssistantMeetingOutput output) {
    editMeetingSetup([output](AssistantMeetingSetup& setup) { setup.output = output; });
}

void AssistantCoordinator::setGuests(std::vector<std::string> guests) {
    editMeetingSetup([&guests](AssistantMeetingSetup& setup) { setup.guests = std::move(guests); });
}

void AssistantCoordinator::updateMeetingSetup(
    const std::function<void(AssistantMeetingSetup&)>& edit) {
    editMeetingSetup(edit);
}

void AssistantCoordinator::resetMeetingSetup() {
    if (!meetingSetup.get())
        return;
    meetingSetup.set(std::nullopt);
    syncMeetingSetup();
    if (const std::optional<Uuid> sessionID = activeSessionID.get())
        environment_.sessions.setMeetingSetup(std::nullopt, *sessionID);
}

void AssistantCoordinator::saveMeetingSetupAsDefault() {
    AssistantMeetingSetup setup =
        meetingSetup.get().value_or(defaultMeetingSetup(environment_.settings));
    setup.detectedFormat.reset();
    setup.guestsFromCalendar = false;
    setup.guestsArePartial = false;
    setup.guestsInvited = 0;
    applyMeetingSetup(environment_.settings, setup);
}

void AssistantCoordinator::applyCalendarGuests(const CalendarEventSnapshot& event) {
    MeetingAttendeeNames guests = meetingAttendeeNames(event.attendees);
    // An event that names nobody leaves typed guests alone.
    if (guests.names.empty())
        return;
    editMeetingSetup([&guests](AssistantMeetingSetup& setup) {
        setup.guests = std::move(guests.names);
        setup.guestsFromCalendar = true;
        setup.guestsArePartial = guests.someUnnamed;
        setup.guestsInvited = guests.count;
    });
}

void AssistantCoordinator::setCalendarGuests(const CalendarEventSnapshot& event) {
    MeetingAttendeeNames guests = meetingAttendeeNames(event.attendees);
    editMeetingSetup([&guests](AssistantMeetingSetup& setup) {
        setup.guestsFromCalendar = !guests.names.empty();
        setup.guests = std::move(guests.names);
        setup.guestsArePartial = guests.someUnnamed;
        setup.guestsInvited = guests.count;
    });
}

void AssistantCoordinator::releaseCalendarGuests() {
    editMeetingSetup([](AssistantMeetingSetup& setup) {
        setup.guestsFromCalendar = false;
        setup.guestsArePartial = false;
        setup.guestsInvited = 0;
    });
}

void AssistantCoordinator::attachCalendarEvent(const CalendarEvent& event,
                                               CalendarBinding binding) {
    const CalendarEventSnapshot snapshot =
        CalendarEventSnapshot::of(event, binding, environment_.mainQueue.clock().now());
    calendarEvent.set(snapshot);
    calendarAttendeesRemoved_.clear();
    applyCalendarGuests(snapshot);
    if (const std::optional<Uuid> sessionID = activeSessionID.get())
        environment_.sessions.setCalendarEvent(snapshot, *sessionID);
}

void AssistantCoordinator::detachCalendarEvent() {
    calendarEvent.set(std::nullopt);
    calendarAttendeesRemoved_.clear();
    releaseCalendarGuests();
    if (const std::optional<Uuid> sessionID = activeSessionID.get())
        environment_.sessions.setCalendarEvent(std::nullopt, *sessionID);
}

void AssistantCoordinator::reloadCalendarAttendees() {
    const std::optional<CalendarEventSnapshot> event = calendarEvent.get();
    if (!event)
        return;
    calendarAttendeesRemoved_.clear();
    setCalendarGuests(*event);
}

void AssistantCoordinator::startMeeting(const CalendarEvent& event) {
    startMeeting(event, CalendarBinding::started);
}

void AssistantCoordinator::startMeeting(const CalendarEvent& event, CalendarBinding binding) {
    switchMode(AssistantMode::meetingNotes);
    if (hasConversationContent())
        newConversation();
    attachCalendarEvent(event, binding);
    startCapture();
}

void AssistantCoordinator::startMeetingCapture() {
    if (captureModes.get().contains(AssistantMode::meetingNotes))
        return;
    switchMode(AssistantMode::meetingNotes);
    // A conversation left from an earlier meeting is never reused for an unscheduled one.
    if (hasConversationContent() || calendarEvent.get())
        newConversation();
    startCapture();
}

}  // namespace korvane
