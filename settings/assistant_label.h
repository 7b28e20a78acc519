#pragma once

// Labels of assistant sessions (a series name, a topic, a customer): how a label the user typed
// is tidied, how two labels are found to be the same, and the key under which per-mode data about
// a label (its chosen colour) is kept. Pure functions, safe from any thread.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "settings/assistant_mode.h"

namespace korvane {

// The label tidied: control and format characters and line breaks removed, runs of white space
// collapsed to one space with none at either end, at most the first 32 user-perceived characters;
// the empty text when no letter, number or symbol is left.
std::string normalizedAssistantLabel(std::string_view label);

// Each label normalized; empty results and labels whose folded form was already taken dropped;
// first-seen order kept; at most three.
std::vector<std::string> normalizedAssistantLabels(const std::vector<std::string>& labels);

// The label normalized, canonically composed (NFC) and case-folded without a locale; accents and
// widths stay. Two labels with the same fold are the same label.
std::string foldedAssistantLabel(std::string_view label);

// The key of a label within a mode: the mode's raw value, "|" and the folded label, e.g.
// "meetingNotes|daily standup".
std::string assistantLabelKey(std::string_view label, AssistantMode mode);

// 64-bit FNV-1a over the text's UTF-8 bytes; the empty text gives the offset basis.
std::uint64_t fnv1aHash(std::string_view text);

}  // namespace korvane
