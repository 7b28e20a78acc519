#pragma once

// NeuTtsBpeTokenizer: text into the token ids of the NeuTTS language model, read from the
// model's "tokenizer.json" (a `model` object with `vocab` and `merges`, `added_tokens`, and a
// `pre_tokenizer` whose Split entry gives the pattern that cuts text into pieces). Byte-level
// BPE: each piece's UTF-8 bytes become their byte characters (GPT-2's table), adjacent symbols
// are merged lowest rank first (the leftmost pair on equal ranks), and the symbols are looked up
// in the vocabulary; a symbol the vocabulary lacks is dropped.
//
// Merging keeps its pairs in a heap, so a piece of n bytes costs O(n log n) even when it is a
// megabyte of letters with no space. Format faults are NeuTtsError::malformedTokenizerJson; read,
// JSON and pattern errors pass through. Immutable once made and shared; any thread.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/result.h"
#include "core/text/text_regex.h"

namespace korvane::speech {

class NeuTtsBpeTokenizer {
public:
    // The pattern used when the file names none.
    static constexpr std::string_view kDefaultPattern =
        "(?i:'s|'t|'re|'ve|'m|'ll|'d)|[^\\r\\n\\p{L}\\p{N}]?\\p{L}+|\\p{N}| "
        "?[^\\s\\p{L}\\p{N}]+[\\r\\n]*|\\s*[\\r\\n]+|\\s+(?!\\S)|\\s+";

    static Result<std::shared_ptr<const NeuTtsBpeTokenizer>> load(
        const std::filesystem::path& file);
    // The same from the file's contents.
    static Result<std::shared_ptr<const NeuTtsBpeTokenizer>> parse(std::string_view json);

    // Never fails; text the pattern cannot be run over gives no ids.
    std::vector<std::int64_t> encode(std::string_view text) const;
    // The id of a token text: the added tokens first, then the vocabulary.
    std::optional<std::int64_t> tokenID(std::string_view token) const;

    const std::string& splitPattern() const { return splitRegex_->pattern(); }
    // The one-character text standing for each byte value.
    static const std::array<std::string, 256>& byteCharacters();

private:
    NeuTtsBpeTokenizer() = default;
    void mergePiece(std::vector<std::string>& symbols) const;

    std::unordered_map<std::string, std::int64_t> vocab_;
    std::unordered_map<std::string, std::int64_t> addedTokens_;
    std::unordered_map<std::string, std::int64_t> mergeRank_;
    std::optional<TextRegex> splitRegex_;
};

}  // namespace korvane::speech
