#pragma once

// Which saved sessions are worth a title from the engine, the transcript excerpt the engine is
// given for it, the inputs of one titling job (pure values and functions, any thread), and the job
// itself (main thread).

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "assistant/sessions/assistant_session_record.h"
#include "core/uuid.h"

namespace korvane {

class AssistantSessionStore;
struct SessionJobsEnvironment;

// What the titling job of one saved session works from.
struct SessionTitlingJob {
    Uuid sessionID{};
    std::string excerpt{};
    // The reply language as the prompts name it.
    std::string languageName{};
    // The session as it was stored when the job started.
    AssistantSessionRecord record{};
    // Series labels of the session's mode the reply may suggest; none when it has labels.
    std::vector<std::string> candidateLabels{};
};

// The spoken lines, oldest first, as "You: …" or "Them: …", one per line, up to and including the
// line that brings the count of characters (each line counted with its line break) to `limit`.
// Pictures and empty lines are skipped.
std::string labellingExcerpt(const AssistantSessionRecord& record, std::size_t limit);

// A session is worth titling when something was said and it has an answer, or, outside chat,
// when at least 120 characters were said.
bool isWorthTitling(const AssistantSessionRecord& record, std::string_view excerpt);

// The titling job: asks the engine of the session's mode (live answers when it has none) for a
// title, a summary and one of the candidate series, stores them in `sessions` (which keeps the
// series only on a session without labels and ignores a session it no longer holds) and then calls
// `finished`, on the main queue, whatever the outcome. A failure is logged and stores nothing;
// the job is never retried.
void runSessionTitling(const SessionJobsEnvironment& jobs, AssistantSessionStore& sessions,
                       SessionTitlingJob job, std::function<void()> finished);

}  // namespace korvane
