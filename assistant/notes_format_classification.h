#pragma once

// The notes-format classification: the prompt that asks a model which kind of session a
// transcript excerpt comes from, and the format taken from its answer. The prompt lists every
// concrete format by its English prompt name with a short description and asks for one line
// "Format: <name>". Prompt text is for the model and never localized. Pure functions; any thread.

#include <string>
#include <string_view>

#include "core/result.h"
#include "settings/assistant_notes_format.h"

namespace korvane {

// The instruction, one line per concrete format ("- Meeting — ...."), joined with line feeds, and
// the request for exactly one line "Format: <name>", with Meeting for an unclear kind.
std::string notesFormatClassificationPrompt();

// The format a classification settles on: the one the reply names, else meeting, also when the
// request failed. Never automatic. Logs "Session classified as" and the format's prompt name.
AssistantNotesFormat classifiedNotesFormat(const Result<std::string>& reply);

}  // namespace korvane
