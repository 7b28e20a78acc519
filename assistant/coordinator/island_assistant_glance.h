#pragma once

// IslandAssistantGlance: what the island shows of the assistant at a glance: the modes listening
// now across the assistant's surfaces, since when, whether the leading mode's microphone is
// muted, a headline, the meeting capture in progress and the meeting whose notes are being
// written. CoordinatorIslandAssistantGlance follows the coordinators; callers take it by
// reference, so tests use the sim in assistant/testing/. A glance that never started keeps its
// first values: nothing listening, the microphone muted, an empty title.
//
// Main thread.

#include <optional>
#include <set>
#include <string>

#include "core/time/clock.h"
#include "core/observable.h"
#include "core/uuid.h"
#include "meetings/page/island_meeting_agenda.h"
#include "settings/assistant/assistant_mode.h"

namespace korvane {

class IslandAssistantGlance {
public:
    virtual ~IslandAssistantGlance() = default;

    // The modes listening now; non-empty while the assistant listens.
    Observable<std::set<AssistantMode>> modes;
    // When the earliest of those captures began; none while none has a start.
    Observable<std::optional<WallTime>> startedAt;
    // Whether the microphone of the leading mode's coordinator (the panel's without one) is muted.
    Observable<bool> isMicMuted{true};
    // The headline of the island's assistant surfaces.
    Observable<std::string> title;
    // The meeting capture in progress; none when no meeting is being recorded.
    Observable<std::optional<IslandMeetingAgenda::Capture>> meetingCapture;
    // The session of the meeting whose notes are being written; it may outlast the listening.
    Observable<std::optional<Uuid>> writingUp;

    // Starts following the assistant coordinators; a second call changes nothing.
    virtual void startObserving() = 0;

    // The mode shown first: meeting notes when listening, else live answers, else chat; none
    // while no mode listens.
    std::optional<AssistantMode> leadingMode() const {
        const std::set<AssistantMode>& listening = modes.get();
        for (AssistantMode first :
             {AssistantMode::meetingNotes, AssistantMode::liveAnswers, AssistantMode::chat})
            if (listening.contains(first))
                return first;
        return std::nullopt;
    }

    // "Mic On" or "Mic Off", after the leading mode's title and " · " when the headline is not
    // that title (a meeting's own name).
    std::string subtitle() const;
};

}  // namespace korvane
