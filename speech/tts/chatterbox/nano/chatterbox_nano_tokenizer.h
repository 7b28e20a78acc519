#pragma once

// ChatterboxNanoTokenizer: English text for the Nano Chatterbox model into the ids of its
// byte-level BPE vocabulary (the GPT-2 scheme). encode() cuts out the added tokens (tried at
// every character), splits the rest by the GPT-2 pre-tokenisation pattern, writes each piece's
// UTF-8 bytes as their byte characters and joins them by ranked pair merges; a symbol the
// vocabulary lacks is dropped. prepareText() is the clean-up every request gets first.
//
// Made from "vocab.json", "merges.txt" (one merge per line, "#" lines skipped, rank by line) and
// "added_tokens.json"; format faults are ChatterboxError::malformedAsset naming the file, read
// and JSON errors pass through, merges that are not UTF-8 are refused, and a file above
// kMaximumFileBytes is refused before it is parsed. Immutable once made and shared by the model
// bundle and its copies; any thread.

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
#include "speech/tts/chatterbox/internal/chatterbox_text_steps.h"

namespace korvane::speech {

class ChatterboxNanoTokenizer {
public:
    static constexpr std::size_t kMaximumFileBytes = 64u << 20;

    static Result<std::shared_ptr<const ChatterboxNanoTokenizer>> load(
        const std::filesystem::path& vocabFile, const std::filesystem::path& mergesFile,
        const std::filesystem::path& addedTokensFile);
    // The same from the three files' contents; the names stand for the files in errors.
    static Result<std::shared_ptr<const ChatterboxNanoTokenizer>> parse(
        std::string_view vocabJson, std::string_view merges, std::string_view addedTokensJson,
        std::string_view vocabName = "vocab.json",
        std::string_view addedTokensName = "added_tokens.json");

    // Every vocabulary and added-token id below `vocabularySize`.
    Result<void> validate(std::int64_t vocabularySize) const;

    std::vector<std::int64_t> encode(std::string_view text) const;

    // The request cleaned up: an empty text becomes a fixed sentence, the first letter a
    // capital, white space single blanks, ellipses, colons, dashes and curly quotes plain, and
    // a closing "." unless it ends in a closing mark or is left empty.
    static std::string prepareText(std::string_view text);

    // The one-character text standing for each byte value (GPT-2's byte table).
    static const std::array<std::string, 256>& byteCharacters();

private:
    ChatterboxNanoTokenizer() = default;

    std::unordered_map<std::string, std::int64_t> vocab_;
    std::vector<chatterbox_text::AddedToken> addedTokens_;
    chatterbox_text::MergeRanks mergeRank_;
    std::optional<TextRegex> splitRegex_;
};

}  // namespace korvane::speech
