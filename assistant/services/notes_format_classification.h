#pragma once

// The job that asks the meeting-notes engine which kind of session a transcript excerpt comes
// from (a meeting, a lecture, a one-on-one, an interview or a sales call), so the notes take the
// shape that fits. Main thread.

#include <functional>
#include <string>

#include "settings/meetings/assistant_notes_format.h"

namespace korvane {

struct SessionJobsEnvironment;


// Always answers a concrete format through `done`, on the main thread: the one the engine's
// "Format:" line names, else meeting, also when the engine fails (logged). An empty excerpt is a
// meeting at once, without asking any engine.
void classifyNotesFormat(const SessionJobsEnvironment& environment, std::string excerpt,
                         std::function<void(AssistantNotesFormat)> done);

}  // namespace korvane
