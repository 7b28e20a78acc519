#include "speech/asr/vocabulary/string_similarity.h"

#include <gtest/gtest.h>

#include "speech/asr/vocabulary/rescorer/vocabulary_rescorer.h"

namespace korvane::speech {
namespace {

TEST(StringSimilarityTest, PlainAsciiAndOtherTextsCompareAsCharacters) {
    struct Case {
        const char* a;
        const char* b;
        double similarity;
    };
    const Case cases[] = {
        {"Kubernetes", "cubernetties", 0.75},
        {"", "", 1.0},
        {"abc", "", 0.0},
        // A carriage return and a line feed are one character.
        {"a\r\nb", "a\nb", 2.0 / 3.0},
        // Upper case beyond ASCII, and a letter with a combining accent against a composed one.
        {"\u00C9COLE", "ecole", 0.8},
        {"e\u0301cole", "\u00E9cole", 1.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(stringSimilarity(c.a, c.b), c.similarity) << c.a << " / " << c.b;
        EXPECT_DOUBLE_EQ(stringSimilarity(c.b, c.a), c.similarity) << c.b << " / " << c.a;
    }
}

TEST(StringSimilarityTest, NormalisedAsciiMatchesTheUnicodeRules) {
    // The same text with and without a character beyond ASCII that the rules drop.
    for (const char* text : {"  Hello,\tWORLD -- it's\n 42  ", "a.b", "\t\n", "x\r\ny"}) {
        const std::string ascii = VocabularyRescorer::normalize(text);
        const std::string other = VocabularyRescorer::normalize(std::string(text) + "\u2014");
        EXPECT_EQ(ascii, other) << text;
    }
    EXPECT_EQ(VocabularyRescorer::normalize("  Hello,\tWORLD -- it's\n 42  "),
              "hello world -- it's 42");
}

}  // namespace
}  // namespace korvane::speech
