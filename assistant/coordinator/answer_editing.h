#pragma once

// The user's edits of answers beside the engine's text: an edit keeps the engine's text as it was
// before the first edit and stamps the time; going back to it, by editing or reverting, makes the
// answer unedited again. Pure functions, any thread.

#include <string_view>
#include <vector>

#include "assistant/coordinator/assistant_answer.h"

namespace korvane {

// The answers with the one of that id given the text. A text that is blank once white space and
// line breaks are trimmed, or one equal to the answer's text, changes nothing.
std::vector<AssistantAnswer> edited(std::vector<AssistantAnswer> answers, Uuid id,
                                    std::string_view text, WallTime at);
// The answers with the one of that id back at the engine's text; an unedited answer stays.
std::vector<AssistantAnswer> reverted(std::vector<AssistantAnswer> answers, Uuid id);

}  // namespace korvane
