// The titling job of a saved session, and the labels of the session on screen: toggled one at a
// time (at most three) and taken again from the store after they were edited elsewhere.

#include "assistant/coordinator/session_titling.h"

#include <utility>

#include "assistant/assistant_session_store.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/services/session_labelling.h"
#include "core/logger.h"
#include "settings/assistant_label.h"

namespace korvane {

void runSessionTitling(const SessionJobsEnvironment& jobs, AssistantSessionStore& sessions,
                       SessionTitlingJob job, std::function<void()> finished) {
    const AssistantMode mode = job.record.mode.value_or(AssistantMode::liveAnswers);
    summarizeSession(jobs, std::move(job.excerpt), std::move(job.languageName),
                     std::move(job.candidateLabels), mode,
                     [&sessions, id = job.sessionID,
                      finished = std::move(finished)](Result<SessionSummary> summary) {
                         if (summary) {
                             sessions.setGeneratedTitle(std::move(summary->title),
                                                        summary->summary.value_or(std::string()),
                                                        std::move(summary->series), id);
                         } else {
                             Logger("app.korvane", "AssistantCoordinator")
                                 .error("Session titling failed: {}", summary.error().message);
                         }
                         finished();
                     });
}

void AssistantCoordinator::toggleSessionLabel(std::string_view label) {
    std::optional<std::vector<std::string>> labels =
        toggledAssistantLabels(sessionLabels.get(), label);
    if (!labels)
        return;
    sessionLabels.set(*labels);
    if (const std::optional<Uuid> sessionID = activeSessionID.get())
        environment_.sessions.setLabels(*labels, *sessionID);
}

void AssistantCoordinator::reloadSessionLabels() {
    const std::optional<Uuid> sessionID = activeSessionID.get();
    if (!sessionID)
        return;
    const std::optional<AssistantSessionRecord> record = environment_.sessions.session(*sessionID);
    if (!record)
        return;
    std::vector<std::string> stored = record->labels.value_or(std::vector<std::string>{});
    if (sessionLabels.get() != stored)
        sessionLabels.set(std::move(stored));
}

}  // namespace korvane
