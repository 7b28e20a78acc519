#include "dictation/vocabulary/vocabulary_rules.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

VocabularyRule rule(std::string phrase, std::string replacement) {
    return {Uuid::random(), std::move(phrase), std::move(replacement)};
}

TEST(VocabularyRulesTest, ReplacesWholeWordsWithoutRegardToCase) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const CompiledVocabulary vocabulary({rule("i phone", "iPhone"), rule(".mov", "MOV"),
                                         rule("1+1", "two"), rule("git hub", "$1 \\n")});
    const Case cases[] = {
        {"I PHONE case", "iPhone case"},
        {"i phone's screen", "iPhone's screen"},
        {"hi phone", "hi phone"},
        {"i phones", "i phones"},
        {"i phone2", "i phone2"},
        {"i  phone", "i  phone"},  // one space in the phrase matches exactly one
        {"the .mov file", "the MOV file"},
        {"clip.mov", "clip.mov"},  // a word character before the point
        {"1+1 and 11", "two and 11"},
        {"my git hub", "my $1 \\n"},  // replacement written literally
        {"", ""},
        {"nothing to see", "nothing to see"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vocabulary.apply(c.text), c.expected) << c.text;
    EXPECT_EQ(vocabulary.activeRuleCount(), 4u);
}

TEST(VocabularyRulesTest, LongerPhrasesRunFirstAndEachRuleSeesTheOutputBefore) {
    for (const bool cityFirst : {true, false}) {
        auto city = rule("new york city", "NYC");
        auto york = rule("new york", "New York");
        const CompiledVocabulary vocabulary(cityFirst ? std::vector{city, york}
                                                      : std::vector{york, city});
        EXPECT_EQ(vocabulary.apply("new york city"), "NYC");
        EXPECT_EQ(vocabulary.apply("new york"), "New York");
    }
    // The longer phrase runs first; the second rule then matches its output.
    const CompiledVocabulary chained(
        {rule("asap", "as soon as possible"), rule("a s a p", "ASAP")});
    EXPECT_EQ(chained.apply("a s a p"), "as soon as possible");
    // Equal phrases keep list order: the first one takes every match.
    const CompiledVocabulary twins({rule("foo", "bar"), rule("foo", "baz")});
    EXPECT_EQ(twins.apply("foo"), "bar");
}

TEST(VocabularyRulesTest, OnlyActiveRulesTakeEffectWithTheirTextsTrimmedOfBlanks) {
    // The stored phrase keeps its blanks, and its length with them ranks it: ten characters
    // against nine, so it runs before "git hubbed".
    const CompiledVocabulary vocabulary({rule("git hubbed", "x"), rule("  git hub ", " GitHub"),
                                         rule("foo", ""), rule("bar", " \t "), rule("\t", "tab"),
                                         rule("", "")});
    EXPECT_EQ(vocabulary.activeRuleCount(), 2u);
    EXPECT_EQ(vocabulary.apply("git hub foo bar"), "GitHub foo bar");
    EXPECT_FALSE(rule("foo", "").isActive());
    EXPECT_TRUE(rule("a", "\n").isActive());  // a line break is content, not a blank
}

}  // namespace
}  // namespace korvane
