#include "speech/asr/streaming/tokenizer.h"

#include <nlohmann/json.hpp>

#include "core/files/atomic_file.h"
#include "core/json/json.h"
#include "speech/asr/models/vocabulary_json.h"

namespace korvane::speech {

namespace {

// A vocabulary of a few tens of thousands of pieces is well below this.
constexpr std::size_t kStreamingTokenizerSizeLimit = 64 * 1024 * 1024;
constexpr std::string_view kStreamingWordMark = "\xE2\x96\x81";

}  // namespace

Result<Tokenizer> Tokenizer::fromFile(const std::filesystem::path& vocabularyURL) {
    auto text = readFile(vocabularyURL, kStreamingTokenizerSizeLimit);
    if (!text)
        return fail(text.error());
    return fromJsonText(*text);
}

Result<Tokenizer> Tokenizer::fromJsonText(std::string_view text) {
    auto parsed = parseJson(text);
    if (!parsed)
        return fail(parsed.error());
    if (!parsed->is_object()) {
        return fail("tokenizer.invalid",
                    "The vocabulary is not an object of token ids and token texts.");
    }
    std::unordered_map<std::int64_t, std::string> pieces;
    std::map<std::string, std::string, std::less<>> vocab;
    pieces.reserve(parsed->size());
    for (const auto& [key, value] : parsed->items()) {
        if (!value.is_string()) {
            return fail("tokenizer.invalid",
                        "The vocabulary holds a token text that is not a string (key \"" + key +
                            "\").");
        }
        const std::string& piece = value.get_ref<const std::string&>();
        if (auto id = vocabularyKeyId(key))
            pieces.insert_or_assign(*id, piece);
        vocab.emplace(key, piece);
    }
    return Tokenizer(std::move(pieces), std::move(vocab));
}

const std::string* Tokenizer::token(std::int64_t id) const {
    const auto found = idToToken_.find(id);
    return found == idToToken_.end() ? nullptr : &found->second;
}

std::string Tokenizer::decode(std::span<const std::int64_t> ids) const {
    std::string text;
    for (const std::int64_t id : ids) {
        if (const std::string* piece = token(id))
            text += *piece;
    }
    applyTextRule(text);
    return text;
}

std::string Tokenizer::textOfJoinedPieces(std::string_view joined) {
    std::string text(joined);
    applyTextRule(text);
    return text;
}

void Tokenizer::applyTextRule(std::string& text) {
    std::size_t out = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (text.compare(at, kStreamingWordMark.size(), kStreamingWordMark) == 0) {
            text[out++] = ' ';
            at += kStreamingWordMark.size();
        } else {
            text[out++] = text[at++];
        }
    }
    text.resize(out);
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t end = text.size();
    while (end > 0 && blank(text[end - 1]))
        --end;
    text.resize(end);
    std::size_t begin = 0;
    while (begin < text.size() && blank(text[begin]))
        ++begin;
    text.erase(0, begin);
}

}  // namespace korvane::speech
