#pragma once

// The echoed-line test: when the computer plays the other side of a call aloud, the microphone's
// recogniser writes down the same words again. echoMatches() finds the earlier lines of
// one speaker that say nearly what a new line says, within 8 seconds of it, so the assistant can
// drop the echoed copy. Texts are compared in a normalised form (lower case, no accents, runs of
// letters and digits joined by one space), by length ratio and edit distance in user-perceived
// characters. Pure functions, safe from any thread.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assistant/coordinator/assistant_utterance.h"

namespace korvane {

// "Hello, World!" and "hello world" both become "hello world"; "Café" becomes "cafe".
std::string echoNormalizedText(std::string_view text);

// 0 to 1: 1 for equal texts, 0 when either is empty; below 0.85 in length ratio the ratio
// itself, else 1 - edit distance / longer length. Both texts are normalised already.
double textSimilarity(std::string_view a, std::string_view b);

// Indices (ascending) of the lines of `speaker`, without a screenshot, whose normalised text has
// at least 16 characters and is at least 0.85 similar to `text`'s; the walk goes back from the
// last line and stops at the first line more than 8 seconds from `date`. A text of fewer than 16
// normalised characters matches nothing.
std::vector<std::size_t> echoMatches(std::string_view text,
                                                AssistantUtterance::Speaker speaker,
                                                std::span<const AssistantUtterance> lines,
                                                WallTime date);

}  // namespace korvane
