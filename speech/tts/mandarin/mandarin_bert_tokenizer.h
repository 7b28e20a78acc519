#pragma once

// MandarinBertTokenizer: the character-level BERT tokenizer of the g2pW polyphone model, from
// "vocab.txt" (one token per line, its id the line number; a CR before the LF is not part of
// the token). encode() frames the characters with [CLS] and [SEP], pads with [PAD] to the
// model's length and records where each character's token lies; characters past the length are
// cut off and unknown ones get [UNK]. A vocabulary without the four special tokens is
// LoadError::missingSpecialToken. Immutable value; any thread.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/result.h"

namespace korvane::speech {

struct MandarinBertTokenizer {
    struct LoadError {
        std::string token;
        // "BERT vocab is missing required special token '<token>'".
        std::string description() const;
        Error toError() const;
    };

    struct Encoded {
        std::vector<std::int32_t> inputIds;
        std::vector<std::int32_t> attentionMask;
        std::vector<std::int32_t> tokenTypeIds;
        std::vector<std::size_t> tokenPositionForChar;

        bool operator==(const Encoded&) const = default;
    };

    static constexpr std::size_t kMaximumFileBytes = 16u << 20;

    std::unordered_map<std::string, std::int32_t> vocab;
    std::int32_t clsId = 0;
    std::int32_t sepId = 0;
    std::int32_t padId = 0;
    std::int32_t unkId = 0;

    static Result<MandarinBertTokenizer> fromVocab(
        std::unordered_map<std::string, std::int32_t> vocab);
    static Result<MandarinBertTokenizer> parse(std::string_view vocabText);
    static Result<MandarinBertTokenizer> load(const std::filesystem::path& file);

    // `maxLength` at least 2.
    Encoded encode(const std::vector<std::string>& characters, std::size_t maxLength) const;
};

}  // namespace korvane::speech
