#pragma once

// The system prompts of meeting write-ups: notes of a whole session, notes of one part of a long
// session, the merge of part notes into one set of notes, full minutes, chapters and (through
// transcriptCleanupPrompt) the cleaned-up transcript. Notes follow a section template per notes
// format (automatic uses the meeting one). Blocks are joined with a blank line; texts are English
// and the reply language is inserted by its prompt name. A session date, when given, adds the date
// line. Pure functions, any thread.

#include <optional>
#include <string>
#include <string_view>

#include "core/time/clock.h"
#include "settings/meetings/assistant_meeting_output.h"
#include "settings/meetings/assistant_notes_format.h"

namespace korvane {

struct AssistantSessionSetup;

// The prompt of one write-up output over part `part` of `count`: notes (always the meeting
// template, no screenshot note), minutes and chapters (with the part notice when `count` is 2 or
// more), or the transcript clean-up (which uses neither language nor date).
std::string meetingOutputPrompt(AssistantMeetingOutput output, std::string_view language, int part,
                                int count, const AssistantSessionSetup& setup,
                                std::optional<WallTime> sessionDate);

// The prompt of notes written over the whole session in one pass.
std::string notesPrompt(AssistantNotesFormat format, std::string_view language,
                        const AssistantSessionSetup& setup, std::optional<WallTime> sessionDate,
                        bool screenshot);

// The prompt of the pass over part `part` of `count` of a long session: working notes under the
// format's headings, with the rules of the pass ahead of the general rules; no screenshot note.
std::string notesPartPrompt(int part, int count, AssistantNotesFormat format,
                            std::string_view language, const AssistantSessionSetup& setup,
                            std::optional<WallTime> sessionDate);

// The prompt of the pass that merges the part notes (under "## Part N of M" headings) into one
// set of notes.
std::string notesMergePrompt(AssistantNotesFormat format, std::string_view language,
                             const AssistantSessionSetup& setup,
                             std::optional<WallTime> sessionDate, bool screenshot);

// The concrete format a notes prompt is measured with before the format is final: the format
// itself, or for automatic and meeting the format whose section template is longest in
// user-perceived characters (the earlier format on a tie).
AssistantNotesFormat sizingFormat(AssistantNotesFormat format);

}  // namespace korvane
