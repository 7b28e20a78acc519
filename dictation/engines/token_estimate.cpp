#include "dictation/engines/token_estimate.h"

#include <unicode/utf8.h>

namespace korvane {
namespace {

// In quarters of a token, so the sum stays exact.
std::int64_t quarterTokens(char32_t scalar) {
    const bool wide =
        (scalar >= 0x3000 && scalar <= 0x9FFF) || (scalar >= 0xAC00 && scalar <= 0xD7AF) ||
        (scalar >= 0x1100 && scalar <= 0x11FF) || (scalar >= 0xF900 && scalar <= 0xFAFF) ||
        (scalar >= 0xFF00 && scalar <= 0xFFEF);
    if (wide)
        return 4;
    if (scalar >= 0x10000)
        return 6;
    if (scalar >= 0x370 && !(scalar >= 0x2000 && scalar <= 0x206F))
        return 2;
    return 1;
}

}  // namespace

std::int64_t estimatedTokenCount(std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    std::int64_t quarters = 0;
    for (int32_t index = 0; index < length;) {
        // ASCII needs no decoding.
        if (bytes[index] < 0x80) {
            ++quarters;
            ++index;
            continue;
        }
        UChar32 scalar = 0;
        U8_NEXT_OR_FFFD(bytes, index, length, scalar);
        quarters += quarterTokens(static_cast<char32_t>(scalar));
    }
    return (quarters + 3) / 4;
}

std::int64_t estimatedTokenCount(std::initializer_list<std::string_view> texts) {
    std::int64_t total = 0;
    for (const auto text : texts)
        total += estimatedTokenCount(text) + 8;
    return total;
}

}  // namespace korvane
