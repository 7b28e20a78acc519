#pragma once

// AssistantConversation: one whole assistant conversation with the fields of the session it is
// saved as, for every conversation a coordinator holds beside the one on screen (stashed, parked
// while capturing, detached) and for snapshots. AssistantDeliveryMark: how far a conversation has
// been sent into a resumable agent session. Plain values, any thread.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "assistant/coordinator/assistant_answer.h"
#include "assistant/coordinator/assistant_utterance.h"
#include "core/time/clock.h"
#include "core/uuid.h"
#include "meetings/calendar/calendar_event_snapshot.h"
#include "settings/assistant/assistant_session_setup.h"
#include "settings/meetings/assistant_meeting_setup.h"

namespace korvane {

// The last utterance and the last answer an agent session has received; both absent when
// nothing was sent. Only what lies after them is sent on the next resumed turn.
struct AssistantDeliveryMark {
    std::optional<Uuid> utterance{};
    std::optional<Uuid> answer{};
    bool operator==(const AssistantDeliveryMark&) const = default;
};

struct AssistantConversation {
    // Results of answer and write-up runs are delivered to the conversation holding their token.
    Uuid token = Uuid::random();
    std::vector<AssistantUtterance> utterances;  // oldest first
    std::vector<AssistantAnswer> answers;        // oldest first
    std::optional<Uuid> sessionID;               // set at the first save
    std::optional<WallTime> sessionStartedAt;
    std::optional<std::string> sessionTemplateName;
    std::vector<std::string> sessionLabels;  // at most three
    std::optional<CalendarEventSnapshot> calendarEvent;
    std::optional<AssistantMeetingSetup> meetingSetup;
    // Guests from the calendar the user removed; emptied when the event changes or is reloaded.
    std::set<std::string> calendarAttendeesRemoved;
    // The live-answers setup came from an opened saved session, so the next new conversation goes
    // back to the settings' default.
    bool setupCameFromOpenedSession = false;
    // The live-answers setup kept while the conversation is parked or detached; absent in a
    // snapshot of the one on screen.
    std::optional<AssistantSessionSetup> parkedSetup;
    bool pendingAutoAnswer = false;  // an automatic answer is due when the running one ends
    std::int64_t notesUtteranceCount = 0;  // utterances the latest notes were written from
    std::optional<std::string> agentSession;
    // The engine and prompt `agentSession` is valid for; resumed only while a run's key equals it.
    std::optional<std::string> agentSessionKey;
    AssistantDeliveryMark agentDelivery;

    // Removes the utterance at `index` (which must exist); a delivery mark on it moves to the
    // line before, or stays when it was the first.
    void removeUtterance(std::size_t index);
};

}  // namespace korvane
