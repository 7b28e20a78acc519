#include "core/text/text_characters.h"

#include <unicode/brkiter.h>
#include <unicode/localpointer.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <memory>

#include "core/internal/icu_utf8.h"

namespace korvane {
namespace {

using internal::fromUtf8;

// Creating a character break iterator loads rules; each thread keeps one and resets its text.
icu::BreakIterator* characterBreaks() {
    thread_local std::unique_ptr<icu::BreakIterator> breaks = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return breaks.get();
}

// Decodes the code point at `offset` and moves past it; invalid bytes read as U+FFFD.
char32_t nextCodePoint(std::string_view text, std::size_t& offset) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    int32_t index = static_cast<int32_t>(offset);
    UChar32 character = 0;
    U8_NEXT_OR_FFFD(bytes, index, static_cast<int32_t>(text.size()), character);
    offset = static_cast<std::size_t>(index);
    return static_cast<char32_t>(character);
}

// The start of the code point that ends just before `end`.
std::size_t previousBoundary(std::string_view text, std::size_t end) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    int32_t index = static_cast<int32_t>(end);
    UChar32 character = 0;
    U8_PREV_OR_FFFD(bytes, 0, index, character);
    (void)character;
    return static_cast<std::size_t>(index);
}

}  // namespace

std::size_t characterCount(std::string_view text) {
    if (text.empty())
        return 0;
    const icu::UnicodeString unicode = fromUtf8(text);
    icu::BreakIterator* breaks = characterBreaks();
    if (!breaks)
        return static_cast<std::size_t>(unicode.countChar32());
    breaks->setText(unicode);
    std::size_t count = 0;
    breaks->first();
    while (breaks->next() != icu::BreakIterator::DONE)
        ++count;
    return count;
}

std::vector<std::size_t> characterBoundaries(std::string_view text, std::size_t limit) {
    std::vector<std::size_t> boundaries{0};
    if (text.empty() || limit == 0)
        return boundaries;
    UErrorCode status = U_ZERO_ERROR;
    icu::LocalUTextPointer utext(
        utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status));
    icu::BreakIterator* breaks = characterBreaks();
    if (U_FAILURE(status) || !breaks) {
        boundaries.push_back(text.size());
        return boundaries;
    }
    // Over UTF-8 text the iterator's positions are byte offsets.
    breaks->setText(utext.getAlias(), status);
    breaks->first();
    for (int32_t next = breaks->next(); next != icu::BreakIterator::DONE; next = breaks->next()) {
        boundaries.push_back(static_cast<std::size_t>(next));
        if (boundaries.size() > limit)
            break;
    }
    // The iterator keeps a pointer to the text; forget it before the text goes.
    breaks->setText(icu::UnicodeString());
    return boundaries;
}

bool isInClass(char32_t character, CharacterClass characterClass) {
    const auto codePoint = static_cast<UChar32>(character);
    switch (characterClass) {
        case CharacterClass::Blanks:
            return character == U'\t' || u_charType(codePoint) == U_SPACE_SEPARATOR;
        case CharacterClass::SpacesAndLineBreaks:
            return (character >= 0x0A && character <= 0x0D) || character == 0x85 ||
                   (U_GET_GC_MASK(codePoint) & U_GC_Z_MASK) != 0;
        case CharacterClass::WhiteSpace:
            return u_hasBinaryProperty(codePoint, UCHAR_WHITE_SPACE) != 0;
        case CharacterClass::Punctuation:
            return (U_GET_GC_MASK(codePoint) & U_GC_P_MASK) != 0;
        case CharacterClass::Controls:
            return (U_GET_GC_MASK(codePoint) & (U_GC_CC_MASK | U_GC_CF_MASK)) != 0;
    }
    return false;
}

bool containsCharacterOf(std::string_view text, CharacterClass characterClass) {
    for (std::size_t offset = 0; offset < text.size();) {
        if (isInClass(nextCodePoint(text, offset), characterClass))
            return true;
    }
    return false;
}

char32_t codePointAt(std::string_view text, std::size_t offset) {
    if (offset >= text.size())
        return U'\uFFFD';
    return nextCodePoint(text, offset);
}

namespace {

template <class Predicate>
std::string_view trimmedBy(std::string_view text, const Predicate& strip) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t next = start;
        if (!strip(nextCodePoint(text, next)))
            break;
        start = next;
    }
    std::size_t end = text.size();
    while (end > start) {
        const std::size_t previous = previousBoundary(text, end);
        std::size_t probe = previous;
        if (!strip(nextCodePoint(text, probe)))
            break;
        end = previous;
    }
    return text.substr(start, end - start);
}

}  // namespace

std::string withoutControlCharacters(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        const char32_t character = nextCodePoint(text, offset);
        if (u_charType(static_cast<UChar32>(character)) != U_CONTROL_CHAR) {
            kept.append(text.substr(start, offset - start));
        } else if (u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_WHITE_SPACE)) {
            kept.push_back(' ');
        }
    }
    return kept;
}

std::string trimmed(std::string_view text, CharacterClass characterClass) {
    return std::string(trimmedBy(
        text, [characterClass](char32_t character) { return isInClass(character, characterClass); }));
}

std::string_view trimmedWhere(std::string_view text, bool (*strip)(char32_t)) {
    return trimmedBy(text, strip);
}

}  // namespace korvane
