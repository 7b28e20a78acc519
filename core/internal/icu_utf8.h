#pragma once

// UTF-8 text to and from ICU's UTF-16 strings, for core's ICU wrappers. Bytes that are not valid
// UTF-8 read as U+FFFD. Pure functions, safe from any thread.

#include <unicode/unistr.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace korvane::internal {

inline icu::UnicodeString fromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

inline std::string toUtf8(const icu::UnicodeString& text) {
    std::string result;
    text.toUTF8String(result);
    return result;
}

}  // namespace korvane::internal
