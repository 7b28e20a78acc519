// Stopping capture in one mode: a parked capture of the mode comes back first, the mode leaves the
// capture bookkeeping, its conversation is saved, matched to a calendar meeting and offered for a
// title; the audio goes down once no mode captures any more, and a meeting with lines no write-up
// covers yet is then written up.

#include "assistant/assistant_session_store.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/coordinator/conversation_saving.h"
#include "core/scheduler.h"
#include "dictation/capture/audio_session_queue.h"
#include "meetings/calendar_store.h"
#include "settings/app_settings.h"

namespace korvane {

void AssistantCoordinator::stopCapture(AssistantMode stopping) {
    if (!captureModes.get().contains(stopping))
        return;
    const bool wasLast = captureModes.get() == std::set{stopping};
    // The steps below act on the conversation that was recording.
    unparkCapture(stopping);

    std::set<AssistantMode> modes = captureModes.get();
    modes.erase(stopping);
    captureModes.set(modes);
    std::map<AssistantMode, WallTime> started = captureStartedAt.get();
    started.erase(stopping);
    captureStartedAt.set(std::move(started));
    if (modes.empty())
        captureLanguage_.reset();

    const AssistantWorkspace recorded = AssistantWorkspace::shown(stopping);
    AssistantConversation finished = conversation(recorded);
    finished.pendingAutoAnswer = false;
    const Uuid recordedToken = finished.token;
    store(std::move(finished), recorded);
    saveConversation(recorded);
    matchCalendarAfterCapture(recorded);
    titleSessionIfNeeded(conversation(recorded).sessionID);
    refreshCaptureIndexes();

    // Teardown first, write-up second: the write-up starts once the last mode's audio is down.
    const std::weak_ptr<int> alive = lifetime_;
    auto writeUp = [this, alive, stopping, recordedToken] {
        if (!alive.expired())
            writeUpAfterCapture(stopping, recordedToken);
    };
    if (!wasLast) {
        // The microphone, the tap and the transcribers stay up for the modes still capturing.
        environment_.mainQueue.post(std::move(writeUp));
        return;
    }
    audioSession_->enqueue(
        [this, alive](AudioSessionQueue::Done done) {
            if (alive.expired())
                return done();
            stopAudio(std::move(done));
        },
        std::move(writeUp));
}

void AssistantCoordinator::writeUpAfterCapture(AssistantMode stopped, Uuid recordedToken) {
    constexpr AssistantMode meetingNotes = AssistantMode::meetingNotes;
    // Meeting notes started again while the teardown waited: the meeting goes on. (The new start
    // waits behind the teardown, so it may not have run yet.)
    if (stopped != meetingNotes || captureModes.get().contains(meetingNotes) ||
        starting_.contains(meetingNotes))
        return;
    // Only the meeting that was recorded is written up, never a conversation that took its place
    // meanwhile (an opened session or a new conversation).
    const AssistantWorkspace meeting = AssistantWorkspace::shown(meetingNotes);
    if (workspace(recordedToken) != meeting)
        return;
    const AssistantConversation recorded = conversation(meeting);
    const auto lines = static_cast<std::int64_t>(recorded.utterances.size());
    if (recorded.notesUtteranceCount >= lines || answering.get().contains(meetingNotes))
        return;
    const AssistantMeetingOutput output = meetingOutput(meetingNotes);
    if (output == AssistantMeetingOutput::notes)
        writeNotes(meetingNotes, std::nullopt);
    else
        writeMeetingOutput(output, meeting);
}

void AssistantCoordinator::unparkCapture(AssistantMode parkedMode) {
    const auto parked = parkedCaptures_.find(parkedMode);
    if (parked == parkedCaptures_.end())
        return;
    AssistantConversation capture = std::move(parked->second);
    parkedCaptures_.erase(parked);

    const AssistantWorkspace place = AssistantWorkspace::shown(parkedMode);
    saveConversation(place);
    titleSessionIfNeeded(conversation(place).sessionID);
    const bool shown = mode.get() == parkedMode;
    // An answer still written for the conversation leaving the screen must find it, with the
    // setup it was shown with.
    if (shown)
        detachIfAnswering();
    if (capture.parkedSetup)
        sessionSetup.set(*capture.parkedSetup);
    capture.parkedSetup.reset();
    if (shown)
        showConversation(std::move(capture));
    else
        stash_[parkedMode] = std::move(capture);
    refreshCaptureIndexes();
}

void AssistantCoordinator::matchCalendarAfterCapture(const AssistantWorkspace& place) {
    const AppSettings& settings = environment_.settings;
    if (!settings.calendarEnabled.get() || !settings.calendarAttachOnStop.get() ||
        modeOf(place) != AssistantMode::meetingNotes)
        return;
    AssistantConversation recording = conversation(place);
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
    store(std::move(recording), place);
    environment_.sessions.setCalendarEvent(std::move(snapshot), sessionID);
}

}  // namespace korvane
