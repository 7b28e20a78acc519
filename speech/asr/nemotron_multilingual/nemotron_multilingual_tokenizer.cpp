#include "speech/asr/nemotron_multilingual/nemotron_multilingual_tokenizer.h"


namespace korvane::speech {

namespace {

// Every run of two or more spaces made one, in place.
void collapseSpaceRuns(std::string& text) {
    std::size_t out = 0;
    for (std::size_t in = 0; in < text.size(); ++in) {
        if (text[in] == ' ' && out > 0 && text[out - 1] == ' ')
            continue;
        text[out++] = text[in];
    }
    text.resize(out);
}

}  // namespace

const std::string* NemotronMultilingualTokenizer::piece(std::int64_t tokenId) const {
    return base_.token(tokenId);
}

std::optional<std::int64_t> NemotronMultilingualTokenizer::tagTokenId(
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

std::string NemotronMultilingualTokenizer::unwrapTag(std::string_view tagText) {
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
    for (const std::int64_t id : tokenIds) {
        if (langTagTokenIds_.count(id) != 0) {
            if (!language) {
                if (const std::string* tag = piece(id))
                    language = unwrapTag(*tag);
            }
            continue;
        }
        if (const std::string* text_piece = piece(id))
            text += *text_piece;
    }
    Tokenizer::applyTextRule(text);
    collapseSpaceRuns(text);
    return language;
}

}  // namespace korvane::speech
