// The token-to-text join of the CTC recognisers and the horizontal trim it ends with.

#include "speech/asr/single_shot/ctc_tokens_to_text.h"

#include <gtest/gtest.h>

namespace korvane::speech {
namespace {

TEST(CtcTokensToTextTest, JoinsPiecesAndMakesWordMarksSpaces) {
    const TokenVocabulary vocabulary{{0, "<blank>"}, {1, "▁hello"}, {2, "▁wor"}, {3, "ld"},
                                     {4, "你"},      {5, "好"},     {6, "\n"},   {7, "▁"}};
    struct Case {
        std::vector<std::int32_t> ids;
        std::string text;
    };
    const Case cases[] = {
        {{1, 2, 3}, "hello world"}, {{1, 99, 2, -3, 3}, "hello world"},
        {{4, 5}, "你好"},           {{7, 7, 4, 7}, "你"},
        {{1, 6}, "hello\n"},        {{}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ctcTokensToText(c.ids, vocabulary), c.text);
    }
}

TEST(CtcTokensToTextTest, TrimsOnlyHorizontalWhiteSpace) {
    struct Case {
        std::string text;
        std::string trimmed;
    };
    const Case cases[] = {
        {" \t hi \t ", "hi"}, {"\u00a0\u3000hi\u2009", "hi"},
        {"\nhi\n", "\nhi\n"}, {" hi\n ", "hi\n"},
        {"a b", "a b"},       {" \t\u3000", ""},
        {" \xff ", "\xff"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(trimmedHorizontalWhitespace(c.text), c.trimmed) << c.text;
    }
}

}  // namespace
}  // namespace korvane::speech
