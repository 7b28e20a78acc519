#pragma once

// The sizes and captions of meeting write-ups read in parts: the transcript budget each part may
// fill in the meeting engine's window, and the caption a notes answer is shown under. Pure
// functions, any thread.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/clock.h"
#include "settings/assistant_meeting_output.h"
#include "settings/assistant_notes_format.h"

namespace korvane {

// The most parts a write-up reads; a longer meeting is covered by its most recent ones.
inline constexpr std::int64_t kWriteUpPartLimit = 12;

// The transcript budget of one part, in estimated tokens, for a window of `window` tokens and a
// system prompt estimated at `promptTokens`. Notes, minutes and chapters keep 2048 tokens for the
// reply (never below 400); the cleaned-up transcript, whose reply is as long as its input, gets
// half of what the prompt and the reserve leave, or 400 when that is under 800.
std::int64_t writeUpBudget(AssistantMeetingOutput output, std::int64_t window,
                           std::int64_t promptTokens);

// "Notes · 14:05 · Lecture · whole session", or "· most recent part" at the end when the notes
// cover only the tail of the meeting. The time in the short style of `locale` and `timeZone`
// (empty: the process's); automatic reads as meeting.
std::string notesCaption(WallTime moment, AssistantNotesFormat format, bool mostRecentPart,
                         std::string_view locale = {}, std::string_view timeZone = {});

}  // namespace korvane
