#include "speech/asr/cohere/cohere_detokenizer.h"

#include <optional>

#include "core/text/text_characters.h"
#include "core/text/utf8_sequence.h"
#include "speech/asr/cohere/cohere_asr_config.h"

namespace korvane::speech {

namespace {

constexpr std::string_view kCohereWordStart = "\xE2\x96\x81";

std::optional<int> cohereHexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

// The byte of a piece "<0xHH>", or none for any other piece.
std::optional<char> cohereBytePiece(std::string_view piece) {
    if (piece.size() != 6 || !piece.starts_with("<0x") || piece.back() != '>')
        return std::nullopt;
    const auto high = cohereHexDigit(piece[3]);
    const auto low = cohereHexDigit(piece[4]);
    if (!high || !low)
        return std::nullopt;
    return static_cast<char>(*high * 16 + *low);
}

// Appends the gathered bytes as UTF-8, each bad sequence as one U+FFFD, and empties them.
void cohereFlushBytes(std::string& bytes, std::string& text) {
    text += repairedUtf8(bytes);
    bytes.clear();
}

}  // namespace

std::string cohereDetokenize(std::span<const std::int64_t> ids,
                             const CohereVocabulary& vocabulary) {
    std::string text;
    std::string bytes;
    for (const std::int64_t id : ids) {
        if (id <= CohereAsrConfig::lastControlId)
            continue;
        const auto found = vocabulary.find(id);
        if (found == vocabulary.end() || found->second.empty() || found->second.starts_with("<|")) {
            continue;
        }
        if (const auto byte = cohereBytePiece(found->second)) {
            bytes.push_back(*byte);
            continue;
        }
        cohereFlushBytes(bytes, text);
        text += found->second;
    }
    cohereFlushBytes(bytes, text);

    std::string spaced;
    spaced.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (text.compare(at, kCohereWordStart.size(), kCohereWordStart) == 0) {
            spaced.push_back(' ');
            at += kCohereWordStart.size();
        } else {
            spaced.push_back(text[at++]);
        }
    }
    return trimmed(spaced, CharacterClass::Blanks);
}

}  // namespace korvane::speech
