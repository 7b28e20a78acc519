#pragma once

// The UTF-8 sequence that starts at byte `i` of `text`: its length and whether it is valid. An
// invalid one (a stray continuation byte, an overlong form, a surrogate, past U+10FFFF, cut
// short) spans the longest start of a valid sequence, at least one byte, which reads as one
// U+FFFD (as the JSON library and most decoders replace it). Pure.
// isValidUtf8: whether every sequence of a text is valid in that sense.
// repairedUtf8: a text with each invalid sequence replaced by U+FFFD, as readers of outside
// text hand it on.
// appendUtf8: a code point appended in UTF-8 (the caller keeps surrogates and values past
// U+10FFFF out).
// utf8PrefixLength: how much of a text to keep when it may hold at most `limit` bytes, ending
// where a character ends.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace korvane {

inline std::pair<std::size_t, bool> utf8SequenceAt(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80)
        return {1, true};
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        return {1, false};
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (i + k >= text.size())
            return {k, false};
        const unsigned char b = byte(i + k);
        const bool fits = k == 1 ? (b >= low && b <= high) : (b >= 0x80 && b <= 0xBF);
        if (!fits)
            return {k, false};
    }
    return {length, true};
}

inline bool isValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto [length, valid] = utf8SequenceAt(text, i);
        if (!valid)
            return false;
        i += length;
    }
    return true;
}

inline std::string repairedUtf8(std::string_view text) {
    std::string repaired;
    repaired.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto [length, valid] = utf8SequenceAt(text, i);
        if (valid)
            repaired.append(text.substr(i, length));
        else
            repaired.append("\xEF\xBF\xBD");
        i += length;
    }
    return repaired;
}

inline void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The length of the longest start of `text` of at most `limit` bytes that ends where a character
// ends: "abcdé" (é two bytes) cut at 5 bytes keeps "abcd", never half of the é. Where the bytes
// are no UTF-8 the cut falls at `limit`.
inline std::size_t utf8PrefixLength(std::string_view text, std::size_t limit) {
    if (text.size() <= limit)
        return text.size();
    const auto continues = [&](std::size_t at) {
        return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
    };
    // The byte at `limit` begins the first character left out, unless it continues one that
    // began before: then that character goes too. A character spans at most four bytes.
    std::size_t cut = limit;
    while (cut > 0 && limit - cut < 3 && continues(cut))
        --cut;
    if (continues(cut))
        return limit;
    const auto [length, valid] = utf8SequenceAt(text, cut);
    return valid && cut + length > limit ? cut : limit;
}

}  // namespace korvane
