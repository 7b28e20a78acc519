#pragma once

// The multilingual streaming model's vocabulary: the streaming Tokenizer of "tokenizer.json"
// (speech/asr/streaming/tokenizer.h) and the set of language-tag ids ("<en>", "<ja>", ...), turning
// token ids into text and the language of the first tag that has a piece. Immutable once made;
// shared between managers and safe to read from any thread.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/result.h"
#include "speech/asr/streaming/tokenizer.h"

namespace korvane::speech {

struct NemotronMultilingualDecoded {
    std::string text;
    std::optional<std::string> detectedLanguage;

    bool operator==(const NemotronMultilingualDecoded&) const = default;
};

class NemotronMultilingualTokenizer {
public:
    NemotronMultilingualTokenizer(Tokenizer base, std::set<std::int64_t> langTagTokenIds)
        : base_(std::move(base)), langTagTokenIds_(std::move(langTagTokenIds)) {}

    const Tokenizer& base() const { return base_; }
    const std::set<std::int64_t>& langTagTokenIds() const { return langTagTokenIds_; }

    // The token's text, or null when the vocabulary has none for the id.
    const std::string* piece(std::int64_t tokenId) const;
    // The first language-tag id (in id order) whose text is exactly "<" + code + ">", or none.
    std::optional<std::int64_t> tagTokenId(std::string_view code) const;

    // The text of the ids without their language tags (U+2581 read as a space, spaces and tabs
    // trimmed at both ends, then every run of spaces made one) and the language of the first tag
    // that has a piece ("<ja>" gives "ja"); a tag without a piece names no language.
    NemotronMultilingualDecoded decode(std::span<const std::int64_t> tokenIds) const;
    // The same text written into `text` (its capacity reused); returns the language.
    std::optional<std::string> decodeInto(std::span<const std::int64_t> tokenIds,
                                          std::string& text) const;

    // The language a tag's text names: the text without "<" and ">" when it has both and at
    // least two characters ("<>" gives ""), else the text itself.
    static std::string unwrapTag(std::string_view tagText);

private:
    Tokenizer base_;
    std::set<std::int64_t> langTagTokenIds_;
};

}  // namespace korvane::speech
