#include "core/text/unicode_text.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(UnicodeText, TrimsUnicodeWhiteSpaceAndLineBreaks) {
    EXPECT_EQ(trimmedWhitespace("\u00a0\u2028 Hello world \t\u0085"), "Hello world");
    EXPECT_EQ(trimmedWhitespace(" \n"), "");
    EXPECT_TRUE(isWhitespaceOrNewline(U'\u2029'));
    EXPECT_FALSE(isWhitespaceOrNewline(U'x'));
}

TEST(UnicodeText, CollapsesWhiteSpaceRunsToSingleSpaces) {
    EXPECT_EQ(collapsedWhitespace("  Weekly \u00a0\n\tSync  "), "Weekly Sync");
    EXPECT_EQ(collapsedWhitespace(" \u2028 "), "");
    EXPECT_EQ(collapsedWhitespace("one"), "one");
}

TEST(UnicodeText, CaseWithoutALocale) {
    EXPECT_EQ(upperCased("straße"), "STRASSE");
    EXPECT_EQ(lowerCased("ÉTÉ Straße İ"), "été straße i\u0307");
    EXPECT_EQ(capitalized("hello WORLD"), "Hello World");
}

TEST(UnicodeText, UserPerceivedCharacters) {
    // "e" + combining acute, a flag (two regional indicators) and a family emoji sequence are one
    // character each.
    const std::string text = "e\u0301\U0001F1E9\U0001F1EAa\U0001F468\u200D\U0001F469";
    EXPECT_EQ(graphemeClusters(text),
              (std::vector<std::string>{"e\u0301", "\U0001F1E9\U0001F1EA", "a",
                                        "\U0001F468\u200D\U0001F469"}));
    EXPECT_TRUE(graphemeClusters("").empty());
    EXPECT_EQ(prefixOfCharacters(text, 2), "e\u0301\U0001F1E9\U0001F1EA");
    EXPECT_EQ(prefixOfCharacters("ab", 5), "ab");
}

TEST(UnicodeText, LowerCasesByTheContextAwareUnicodeMapping) {
    EXPECT_EQ(lowerCased("DELETE THAT"), "delete that");
    // The Unicode mapping is context-aware: a word-final capital sigma becomes the final form.
    EXPECT_EQ(lowerCased("\xC3\x84RGER \xCE\x9F\xCE\x94\xCE\x9F\xCE\xA3"),
              "\xC3\xA4rger \xCE\xBF\xCE\xB4\xCE\xBF\xCF\x82");
    EXPECT_EQ(lowerCased("I"), "i");  // not the Turkish dotless i
}

TEST(UnicodeText, ReadingDirectionFollowsTheFirstLetter) {
    const struct {
        const char* text;
        bool rightToLeft;
    } cases[] = {
        {"\u05E9\u05DC\u05D5\u05DD", true},           // Hebrew
        {"12 \u0645\u0631\u062D\u0628\u0627", true},  // digits, then Arabic
        {"Hello \u05E9\u05DC\u05D5\u05DD", false},    // Latin first
        {"123 !", false},                             // no letter at all
        {"", false},
        {"\xFF\u05E9", true},  // an invalid byte is skipped
    };
    for (const auto& c : cases)
        EXPECT_EQ(isRightToLeftText(c.text), c.rightToLeft) << c.text;
}

}  // namespace
}  // namespace korvane
