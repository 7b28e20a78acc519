#pragma once

// Saved assistant sessions for the benchmarks: meeting sessions an hour apart, each of spoken
// lines five seconds apart and answers two minutes apart, all labelled "Weekly".

#include <cstddef>
#include <string>

#include "assistant/sessions/assistant_session_record.h"
#include "core/time/clock.h"

namespace korvane::bench {

// The start of session 0; session n starts n hours later.
extern const WallTime kSessionsStart;

// A sentence of a meeting, numbered by `n`.
std::string meetingSentence(std::size_t n);

// Session `index` with `lines` spoken lines and `answers` answers, under a fresh id.
AssistantSessionRecord meetingSession(std::size_t index, std::size_t lines, std::size_t answers);

}  // namespace korvane::bench
