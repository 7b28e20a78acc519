#include "speech/diarization/offline/internal/lenient_base64.h"

#include <cstdint>

namespace korvane::speech::internal {

namespace {

int lenientBase64Value(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

}  // namespace

std::optional<std::string> decodeLenientBase64(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3 + 3);
    std::uint32_t bits = 0;
    int bitCount = 0;
    std::size_t characters = 0;
    std::size_t padding = 0;
    for (const char c : text) {
        if (c == '=') {
            ++padding;
            continue;
        }
        const int value = lenientBase64Value(c);
        if (value < 0)
            continue;
        // Data after padding: the text ended and went on.
        if (padding > 0)
            return std::nullopt;
        ++characters;
        bits = (bits << 6) | static_cast<std::uint32_t>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes.push_back(static_cast<char>((bits >> bitCount) & 0xFF));
        }
    }
    if (characters % 4 == 1 || padding > 2)
        return std::nullopt;
    if (padding > 0 && (characters + padding) % 4 != 0)
        return std::nullopt;
    return bytes;
}

}  // namespace korvane::speech::internal
