#pragma once

// ChatterboxTokenizer: text for the multilingual Chatterbox model into the ids of its grapheme
// vocabulary. encode() lower-cases and decomposes (NFKD) the text, tags it with its language
// ("[en]"), writes spaces as "[SPACE]", cuts out the added tokens (tried only at a "["), splits
// the rest into runs of word characters and runs of other non-blank characters, and builds each
// run up from its code points by ranked pair merges; a symbol the vocabulary lacks gets the
// unknown id. prepareText() is the clean-up every request gets first.
//
// Made from one tokenizer JSON file ("model.vocab", "model.merges", "added_tokens"); format
// faults are ChatterboxError::malformedAsset, read and JSON errors pass through, and a file above
// kMaximumFileBytes is refused before it is parsed. Immutable once made and shared by the model
// bundle and its copies; any thread.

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

class ChatterboxTokenizer {
public:
    static constexpr std::size_t kMaximumFileBytes = 64u << 20;

    static Result<std::shared_ptr<const ChatterboxTokenizer>> load(
        const std::filesystem::path& file);
    // The same from the file's bytes.
    static Result<std::shared_ptr<const ChatterboxTokenizer>> parse(std::string_view json);

    // Every vocabulary id, added-token id and the unknown id below `vocabularySize`.
    Result<void> validate(std::int64_t vocabularySize) const;

    std::vector<std::int64_t> encode(std::string_view text, std::string_view language) const;

    // The request cleaned up: an empty text becomes a fixed sentence, the first letter a
    // capital, white space single blanks, ellipses, colons, dashes and curly quotes plain, and
    // the text ends in a closing mark ("." when it ends otherwise or is left empty).
    static std::string prepareText(std::string_view text);

    std::int64_t unknownId() const { return unkId_; }

private:
    ChatterboxTokenizer() = default;

    std::vector<std::int64_t> encodeWord(std::string_view word) const;

    std::unordered_map<std::string, std::int64_t> vocab_;
    std::vector<chatterbox_text::AddedToken> addedTokens_;
    chatterbox_text::MergeRanks mergeRank_;
    std::int64_t unkId_ = 1;
    std::optional<TextRegex> splitRegex_;
};

}  // namespace korvane::speech
