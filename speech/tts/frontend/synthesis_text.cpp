#include "speech/tts/frontend/synthesis_text.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <limits>

#include "core/text/text_characters.h"

namespace korvane::speech::synthesis_text {

std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> result;
    if (text.empty())
        return result;
    const std::vector<std::size_t> bounds = characterBoundaries(text);
    result.reserve(bounds.size());
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i)
        result.push_back(text.substr(bounds[i], bounds[i + 1] - bounds[i]));
    return result;
}

std::vector<char32_t> scalars(std::string_view text) {
    std::vector<char32_t> result;
    result.reserve(text.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t index = 0; index < length;) {
        UChar32 scalar = 0;
        U8_NEXT_OR_FFFD(bytes, index, length, scalar);
        result.push_back(static_cast<char32_t>(scalar));
    }
    return result;
}

std::string utf8(char32_t scalar) {
    char buffer[U8_MAX_LENGTH];
    int32_t length = 0;
    UBool error = false;
    U8_APPEND(buffer, length, U8_MAX_LENGTH, static_cast<UChar32>(scalar), error);
    if (error)
        return "\xEF\xBF\xBD";
    return std::string(buffer, static_cast<std::size_t>(length));
}

char32_t firstScalar(std::string_view text) {
    return codePointAt(text, 0);
}

bool isAlphabeticScalar(char32_t scalar) {
    return u_hasBinaryProperty(static_cast<UChar32>(scalar), UCHAR_ALPHABETIC);
}

bool isNumericScalar(char32_t scalar) {
    return u_getIntPropertyValue(static_cast<UChar32>(scalar), UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

bool isLetter(std::string_view character) {
    return !character.empty() && isAlphabeticScalar(firstScalar(character));
}

bool isNumber(std::string_view character) {
    return !character.empty() && isNumericScalar(firstScalar(character));
}

bool containsNumber(std::string_view text) {
    for (const char32_t scalar : scalars(text)) {
        if (isNumericScalar(scalar))
            return true;
    }
    return false;
}

std::optional<std::int64_t> parseInt64(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    // Accumulated as a negative number, whose range holds the smallest value too.
    std::int64_t value = 0;
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const int digit = c - '0';
        if (value < (lowest + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative) {
        if (value == lowest)
            return std::nullopt;
        return -value;
    }
    return value;
}

std::string trimmedBlanks(std::string_view text) {
    return trimmed(text, CharacterClass::Blanks);
}

std::string replacedEvery(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty())
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t position = 0;
    for (std::size_t found; (found = text.find(from, position)) != std::string_view::npos;
         position = found + from.size()) {
        out.append(text.substr(position, found - position));
        out.append(to);
    }
    out.append(text.substr(position));
    return out;
}

std::vector<std::string_view> splitDroppingEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find(separator, start);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        if (stop > start)
            pieces.push_back(text.substr(start, stop - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return pieces;
}

}  // namespace korvane::speech::synthesis_text
