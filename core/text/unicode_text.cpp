#include "core/text/unicode_text.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <memory>

#include "core/internal/icu_utf8.h"
#include "core/text/text_characters.h"

namespace korvane {
namespace {

using internal::fromUtf8;
using internal::toUtf8;

}  // namespace

bool isWhitespaceOrNewline(char32_t character) {
    return u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_WHITE_SPACE) != 0;
}

std::string trimmedWhitespace(std::string_view text) {
    return trimmed(text, CharacterClass::WhiteSpace);
}

std::string collapsedWhitespace(std::string_view text) {
    std::string collapsed;
    collapsed.reserve(text.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto size = static_cast<int32_t>(text.size());
    bool pendingSpace = false;
    for (int32_t offset = 0; offset < size;) {
        const int32_t start = offset;
        UChar32 character = 0;
        U8_NEXT_OR_FFFD(bytes, offset, size, character);
        if (isWhitespaceOrNewline(static_cast<char32_t>(character))) {
            pendingSpace = !collapsed.empty();
            continue;
        }
        if (pendingSpace)
            collapsed += ' ';
        pendingSpace = false;
        collapsed.append(
            text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(offset - start)));
    }
    return collapsed;
}

std::string upperCased(std::string_view text) {
    icu::UnicodeString unicode = fromUtf8(text);
    unicode.toUpper(icu::Locale::getRoot());
    return toUtf8(unicode);
}

std::string lowerCased(std::string_view text) {
    icu::UnicodeString unicode = fromUtf8(text);
    unicode.toLower(icu::Locale::getRoot());
    return toUtf8(unicode);
}

std::string capitalized(std::string_view text) {
    icu::UnicodeString unicode = fromUtf8(text);
    // A null break iterator asks ICU for its word iterator of the given locale.
    unicode.toTitle(nullptr, icu::Locale::getRoot());
    return toUtf8(unicode);
}

std::vector<std::string> graphemeClusters(std::string_view text) {
    std::vector<std::string> clusters;
    if (text.empty())
        return clusters;
    const icu::UnicodeString unicode = fromUtf8(text);
    const auto add = [&](int32_t start, int32_t end) {
        std::string piece;
        unicode.tempSubStringBetween(start, end).toUTF8String(piece);
        clusters.push_back(std::move(piece));
    };
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !breaks) {
        for (int32_t i = 0; i < unicode.length();) {
            const int32_t next = unicode.moveIndex32(i, 1);
            add(i, next);
            i = next;
        }
        return clusters;
    }
    breaks->setText(unicode);
    int32_t start = breaks->first();
    for (int32_t end = breaks->next(); end != icu::BreakIterator::DONE;
         start = end, end = breaks->next()) {
        add(start, end);
    }
    return clusters;
}

std::string prefixOfCharacters(std::string_view text, std::size_t count) {
    const icu::UnicodeString unicode = fromUtf8(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !characters)
        return toUtf8(unicode);
    characters->setText(unicode);
    int32_t end = characters->first();
    for (std::size_t taken = 0; taken < count; ++taken) {
        const int32_t next = characters->next();
        if (next == icu::BreakIterator::DONE)
            return toUtf8(unicode);
        end = next;
    }
    return toUtf8(icu::UnicodeString(unicode, 0, end));
}

bool isRightToLeftText(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    std::int32_t offset = 0;
    const auto length = static_cast<std::int32_t>(text.size());
    while (offset < length) {
        UChar32 character = 0;
        U8_NEXT(bytes, offset, length, character);
        if (character < 0 || !u_isalpha(character))
            continue;
        const UCharDirection direction = u_charDirection(character);
        return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
    }
    return false;
}

}  // namespace korvane
