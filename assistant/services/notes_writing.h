#pragma once

// The job that writes meeting notes: one pass over a session that fits one prompt, or, for a long
// session cut into parts, working notes per part, at most two rounds of merges over batches that
// fit the budget, and one final merge. Every pass runs on the meeting-notes engine, one after
// another; nothing is kept between passes or jobs, so a failed or cancelled job leaves no partial
// notes. Main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/scheduling/cancellation.h"
#include "core/time/clock.h"
#include "core/result.h"
#include "dictation/polish/text_polish_engine.h"
#include "settings/assistant/assistant_session_setup.h"
#include "settings/meetings/assistant_notes_format.h"

namespace korvane {

struct SessionJobsEnvironment;


// The code of the error a cancelled notes job ends with.
inline constexpr std::string_view kNotesCancelledCode = "cancelled";

struct NotesRequest {
    // The transcript cut into consecutive parts, oldest first.
    std::vector<std::string> parts;
    // Screenshots of the session; sent only with the single pass and the final merge.
    std::vector<EngineImage> images;
    std::string language;  // the reply language's prompt name
    AssistantSessionSetup setup;
    AssistantNotesFormat format = AssistantNotesFormat::meeting;
    std::optional<WallTime> date;
    // Positive; compared with user-perceived characters of the notes being merged.
    std::int64_t budget = 1;
    // Called between passes of a job of two or more parts with the zero-based pass and the number
    // of passes (the parts and one merge); may be empty.
    std::function<void(int pass, int passes)> progress;
    // Checked before every part pass and every batch merge.
    CancellationToken cancellation;
};

// Answers the notes through `done`, on the main thread, or the first failing pass's error, or the
// cancelled error (code kNotesCancelledCode).
void writeNotes(const SessionJobsEnvironment& environment, NotesRequest request,
                std::function<void(Result<std::string>)> done);

// The texts gathered in order into batches of at most `budget` user-perceived characters, joined
// by a blank line. A text longer than the budget is a batch of its own and is never cut.
std::vector<std::string> packNotes(const std::vector<std::string>& texts, std::int64_t budget);

}  // namespace korvane
