#pragma once

// The character model of the seam rules: a text read as user-perceived characters (extended
// grapheme clusters) from either end, and each character's Unicode traits. Only the characters
// the rules look at are cut out, so a long dictated text costs little. Internal to the seam.

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <memory>
#include <optional>
#include <string_view>

namespace korvane::seam {

class Character {
public:
    explicit Character(icu::UnicodeString cluster);

    // Alphabetic first code point.
    bool isLetter() const;
    // First code point with a numeric type.
    bool isNumber() const;
    // White-space first code point, line breaks included.
    bool isWhitespace() const;
    // First code point U+000A to U+000D, U+0085, U+2028 or U+2029.
    bool isLineBreak() const;
    bool isUppercase() const;
    bool isLowercase() const;
    // Any code point in a script written without spaces (Han, kana, full-width forms, ...).
    bool isInNoSpaceScript() const;
    // Canonically equivalent to the single character `codePoint`.
    bool is(char32_t codePoint) const;
    // One of the characters of `members`.
    bool isOneOf(std::u32string_view members) const;
    bool operator==(const Character& other) const;

    const icu::UnicodeString& text() const { return cluster_; }

private:
    // The code point the character is canonically equivalent to, or -1 when it is more than one.
    UChar32 singleCodePoint() const;

    icu::UnicodeString cluster_;
    UChar32 first_;
    mutable std::optional<UChar32> single_;
};

// A text as characters, read from its start or its end.
class Characters {
public:
    explicit Characters(std::string_view utf8);
    explicit Characters(icu::UnicodeString text);
    // The iterator points into the text, which therefore never moves.
    Characters(const Characters&) = delete;
    Characters& operator=(const Characters&) = delete;

    bool empty() const { return text_.isEmpty(); }
    const icu::UnicodeString& text() const { return text_; }

    // The character at the start, or the end; none when the text is empty.
    std::optional<Character> first() const;
    std::optional<Character> last() const;
    // The character before the last one; none when there are fewer than two.
    std::optional<Character> secondToLast() const;

    // Calls `visit` with each character from the start until it returns false.
    template <class Visit>
    void forward(Visit visit) const {
        for (int start = breaks_->first(), end = breaks_->next(); end != icu::BreakIterator::DONE;
             start = end, end = breaks_->next()) {
            if (!visit(Character(icu::UnicodeString(text_, start, end - start))))
                return;
        }
    }
    // The same from the end, with the offset where each character starts.
    template <class Visit>
    void backward(Visit visit) const {
        for (int end = breaks_->last(), start = breaks_->previous();
             start != icu::BreakIterator::DONE; end = start, start = breaks_->previous()) {
            if (!visit(Character(icu::UnicodeString(text_, start, end - start)), start))
                return;
        }
    }

private:
    icu::UnicodeString text_;
    std::unique_ptr<icu::BreakIterator> breaks_;
};

}  // namespace korvane::seam
