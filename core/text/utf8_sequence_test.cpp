#include "core/text/utf8_sequence.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(IsValidUtf8Test, RejectsEveryMalformedSequence) {
    const struct {
        const char* name;
        std::string_view text;
        bool valid;
    } cases[] = {
        {.name = "empty", .text = "", .valid = true},
        {.name = "ASCII", .text = "plain text", .valid = true},
        {.name = "two, three and four bytes",
         .text = "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
         .valid = true},
        {.name = "the last code point", .text = "\xF4\x8F\xBF\xBF", .valid = true},
        {.name = "a stray continuation byte",
         .text = "a\x80"
                 "b",
         .valid = false},
        {.name = "an overlong slash", .text = "\xC0\xAF", .valid = false},
        {.name = "an overlong three-byte form", .text = "\xE0\x80\xAF", .valid = false},
        {.name = "a surrogate", .text = "\xED\xA0\x80", .valid = false},
        {.name = "past U+10FFFF", .text = "\xF4\x90\x80\x80", .valid = false},
        {.name = "cut short at the end", .text = "ab\xE2\x82", .valid = false},
        {.name = "a lead byte before ASCII", .text = "\xC3x", .valid = false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isValidUtf8(c.text), c.valid) << c.name;
}

TEST(RepairedUtf8Test, ReplacesEachInvalidSequenceWithOneReplacementCharacter) {
    const struct {
        const char* name;
        std::string_view text;
        std::string_view repaired;
    } cases[] = {
        {.name = "valid text",
         .text = "caf\xC3\xA9 \xF0\x9F\x98\x80",
         .repaired = "caf\xC3\xA9 \xF0\x9F\x98\x80"},
        {.name = "a Latin-1 byte", .text = "caf\xE9!", .repaired = "caf\xEF\xBF\xBD!"},
        {.name = "a three-byte form cut short", .text = "\xE2\x82z", .repaired = "\xEF\xBF\xBDz"},
        {.name = "two stray bytes", .text = "\x80\x80", .repaired = "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {.name = "an overlong form", .text = "\xC0\xAF", .repaired = "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {.name = "cut short at the end", .text = "a\xE2\x82", .repaired = "a\xEF\xBF\xBD"},
        {.name = "a surrogate",
         .text = "\xED\xA0\x80",
         .repaired = "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(repairedUtf8(c.text), c.repaired) << c.name;
        EXPECT_TRUE(isValidUtf8(repairedUtf8(c.text))) << c.name;
    }
}

TEST(Utf8PrefixLengthTest, CutsWhereACharacterEnds) {
    const struct {
        const char* name;
        std::string_view text;
        std::size_t limit;
        std::size_t kept;
    } cases[] = {
        {.name = "short enough", .text = "abc", .limit = 3, .kept = 3},
        {.name = "ASCII", .text = "abcdef", .limit = 4, .kept = 4},
        {.name = "inside a two-byte character", .text = "abcd\xC3\xA9", .limit = 5, .kept = 4},
        {.name = "before a two-byte character", .text = "abcd\xC3\xA9", .limit = 4, .kept = 4},
        {.name = "inside a four-byte emoji", .text = "a\xF0\x9F\x98\x80z", .limit = 4, .kept = 1},
        {.name = "after a four-byte emoji", .text = "a\xF0\x9F\x98\x80z", .limit = 5, .kept = 5},
        {.name = "inside a three-byte character",
         .text = "\xE2\x82\xAC\xE2\x82\xAC",
         .limit = 5,
         .kept = 3},
        {.name = "no UTF-8", .text = "\xA9\xA9\xA9\xA9\xA9", .limit = 4, .kept = 4},
        {.name = "a lead byte cut short", .text = "ab\xC3x", .limit = 3, .kept = 3},
        {.name = "nothing", .text = "\xC3\xA9", .limit = 1, .kept = 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8PrefixLength(c.text, c.limit), c.kept) << c.name;
}

}  // namespace
}  // namespace korvane
