#pragma once

// The vocabulary file format shared by the Parakeet bundles: a JSON array of strings (the token id
// is the position, from 0) or a JSON object whose values are all strings, where every key that
// reads as a decimal integer (optional "+" or "-", then ASCII digits, within the signed 64-bit
// range) is a token id and any other key is skipped. Pure functions, safe from any thread.

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/result.h"
#include "speech/asr/token_vocabulary.h"

namespace korvane::speech {

enum class VocabularyParseFailure {
    // The text is not JSON.
    notJson,
    // Valid JSON of any other shape (an element or value that is not a string, a scalar top level).
    unexpectedShape,
};

Result<TokenVocabulary, VocabularyParseFailure> parseVocabularyJson(std::string_view text);

// The id a vocabulary object key stands for, or none when the key is not a decimal integer that
// fits a signed 64-bit value.
std::optional<std::int64_t> vocabularyKeyId(std::string_view key);

}  // namespace korvane::speech
