#include "speech/asr/nemotron_multilingual/nemotron_multilingual_tokenizer.h"

#include <nlohmann/json.hpp>

#include "core/files/atomic_file.h"
#include "core/json/json.h"
#include "core/text/text_characters.h"
#include "core/text/unicode_text.h"
#include "speech/asr/models/vocabulary_json.h"

namespace korvane::speech {

namespace {

// A vocabulary of a few tens of thousands of pieces is well below this.
constexpr std::size_t kTokenizerSizeLimit = 64 * 1024 * 1024;
constexpr std::string_view kWordBoundary = "\xE2\x96\x81";

// Where the code point that ends just before `end` starts.
std::size_t lastCodePointStart(std::string_view text, std::size_t end) {
    std::size_t start = end - 1;
    while (start > 0 && end - start < 4 &&
           (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
        --start;
    }
    return start;
}

void trimWhitespace(std::string& text) {
    std::size_t end = text.size();
    while (end > 0) {
        const std::size_t start = lastCodePointStart(text, end);
        if (!isWhitespaceOrNewline(codePointAt(text, start)))
            break;
        end = start;
    }
    text.resize(end);
    std::size_t begin = 0;
    while (begin < text.size() && isWhitespaceOrNewline(codePointAt(text, begin))) {
        const auto lead = static_cast<unsigned char>(text[begin]);
        begin += lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    }
    text.erase(0, std::min(begin, text.size()));
}

// Appends a piece with its word-boundary marks read as spaces, never writing two spaces in a row.
void appendPiece(std::string& text, std::string_view piece) {
    const auto appendSpace = [&text] {
        if (text.empty() || text.back() != ' ')
            text.push_back(' ');
    };
    std::size_t at = 0;
    while (at < piece.size()) {
        if (piece.compare(at, kWordBoundary.size(), kWordBoundary) == 0) {
            appendSpace();
            at += kWordBoundary.size();
        } else if (piece[at] == ' ') {
            appendSpace();
            ++at;
        } else {
            text.push_back(piece[at]);
            ++at;
        }
    }
}

}  // namespace

Result<Tokenizer> Tokenizer::fromFile(const std::filesystem::path& vocabularyURL) {
    auto text = readFile(vocabularyURL, kTokenizerSizeLimit);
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
                    "tokenizer.json is not an object of token ids and token texts.");
    }
    std::unordered_map<std::int64_t, std::string> pieces;
    pieces.reserve(parsed->size());
    for (const auto& [key, value] : parsed->items()) {
        if (!value.is_string()) {
            return fail(
                "tokenizer.invalid",
                "tokenizer.json holds a token text that is not a string (key \"" + key + "\").");
        }
        if (auto id = vocabularyKeyId(key))
            pieces.insert_or_assign(*id, value.get<std::string>());
    }
    return Tokenizer(std::move(pieces));
}

const std::string* NemotronMultilingualTokenizer::piece(std::int64_t tokenId) const {
    const auto found = base_.idToToken().find(tokenId);
    return found == base_.idToToken().end() ? nullptr : &found->second;
}

std::optional<std::int64_t> NemotronMultilingualTokenizer::langTagTokenId(
    std::string_view code) const {
    for (const std::int64_t id : langTagTokenIds_) {
        const std::string* text = piece(id);
        if (text && text->size() == code.size() + 2 && text->front() == '<' &&
            text->back() == '>' && std::string_view(*text).substr(1, code.size()) == code) {
            return id;
        }
    }
    return std::nullopt;
}

std::string NemotronMultilingualTokenizer::languageOfTag(std::string_view tagText) {
    if (tagText.size() >= 2 && tagText.front() == '<' && tagText.back() == '>')
        return std::string(tagText.substr(1, tagText.size() - 2));
    return std::string(tagText);
}

NemotronMultilingualDecoded NemotronMultilingualTokenizer::decode(
    std::span<const std::int64_t> tokenIds) const {
    NemotronMultilingualDecoded decoded;
    decoded.detectedLanguage = decodeInto(tokenIds, decoded.text);
    return decoded;
}

std::optional<std::string> NemotronMultilingualTokenizer::decodeInto(
    std::span<const std::int64_t> tokenIds, std::string& text) const {
    text.clear();
    std::optional<std::string> language;
    bool sawTag = false;
    for (const std::int64_t id : tokenIds) {
        if (langTagTokenIds_.count(id) != 0) {
            if (!sawTag) {
                sawTag = true;
                if (const std::string* tag = piece(id))
                    language = languageOfTag(*tag);
            }
            continue;
        }
        if (const std::string* text_piece = piece(id))
            appendPiece(text, *text_piece);
    }
    trimWhitespace(text);
    return language;
}

}  // namespace korvane::speech
