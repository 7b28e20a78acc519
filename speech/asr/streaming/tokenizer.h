#pragma once

// Tokenizer: the id-to-piece vocabulary of a streaming recogniser, read from a "vocab.json" or
// "tokenizer.json" object whose keys are token ids in decimal (an optional "+" or "-", then ASCII
// digits, within the signed 64-bit range) and whose values are the pieces; other keys are passed
// over, and when two keys name one id the later one wins. A piece that opens a word begins with
// U+2581. The text of a list of ids is their pieces joined (ids without a piece add nothing), each
// U+2581 read as a space, spaces and tabs trimmed at both ends: ▁hel, lo, ▁world give
// "hello world". Immutable once made; shared between engines and safe to read from any thread.

#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/result.h"

namespace korvane::speech {

class Tokenizer {
public:
    // A read error is passed on unchanged; text that is not JSON gives the parser's error; any
    // other top level than an object of texts is refused with "tokenizer.invalid". The file is
    // read up to 64 MiB.
    static Result<Tokenizer> fromFile(const std::filesystem::path& vocabularyURL);
    static Result<Tokenizer> fromJsonText(std::string_view text);

    explicit Tokenizer(std::unordered_map<std::int64_t, std::string> idToToken,
                       std::map<std::string, std::string, std::less<>> vocab = {})
        : vocab_(std::move(vocab)), idToToken_(std::move(idToToken)) {}

    // The whole object as read, key text to piece.
    const std::map<std::string, std::string, std::less<>>& vocab() const { return vocab_; }
    const std::unordered_map<std::int64_t, std::string>& idToToken() const { return idToToken_; }

    // The piece of an id, or null.
    const std::string* token(std::int64_t id) const;
    std::string decode(std::span<const std::int64_t> ids) const;

    // The text rule on pieces already joined: U+2581 read as a space, spaces and tabs trimmed.
    static std::string textOfJoinedPieces(std::string_view joined);
    // The same rule in place, keeping the text's capacity.
    static void applyTextRule(std::string& joined);

private:
    std::map<std::string, std::string, std::less<>> vocab_;
    std::unordered_map<std::int64_t, std::string> idToToken_;
};

}  // namespace korvane::speech
