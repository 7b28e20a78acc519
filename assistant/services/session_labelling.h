#pragma once

// The job that labels a saved session: a short title, a one-sentence summary and, when the
// caller offers the names of recurring meeting series, the one the session belongs to. Asked of
// the engine of the session's own mode, without images. Main thread.

#include <functional>
#include <string>
#include <vector>

#include "assistant/services/session_summary.h"
#include "core/result.h"
#include "settings/assistant/assistant_mode.h"

namespace korvane {

struct SessionJobsEnvironment;


// Answers through `done`, on the main thread: the summary, its series one of `series` as spelled
// there or none; the engine's error unchanged; emptyResponse when the reply holds no title (logged
// with the reply's length).
void summarizeSession(const SessionJobsEnvironment& environment, std::string excerpt,
                      std::string language, std::vector<std::string> series, AssistantMode mode,
                      std::function<void(Result<SessionSummary>)> done);

}  // namespace korvane
