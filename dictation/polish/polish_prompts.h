#pragma once

// The system prompts with which the program asks every language model (the on-device model, an
// OpenAI-compatible server, the `claude` tool) to copy-edit a dictation, correct a selection or
// edit a selection by a spoken instruction. Constant texts; safe from any thread.

#include <string_view>

namespace korvane {

// Clean-up of a dictated text: fillers, punctuation, clear grammar and spelling, never a
// translation or an answer.
std::string_view dictationCleanupPrompt();
// Correction of a selected text: the same rules for written text.
std::string_view selectionCleanupPrompt();
// Edit of a selected text by a spoken instruction; the user message holds "Instruction: ..." and
// the text after "Text:".
std::string_view editSelectionPrompt();

}  // namespace korvane
