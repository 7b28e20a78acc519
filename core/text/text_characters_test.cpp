#include "core/text/text_characters.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(TextCharactersTest, CountsUserPerceivedCharacters) {
    struct Case {
        const char* text;
        std::size_t count;
    };
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"e\xCC\x81", 1},  // "e" + combining acute
        {"\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7", 1},  // family
        {"\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA", 1},  // flag: two regional indicators
        {"r\xC3\xA9sum\xC3\xA9", 6},
        {"\r\n", 1},
        {"a\xFF"
         "b",
         3},  // an invalid byte counts as one character
    };
    for (const auto& c : cases)
        EXPECT_EQ(characterCount(c.text), c.count) << c.text;
}

TEST(TextCharactersTest, BoundariesAreByteOffsetsOfCharacterStarts) {
    EXPECT_EQ(characterBoundaries(""), (std::vector<std::size_t>{0}));
    EXPECT_EQ(characterBoundaries("ab"), (std::vector<std::size_t>{0, 1, 2}));
    // "e" + combining acute is one character of three bytes; the emoji one of four.
    EXPECT_EQ(characterBoundaries("e\xCC\x81\xF0\x9F\x98\x80z"),
              (std::vector<std::size_t>{0, 3, 7, 8}));
    EXPECT_EQ(characterBoundaries(" \r\n"), (std::vector<std::size_t>{0, 1, 3}));
    EXPECT_EQ(codePointAt("a\xC3\xA9", 1), U'\u00E9');
    EXPECT_EQ(codePointAt("a\xFF", 1), U'\uFFFD');
}

TEST(TextCharactersTest, LimitedBoundariesEndWithTheLastCharacterLookedAt) {
    struct Case {
        const char* text;
        std::size_t limit;
        std::vector<std::size_t> expected;
    };
    const Case cases[] = {
        {"abc", 2, {0, 1, 2}},
        {"abc", 3, {0, 1, 2, 3}},
        {"abc", 9, {0, 1, 2, 3}},
        {"abc", 0, {0}},
        {"", 5, {0}},
        // The limit counts whole characters: the accented "e" and the emoji are one each.
        {"e\xCC\x81\xF0\x9F\x98\x80z", 2, {0, 3, 7}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(characterBoundaries(c.text, c.limit), c.expected) << c.text << " " << c.limit;
}

TEST(TextCharactersTest, TrimsEachClassAtBothEndsOnly) {
    struct Case {
        const char* text;
        CharacterClass characterClass;
        const char* expected;
    };
    const Case cases[] = {
        // Blanks: spaces and tabs, not line breaks.
        {" \t a b \xC2\xA0", CharacterClass::Blanks, "a b"},
        {"\n a \n", CharacterClass::Blanks, "\n a \n"},
        // Spaces and line breaks: separators, U+000A-U+000D and U+0085, but not the tab.
        {"\n\r \xE2\x80\xA8 x y \xC2\x85", CharacterClass::SpacesAndLineBreaks, "x y"},
        {"\tx\t", CharacterClass::SpacesAndLineBreaks, "\tx\t"},
        // White space: all of them.
        {"\t\n x \x0B\x0C", CharacterClass::WhiteSpace, "x"},
        // Punctuation: category P, which holds the ellipsis but not symbols like "+".
        {"\xE2\x80\xA6scratch that!?", CharacterClass::Punctuation, "scratch that"},
        {"+a+", CharacterClass::Punctuation, "+a+"},
        {"   ", CharacterClass::Blanks, ""},
        {"", CharacterClass::WhiteSpace, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(trimmed(c.text, c.characterClass), c.expected) << c.text;
}

TEST(TextCharactersTest, ControlCharactersAreLeftOutAndLineBreaksAreSpaces) {
    using namespace std::string_literals;
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {"Pay rent\0 tomorrow at 8"s, "Pay rent tomorrow at 8"},
        {"Pay\x1B[31m rent\a\x7F", "Pay[31m rent"},
        {"a\xC2\x80\xC2\x9F b", "a b"},  // C1 controls
        {"Call\nAnn\r\n\tnow\x0B\x0C\xC2\x85", "Call Ann   now   "},
        // Format characters are no controls: a joined emoji keeps its joiner.
        {"👩‍💻", "👩‍💻"},
        {"bad \xFF byte", "bad \xFF byte"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withoutControlCharacters(c.text), c.expected) << c.text;
}

TEST(TextCharactersTest, TrimsByAnyPredicateCodePointByCodePoint) {
    const auto quoteOrStar = [](char32_t c) { return c == U'*' || c == U'\u201C' || c == U'\u201D'; };
    EXPECT_EQ(trimmedWhere("**\u201CBudget \u201Cx\u201D review\u201D**", quoteOrStar),
              "Budget \u201Cx\u201D review");
    EXPECT_EQ(trimmedWhere("***", quoteOrStar), "");
    // An invalid byte is no quote: trimming stops there.
    EXPECT_EQ(trimmedWhere("*\xFF*", quoteOrStar), "\xFF");
}

}  // namespace
}  // namespace korvane
