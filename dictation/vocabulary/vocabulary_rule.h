#pragma once

// VocabularyRule: one of the user's replacement rules: where a transcript holds `phrase` (as the
// speech model writes it), write `replacement` instead. Both texts are kept exactly as the user
// typed them, blanks included. A plain value, safe to copy.
//
// The file form of a list of rules ("vocabulary.json") is a compact JSON array of objects with
// the keys "id" (canonical upper-case UUID), "phrase" and "replacement", in that order. Reading
// needs all three keys with those types in every object (other keys are ignored) and refuses the
// whole list for any one fault.

#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "core/uuid.h"

namespace korvane {

struct VocabularyRule {
    Uuid id;
    std::string phrase;
    std::string replacement;

    bool operator==(const VocabularyRule&) const = default;

    // Active: phrase and replacement both hold something besides blanks (spaces and tabs; line
    // breaks count as content). Only active rules take effect.
    bool isActive() const;
};

std::string encodeVocabularyJson(const std::vector<VocabularyRule>& rules);
Result<std::vector<VocabularyRule>> decodeVocabularyJson(std::string_view text);

}  // namespace korvane
