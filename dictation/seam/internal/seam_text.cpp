#include "dictation/seam/internal/seam_text.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

#include <utility>

namespace korvane::seam {
namespace {

bool isNoSpaceCodePoint(UChar32 c) {
    return (c >= 0x3000 && c <= 0x303F) || (c >= 0x3040 && c <= 0x30FF) ||
           (c >= 0x31F0 && c <= 0x31FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0x20000 && c <= 0x2FA1F);
}

// A character iterator for one text. ICU's factory is comparatively slow, so each thread keeps
// one prototype and clones it.
std::unique_ptr<icu::BreakIterator> characterBreaks(const icu::UnicodeString& text) {
    thread_local std::unique_ptr<icu::BreakIterator> prototype = [] {
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<icu::BreakIterator>(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    }();
    std::unique_ptr<icu::BreakIterator> breaks(prototype->clone());
    breaks->setText(text);
    return breaks;
}

}  // namespace

Character::Character(icu::UnicodeString cluster)
    : cluster_(std::move(cluster)), first_(cluster_.isEmpty() ? -1 : cluster_.char32At(0)) {}

bool Character::isLetter() const {
    return first_ >= 0 && u_hasBinaryProperty(first_, UCHAR_ALPHABETIC);
}

bool Character::isNumber() const {
    return first_ >= 0 && u_getIntPropertyValue(first_, UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

bool Character::isWhitespace() const {
    return first_ >= 0 && u_hasBinaryProperty(first_, UCHAR_WHITE_SPACE);
}

bool Character::isLineBreak() const {
    return (first_ >= 0x0A && first_ <= 0x0D) || first_ == 0x85 || first_ == 0x2028 ||
           first_ == 0x2029;
}

bool Character::isUppercase() const {
    if (cluster_.countChar32() == 1 && u_hasBinaryProperty(first_, UCHAR_UPPERCASE))
        return true;
    if (first_ < 0 || !u_hasBinaryProperty(first_, UCHAR_CASED))
        return false;
    icu::UnicodeString upper(cluster_);
    upper.toUpper(icu::Locale::getRoot());
    return upper == cluster_;
}

bool Character::isLowercase() const {
    if (cluster_.countChar32() == 1 && u_hasBinaryProperty(first_, UCHAR_LOWERCASE))
        return true;
    if (first_ < 0 || !u_hasBinaryProperty(first_, UCHAR_CASED))
        return false;
    icu::UnicodeString lower(cluster_);
    lower.toLower(icu::Locale::getRoot());
    return lower == cluster_;
}

bool Character::isInNoSpaceScript() const {
    for (int i = 0; i < cluster_.length(); i = cluster_.moveIndex32(i, 1)) {
        if (isNoSpaceCodePoint(cluster_.char32At(i)))
            return true;
    }
    return false;
}

UChar32 Character::singleCodePoint() const {
    if (!single_) {
        if (cluster_.countChar32() == 1) {
            single_ = first_;
        } else {
            UErrorCode status = U_ZERO_ERROR;
            const auto* nfc = icu::Normalizer2::getNFCInstance(status);
            const auto composed = U_SUCCESS(status) ? nfc->normalize(cluster_, status) : cluster_;
            single_ = U_SUCCESS(status) && composed.countChar32() == 1 ? composed.char32At(0) : -1;
        }
    }
    return *single_;
}

bool Character::is(char32_t codePoint) const {
    return singleCodePoint() == static_cast<UChar32>(codePoint);
}

bool Character::isOneOf(std::u32string_view members) const {
    const auto single = singleCodePoint();
    return single >= 0 && members.find(static_cast<char32_t>(single)) != std::u32string_view::npos;
}

bool Character::operator==(const Character& other) const {
    if (cluster_ == other.cluster_)
        return true;
    UErrorCode status = U_ZERO_ERROR;
    const auto* nfd = icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status))
        return false;
    return nfd->normalize(cluster_, status) == nfd->normalize(other.cluster_, status);
}

Characters::Characters(std::string_view utf8)
    : Characters(icu::UnicodeString::fromUTF8(
          icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())))) {}

Characters::Characters(icu::UnicodeString text)
    : text_(std::move(text)), breaks_(characterBreaks(text_)) {}

std::optional<Character> Characters::first() const {
    std::optional<Character> found;
    forward([&](Character character) {
        found.emplace(std::move(character));
        return false;
    });
    return found;
}

std::optional<Character> Characters::last() const {
    std::optional<Character> found;
    backward([&](Character character, int) {
        found.emplace(std::move(character));
        return false;
    });
    return found;
}

std::optional<Character> Characters::secondToLast() const {
    std::optional<Character> found;
    int seen = 0;
    backward([&](Character character, int) {
        if (++seen < 2)
            return true;
        found.emplace(std::move(character));
        return false;
    });
    return found;
}

}  // namespace korvane::seam
