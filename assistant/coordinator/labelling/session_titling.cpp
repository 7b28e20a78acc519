// Which saved sessions are worth a title, the excerpt the engine titles them from, and the
// titling job that stores what the engine answers.

#include "assistant/coordinator/labelling/session_titling.h"

#include <utility>

#include "assistant/services/session_labelling.h"
#include "assistant/sessions/assistant_session_store.h"
#include "core/logger.h"
#include "core/text/text_characters.h"

namespace korvane {

namespace {

// Said text that makes a session without answers worth a title.
constexpr std::size_t kTitlingMinimumSaid = 120;

}  // namespace

std::string labellingExcerpt(const AssistantSessionRecord& record, std::size_t limit) {
    std::string excerpt;
    std::size_t total = 0;
    for (const AssistantSessionLine& line : record.lines) {
        if (line.kind == AssistantSessionLine::Kind::screenshot || line.text.empty())
            continue;
        std::string rendered =
            (line.kind == AssistantSessionLine::Kind::you ? "You: " : "Them: ") + line.text;
        total += characterCount(rendered) + 1;
        if (!excerpt.empty())
            excerpt += '\n';
        excerpt += rendered;
        if (total >= limit)
            break;
    }
    return excerpt;
}

bool isWorthTitling(const AssistantSessionRecord& record, std::string_view excerpt) {
    if (excerpt.empty())
        return false;
    if (!record.answers.empty())
        return true;
    return record.mode != AssistantMode::chat && characterCount(excerpt) >= kTitlingMinimumSaid;
}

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
                                 .error("Session titling failed ({}): {}", summary.error().code,
                                        privateValue(summary.error().message));
                         }
                         finished();
                     });
}

}  // namespace korvane
