#pragma once

// BpeTokenizer: turns text into the token ids of a CTC model's vocabulary by the byte-pair merges
// of a model-hub "tokenizer.json" (only the "BPE" model type). The text is lower-cased, NFKC
// normalised, every space written as the word-start mark U+2581 ("▁", optionally one more in
// front), cut into user-perceived characters, and merged pair by pair, lowest merge rank first.
// Pieces that no map holds become "<unk>", else 0. Canonically equivalent pieces compare equal.
// Immutable once loaded; shared and used from any thread.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/result.h"

namespace korvane::speech {

class BpeTokenizer {
public:
    // The tokenizer's own load failures; file-reading and JSON errors pass through unchanged.
    struct Error {
        enum class Kind { fileNotFound, invalidJSON, missingField, unsupportedTokenizerType };
        Kind kind = Kind::invalidJSON;
        // fileNotFound: the file's path; invalidJSON: the detail; missingField: the field path;
        // unsupportedTokenizerType: the type found.
        std::string value;

        // "tokenizer.json not found at <path>", "Invalid JSON: <detail>", "Missing required
        // field: <field>", "Unsupported tokenizer type: <type>. Only 'BPE' is supported."
        std::string description() const;
        // Code "bpe-tokenizer.<case>", the description as message.
        korvane::Error toError() const;
        bool operator==(const Error&) const = default;
    };

    // "tokenizer.json" in `folder`.
    static Result<std::shared_ptr<const BpeTokenizer>> load(const std::filesystem::path& folder);

    std::vector<std::int64_t> encode(std::string_view text, bool addPrefixSpace) const;

    // Pieces and ids as loaded (keys in canonical composed form).
    const std::map<std::string, std::int64_t, std::less<>>& vocab() const { return vocab_; }
    const std::vector<std::pair<std::string, std::string>>& merges() const { return merges_; }
    const std::map<std::string, std::int64_t, std::less<>>& addedTokens() const {
        return addedTokens_;
    }

    BpeTokenizer(std::map<std::string, std::int64_t, std::less<>> vocab,
                 std::vector<std::pair<std::string, std::string>> merges,
                 std::map<std::string, std::int64_t, std::less<>> addedTokens);

private:
    std::int64_t idOf(const std::string& piece) const;

    std::map<std::string, std::int64_t, std::less<>> vocab_;
    std::vector<std::pair<std::string, std::string>> merges_;
    std::map<std::string, std::int64_t, std::less<>> addedTokens_;
    // A pair's rank: the position of its first occurrence in merges_.
    std::map<std::pair<std::string, std::string>, std::size_t> ranks_;
};

}  // namespace korvane::speech
