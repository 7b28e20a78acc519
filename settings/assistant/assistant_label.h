#pragma once

// Labels of assistant sessions, which the interface calls series: how a text the user typed
// becomes a label, when two labels are the same label, how a session's label list is cleaned and
// toggled. Every part of the program that stores, compares or matches labels uses these and no
// rules of its own. Pure functions, safe from any thread.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// A session carries at most this many labels.
inline constexpr std::size_t kAssistantLabelCap = 3;
// A label keeps at most this many user-perceived characters.
inline constexpr int kLongestAssistantLabel = 32;

// The label a text makes: control, format and line-break characters dropped (so words split only
// by a tab or a line break are joined); words split at white space and joined by single spaces; the
// empty text when no character is a letter, number or symbol (each character judged by its first
// scalar); at most the first 32 user-perceived characters, cut after the spacing, so a cut label
// can end in a space.
std::string normalizedAssistantLabel(std::string_view text);

// What a label's field (the series of new meetings, a template's) stores of the text typed into
// it: the text as typed, cut to its first kLongestAssistantLabel user-perceived characters, so
// that a label is bound alike wherever it is edited or stored. normalizedAssistantLabel makes the
// label of it when a session takes it.
std::string assistantLabelFieldText(std::string_view text);

// What the user reads when a typed name makes no label (normalizedAssistantLabel is empty).
std::string unusableAssistantLabelNote();

// A session's label list: each entry normalized, empty ones and those whose key was already met
// dropped, first-seen order and spelling kept, at most kAssistantLabelCap.
std::vector<std::string> normalizedAssistantLabels(const std::vector<std::string>& labels);

// The form in which labels are compared, never shown: the text normalized (also when it already is
// a label, which drops a space a cut left at its end), canonically composed (NFC) and case-folded
// without a locale. Empty for a text that is no label.
std::string assistantLabelKey(std::string_view text);

// Two texts name the same label: their keys are equal and not empty.
bool sameAssistantLabel(std::string_view a, std::string_view b);

// Whether one of `labels` has the non-empty key `key` (an assistantLabelKey).
bool hasAssistantLabelKey(const std::vector<std::string>& labels, std::string_view key);

// `labels` with `label` taken off when one of them is the same label, else with the normalized
// label appended; the result cleaned by normalizedAssistantLabels. None when nothing changes: the
// label normalizes to empty, or it is new and the list already holds kAssistantLabelCap labels.
std::optional<std::vector<std::string>> toggledAssistantLabels(
    const std::vector<std::string>& labels, std::string_view label);

// 64-bit FNV-1a over the text's UTF-8 bytes; the empty text gives the offset basis.
std::uint64_t fnv1aHash(std::string_view text);

}  // namespace korvane
