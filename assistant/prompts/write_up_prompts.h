#pragma once

// Prompts of the jobs that turn a recorded session into a document or a label: the notice that a
// long session is read in parts, the clean-up of a raw transcript, the labelling of a saved
// conversation (title, summary and, optionally, its recurring series) and the choice of a notes
// format. Texts are English; blocks are joined with a blank line. Pure functions, any thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

struct AssistantSessionSetup;

// The notice that this is part `part` of `count` of a long session, read as a consecutive slice;
// none when `count` is below 2.
std::optional<std::string> sessionPartPrompt(int part, int count);

// The system prompt that turns a raw transcript (or one part of it) into a readable one, keeping
// every speaker's own language: no reply language and no date line.
std::string transcriptCleanupPrompt(int part, int count, const AssistantSessionSetup& setup);

// The prompt that asks for a "Title:" and a "Summary:" line in `language`, and, when `series` is
// not empty, a "Series:" line naming one of them (unchanged, joined with " | ") or none.
std::string sessionLabelPrompt(std::string_view language, const std::vector<std::string>& series);

// The prompt that asks which concrete notes format a transcript excerpt is, one line per format
// with its prompt name and description, answered as one "Format: <name>" line.
std::string notesFormatPrompt();

}  // namespace korvane
