#include "core/format/plural_text.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

// Each language's plural rules pick among the forms its one text holds, and the count is written
// with the language's grouping.
TEST(PluralTextTest, EachLanguagesRulesPickTheFormOfItsCount) {
    constexpr const char* kEnglish = "{count, plural, one {# word} other {# words}}";
    constexpr const char* kPolish =
        "{count, plural, one {# słowo} few {# słowa} many {# słów} other {# słowa}}";
    constexpr const char* kUkrainian =
        "{count, plural, one {# слово} few {# слова} many {# слів} other {# слова}}";
    constexpr const char* kFrench = "{count, plural, one {# mot} many {# de mots} other {# mots}}";
    struct Case {
        const char* locale;
        const char* pattern;
        std::int64_t count;
        const char* text;
    };
    const Case cases[] = {
        {.locale = "en_US", .pattern = kEnglish, .count = 1, .text = "1 word"},
        {.locale = "en_US", .pattern = kEnglish, .count = 0, .text = "0 words"},
        {.locale = "en_US", .pattern = kEnglish, .count = 1234, .text = "1,234 words"},
        {.locale = "de_DE", .pattern = kEnglish, .count = 1234, .text = "1.234 words"},
        // French counts 0 with 1, and a round million apart.
        {.locale = "fr_FR", .pattern = kFrench, .count = 0, .text = "0 mot"},
        {.locale = "fr_FR", .pattern = kFrench, .count = 2, .text = "2 mots"},
        {.locale = "fr_FR", .pattern = kFrench, .count = 1000000, .text = "1\u202f000\u202f000 de mots"},
        // Polish and Ukrainian: one, then few for 2-4 and 22-24, many for 5-21 and 25-31.
        {.locale = "pl_PL", .pattern = kPolish, .count = 1, .text = "1 słowo"},
        {.locale = "pl_PL", .pattern = kPolish, .count = 3, .text = "3 słowa"},
        {.locale = "pl_PL", .pattern = kPolish, .count = 5, .text = "5 słów"},
        {.locale = "pl_PL", .pattern = kPolish, .count = 12, .text = "12 słów"},
        {.locale = "pl_PL", .pattern = kPolish, .count = 22, .text = "22 słowa"},
        {.locale = "uk_UA", .pattern = kUkrainian, .count = 21, .text = "21 слово"},
        {.locale = "uk_UA", .pattern = kUkrainian, .count = 24, .text = "24 слова"},
        {.locale = "uk_UA", .pattern = kUkrainian, .count = 11, .text = "11 слів"},
        // Japanese has one form for every count.
        {.locale = "ja_JP", .pattern = "{count, plural, other {#語}}", .count = 1, .text = "1語"},
        // A form a translation leaves out reads as its other form.
        {.locale = "pl_PL",
         .pattern = "{count, plural, one {# słowo} other {# słowa}}",
         .count = 5,
         .text = "5 słowa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.locale << " " << c.count);
        EXPECT_EQ(pluralText(c.pattern, c.count, c.locale), c.text);
    }
}

TEST(PluralTextTest, AMessageTakesSeveralCountsAndTextsByName) {
    EXPECT_EQ(messageText("Exported {count, plural, one {# session} other {# sessions}} to "
                          "{folder}.",
                          {{"count", 1}, {"folder", std::string("Downloads")}}, "en_US"),
              "Exported 1 session to Downloads.");
    EXPECT_EQ(messageText("{words, plural, one {# word} other {# words}} in {sessions, plural, one "
                          "{# session} other {# sessions}}",
                          {{"words", 12}, {"sessions", 1}}, "en_US"),
              "12 words in 1 session");
    // An apostrophe before a letter is the text's own; before a brace it quotes it.
    EXPECT_EQ(messageText("You haven't typed '{'{count, number}'}'", {{"count", 3}}, "en_US"),
              "You haven't typed {3}");
}

TEST(PluralTextTest, APatternICUCannotReadGivesTheValuesAlone) {
    EXPECT_EQ(pluralText("{count, plural, one {# word} other {# words}", 2, "en_US"), "2");
    EXPECT_EQ(pluralText("{count, plural, one {# word}}", 2500, "en_US"), "2,500");
    EXPECT_EQ(messageText("{count, plural, one {#} other {#} to {folder", 
                          {{"count", 2}, {"folder", std::string("Music")}}, "en_US"),
              "2 Music");
}

}  // namespace
}  // namespace korvane
