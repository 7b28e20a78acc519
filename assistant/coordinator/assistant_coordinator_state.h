#pragma once

// AssistantCoordinatorState: the observable state of one assistant surface that its views read:
// the mode and the conversation on screen (lines, volatile texts, answers, the session's labels,
// meeting and setup), which modes answer and how far, the capture's start times and pictures, and
// the status line. AssistantCoordinator owns it (with the controls' `captureModes`, `isMicMuted`
// and `meetingWrittenUp`) and hands each field to the collaborators that set it.
//
// Main thread.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "assistant/coordinator/assistant_answer.h"
#include "assistant/coordinator/assistant_live_progress.h"
#include "assistant/coordinator/assistant_utterance.h"
#include "core/time/clock.h"
#include "core/observable.h"
#include "core/result.h"
#include "core/uuid.h"
#include "meetings/calendar/calendar_event_snapshot.h"
#include "settings/assistant/assistant_mode.h"
#include "settings/assistant/assistant_session_setup.h"
#include "settings/meetings/assistant_meeting_setup.h"

namespace korvane {

struct AssistantCoordinatorState {
    Observable<AssistantMode> mode;
    Observable<std::map<AssistantMode, WallTime>> captureStartedAt;
    Observable<std::vector<AssistantUtterance>> utterances;
    Observable<std::string> youVolatile;
    Observable<std::string> themVolatile;
    Observable<std::vector<AssistantAnswer>> answers;
    Observable<std::set<AssistantMode>> answering;
    Observable<std::map<AssistantMode, Uuid>> answeringThreads;
    Observable<std::map<AssistantMode, Uuid>> answeringTokens;
    Observable<std::map<AssistantMode, AssistantLiveProgress>> liveProgress;
    Observable<bool> isCapturingScreen{false};
    Observable<std::set<Uuid>> loadingScreenshotIDs;
    Observable<std::optional<std::string>> statusMessage;
    // Each answer run that failed, announced once as it ends (assigned, so that the same error
    // twice is told twice); stops and runs of conversations that are gone are not announced.
    Observable<std::optional<Error>> answerFailed;
    Observable<AssistantSessionSetup> sessionSetup;
    Observable<std::set<AssistantMode>> parkedCaptureModes;
    Observable<std::set<Uuid>> capturingSessionIDs;
    Observable<std::optional<Uuid>> activeSessionID;
    Observable<std::vector<std::string>> sessionLabels;
    Observable<std::optional<CalendarEventSnapshot>> calendarEvent;
    Observable<std::optional<AssistantMeetingSetup>> meetingSetup;
    Observable<std::set<Uuid>> summarizingSessions;
};

}  // namespace korvane
