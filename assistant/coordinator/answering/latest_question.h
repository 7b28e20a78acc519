#pragma once

// Which line of a transcript the assistant answers when nobody picked one: the newest question
// of the other side. Pure functions, any thread.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "assistant/coordinator/assistant_utterance.h"

namespace korvane {

// Whether the text holds a question mark, the ASCII one or the full-width "？".
bool holdsQuestionMark(std::string_view text);

// The newest line of "Them" with a question mark, else the newest line of "Them"; none without
// one. Pictures and empty lines do not count.
std::optional<std::string> latestQuestion(std::span<const AssistantUtterance> lines);

}  // namespace korvane
