#include "speech/asr/merge/internal/piece_text.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace korvane::speech::internal {
namespace {

constexpr std::string_view lowLine = "\u2581";

// Decodes the character at `offset`, advancing it; negative for bytes that are not UTF-8.
UChar32 next(std::string_view text, std::int32_t& offset) {
    UChar32 c = 0;
    U8_NEXT(text.data(), offset, static_cast<std::int32_t>(text.size()), c);
    return c;
}

bool isPunctuationOrSymbol(UChar32 c) {
    return c >= 0 && (U_GET_GC_MASK(c) & (U_GC_P_MASK | U_GC_S_MASK)) != 0;
}

bool isTrimmed(UChar32 c) {
    return c >= 0 && ((U_GET_GC_MASK(c) & U_GC_P_MASK) != 0 || u_isUWhiteSpace(c));
}

}  // namespace

bool hasWordStartMarker(std::string_view piece) {
    return piece.starts_with(lowLine) || piece.starts_with(' ');
}

std::string_view dropWordStartMarker(std::string_view piece) {
    if (piece.starts_with(lowLine)) {
        return piece.substr(lowLine.size());
    }
    if (piece.starts_with(' ')) {
        return piece.substr(1);
    }
    return piece;
}

bool hasWordContent(std::string_view text) {
    std::int32_t offset = 0;
    while (offset < static_cast<std::int32_t>(text.size())) {
        if (!isPunctuationOrSymbol(next(text, offset))) {
            return true;
        }
    }
    return false;
}

std::string trimPunctuationAndWhitespace(std::string_view text) {
    const auto size = static_cast<std::int32_t>(text.size());
    std::int32_t begin = 0;
    while (begin < size) {
        std::int32_t after = begin;
        if (!isTrimmed(next(text, after))) {
            break;
        }
        begin = after;
    }
    std::int32_t end = size;
    while (end > begin) {
        std::int32_t before = end;
        UChar32 c = 0;
        U8_PREV(text.data(), begin, before, c);
        if (!isTrimmed(c)) {
            break;
        }
        end = before;
    }
    return std::string(
        text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin)));
}

bool startsWithLetter(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    std::int32_t offset = 0;
    const UChar32 c = next(text, offset);
    return c >= 0 && u_isUAlphabetic(c);
}

}  // namespace korvane::speech::internal
