// Operations whose work is not built yet. Each logs that it did nothing, so a caller that reaches
// one is visible in the log; each moves to its own source file when it is built.

#include "assistant/assistant_session_record.h"
#include "assistant/coordinator/assistant_coordinator.h"

namespace korvane {

void AssistantCoordinator::restartCapture(AssistantMode target) {
    // Audio never runs before capture is built, so there is nothing to restart.
    if (!captureLanguage_ || captureLanguage_->owner != target)
        return;
}

void AssistantCoordinator::startCapture() {
    log_.error("Capture is not available yet");
}

void AssistantCoordinator::stopCapture(AssistantMode) {
    log_.error("Capture is not available yet");
}

void AssistantCoordinator::startMeetingCapture() {
    log_.error("Capture is not available yet");
}

void AssistantCoordinator::startMeeting(const CalendarEvent&) {
    log_.error("Capture is not available yet");
}

void AssistantCoordinator::openSession(const AssistantSessionRecord&) {
    log_.error("Opening saved sessions here is not available yet");
}

}  // namespace korvane
