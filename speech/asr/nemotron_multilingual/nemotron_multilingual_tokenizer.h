#pragma once

// The multilingual streaming model's vocabulary. Tokenizer reads "tokenizer.json": a JSON object
// whose keys are token ids in decimal and whose values are the token texts (keys that do not read
// as integers are passed over). NemotronMultilingualTokenizer adds the set of language-tag ids
// ("<en>", "<ja>", ...) and turns token ids into text and the language of the first tag.
// Immutable once made; shared between managers and safe to read from any thread.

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

namespace korvane::speech {

class Tokenizer {
public:
    // A read error is passed on unchanged; text that is not JSON gives the parser's error; any
    // other top level than an object of texts is refused with "tokenizer.invalid".
    static Result<Tokenizer> fromFile(const std::filesystem::path& vocabularyURL);
    static Result<Tokenizer> fromJsonText(std::string_view text);

    explicit Tokenizer(std::unordered_map<std::int64_t, std::string> idToToken)
        : idToToken_(std::move(idToToken)) {}

    const std::unordered_map<std::int64_t, std::string>& idToToken() const { return idToToken_; }

private:
    std::unordered_map<std::int64_t, std::string> idToToken_;
};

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
    // The language-tag id whose text is exactly "<" + code + ">", or none.
    std::optional<std::int64_t> langTagTokenId(std::string_view code) const;

    // The text of the ids without their language tags (U+2581 read as a space, trimmed, runs of
    // spaces made one) and the language of the first tag ("<ja>" gives "ja").
    NemotronMultilingualDecoded decode(std::span<const std::int64_t> tokenIds) const;
    // The same text written into `text` (its capacity reused); returns the language.
    std::optional<std::string> decodeInto(std::span<const std::int64_t> tokenIds,
                                          std::string& text) const;

    // The language a tag's text names: the text without "<" and ">" when it has both and at
    // least two characters, else the text itself.
    static std::string languageOfTag(std::string_view tagText);

private:
    Tokenizer base_;
    std::set<std::int64_t> langTagTokenIds_;
};

}  // namespace korvane::speech
