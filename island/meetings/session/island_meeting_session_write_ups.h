#pragma once

// What the meeting session panel decides about write-ups, beside its views: whether one can start
// now, the tooltip and symbol of each kind, the symbol of each notes shape, the meeting setup in
// force and the status line of an answer being written. Pure functions over the meetings
// coordinator and the settings; main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "settings/meetings/assistant_meeting_output.h"
#include "settings/meetings/assistant_meeting_setup.h"
#include "settings/meetings/assistant_notes_format.h"

namespace korvane {

class AppSettings;
class AssistantCoordinator;
struct AssistantLiveProgress;

// True when a write-up can start now: nothing is being written in the coordinator's mode, and the
// shown conversation is captured live or has lines.
bool canWriteUp(const AssistantCoordinator& coordinator);

// The tooltip of a write-up choice: the kind's request text, followed by a notice of the passes
// when the write-up takes two or more.
std::string writeUpHelp(AssistantMeetingOutput output, std::int64_t passes);

// The symbol of a write-up kind ("list.clipboard", "doc.text", "text.quote",
// "list.bullet.indent") and of a notes shape ("wand.and.stars", "person.3", ...).
std::string_view writeUpSymbol(AssistantMeetingOutput output);
std::string_view notesShapeSymbol(AssistantNotesFormat format);

// The coordinator's meeting setup, else the meeting settings' (rebuilt at each call).
AssistantMeetingSetup effectiveMeetingSetup(const AssistantCoordinator& coordinator,
                                            const AppSettings& settings);

// The one-line status of an answer being written: the retry notice, else the engine's activity,
// else "Thinking…" (also without progress).
std::string answerProgressLine(const std::optional<AssistantLiveProgress>& progress);

}  // namespace korvane
