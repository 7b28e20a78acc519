#pragma once

// How a conversation becomes a saved session record: its transcript lines, its answers and the
// session's end date. Pure functions, any thread.

#include <optional>
#include <span>

#include "core/clock.h"
#include "settings/assistant_mode.h"

namespace korvane {

struct AssistantAnswer;
struct AssistantSessionAnswer;
struct AssistantSessionLine;
struct AssistantUtterance;

// A picture entry (an image, or the placeholder of one not loaded yet) becomes a screenshot line
// with the picture's id; a spoken line keeps its side and text.
AssistantSessionLine sessionLine(const AssistantUtterance& utterance);
// The answer with its id and its origin as text (a rewrite by its title).
AssistantSessionAnswer sessionAnswer(const AssistantAnswer& answer);

// When a session ended: the last line, else the last answer, in live answers and meeting notes;
// in chat the later of the two. None without either.
std::optional<WallTime> sessionEndDate(std::span<const AssistantUtterance> utterances,
                                       std::span<const AssistantAnswer> answers,
                                       AssistantMode mode);

}  // namespace korvane
