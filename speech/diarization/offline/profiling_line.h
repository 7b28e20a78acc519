#pragma once

// Profiling lines of the offline diarization stages: one line of timings per stage and run,
// "[Profiling] " + text + a line feed in UTF-8, written to standard error, where a developer
// timing a run reads them beside the program's other output. The writer is injected (the manager
// hands its own to every stage), so a test reads the lines and a failing writer can be had; a
// write that fails is logged at warning level as "Failed to write profiling log: " + its text.

#include <functional>
#include <string_view>

#include "core/result.h"
#include "speech/app_logger.h"

namespace korvane::speech {

// Writes bytes to standard error (or where a test wants them).
using StandardErrorWriter = std::function<Result<void>(std::string_view bytes)>;

// The process's standard error: every byte written, interrupted writes retried; a failure is
// the system's error text ("io").
StandardErrorWriter processStandardError();

void writeProfilingLine(const StandardErrorWriter& writer, std::string_view text,
                        const AppLogger& failureLogger);

}  // namespace korvane::speech
