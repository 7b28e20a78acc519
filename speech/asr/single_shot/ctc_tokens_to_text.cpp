#include "speech/asr/single_shot/ctc_tokens_to_text.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace korvane::speech {

namespace {

constexpr std::string_view kWordMark = "\u2581";

bool isHorizontalWhitespace(UChar32 character) {
    return character == U'\t' || u_charType(character) == U_SPACE_SEPARATOR;
}

}  // namespace

std::string withWordMarksAsSpaces(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t mark = text.find(kWordMark, position);
        if (mark == std::string_view::npos) {
            result.append(text.substr(position));
            break;
        }
        result.append(text.substr(position, mark - position));
        result.push_back(' ');
        position = mark + kWordMark.size();
    }
    return result;
}

std::string trimmedHorizontalWhitespace(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t begin = 0;
    while (begin < length) {
        std::int32_t next = begin;
        UChar32 character = 0;
        U8_NEXT(bytes, next, length, character);
        if (character < 0 || !isHorizontalWhitespace(character))
            break;
        begin = next;
    }
    std::int32_t end = length;
    while (end > begin) {
        std::int32_t previous = end;
        UChar32 character = 0;
        U8_PREV(bytes, begin, previous, character);
        if (character < 0 || !isHorizontalWhitespace(character))
            break;
        end = previous;
    }
    return std::string(
        text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin)));
}

std::string ctcTokensToText(std::span<const std::int32_t> ids, const TokenVocabulary& vocabulary) {
    std::string joined;
    for (const std::int32_t id : ids) {
        const auto found = vocabulary.find(id);
        if (found != vocabulary.end())
            joined += found->second;
    }
    return trimmedHorizontalWhitespace(withWordMarksAsSpaces(joined));
}

}  // namespace korvane::speech
