#pragma once

// IslandAssistantGlance: what the island shows of the assistant at a glance: the modes listening
// now across the assistant's surfaces, and the meeting capture in progress. The island assistant
// surfaces provide the implementation that follows the coordinators; callers take it by
// reference, so tests use the sim in testing/.
//
// Main thread.

#include <optional>
#include <set>

#include "core/observable.h"
#include "meetings/island_meeting_agenda.h"
#include "settings/assistant_mode.h"

namespace korvane {

class IslandAssistantGlance {
public:
    virtual ~IslandAssistantGlance() = default;

    // The modes listening now; non-empty while the assistant listens.
    Observable<std::set<AssistantMode>> modes;
    // The meeting capture in progress; none when no meeting is being recorded.
    Observable<std::optional<IslandMeetingAgenda::Capture>> meetingCapture;

    // Starts following the assistant coordinators (listening modes, meeting capture).
    virtual void start() = 0;

    // The mode shown first: meeting notes when listening, else live answers, else any other
    // listening mode; none while no mode listens.
    std::optional<AssistantMode> leadingMode() const {
        const std::set<AssistantMode>& listening = modes.get();
        for (AssistantMode first : {AssistantMode::meetingNotes, AssistantMode::liveAnswers})
            if (listening.contains(first)) return first;
        if (listening.empty()) return std::nullopt;
        return *listening.begin();
    }
};

}  // namespace korvane
