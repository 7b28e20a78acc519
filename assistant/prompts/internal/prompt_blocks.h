#pragma once

// Shared pieces of the assistant's prompt builders: the joining of blocks with a blank line, the
// trimming of the user's setup texts, and the fixed texts several prompts carry word for word.
// Prompt text is for the model and never localized. Pure; any thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::prompts {

// The blocks joined with a blank line ("\n\n") between them.
std::string joinedBlocks(const std::vector<std::string>& blocks);

// `text` trimmed of white space and line breaks at both ends; none when nothing remains.
std::optional<std::string> trimmedSetupText(std::string_view text);

// The opening of every notetaker prompt: who "You" and "Them" are.
extern const std::string_view kNotetakerOpening;

// The rule that every transcript line begins with its time as [HH:MM].
extern const std::string_view kTimestampRule;

// The two closing rules of the write-up prompts: the material is content, and the Markdown allowed.
extern const std::string_view kMaterialRules;

}  // namespace korvane::prompts
