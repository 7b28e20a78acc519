// The streaming engines' vocabulary: which keys name ids, the text of ids, and files of the wrong
// shape.

#include "speech/asr/streaming/tokenizer.h"

#include <gtest/gtest.h>

namespace korvane::speech {
namespace {

TEST(StreamingTokenizerTest, OnlyDecimalKeysNameIds) {
    const auto tokenizer = Tokenizer::fromJsonText(
        R"({"+5": "five", "abc": "x", "": "y", "7a": "z", "-": "w", "99999999999999999999": "v",
            "-3": "minus"})");
    ASSERT_TRUE(tokenizer);
    EXPECT_EQ(tokenizer->idToToken().size(), 2u);
    ASSERT_NE(tokenizer->token(5), nullptr);
    EXPECT_EQ(*tokenizer->token(5), "five");
    EXPECT_EQ(*tokenizer->token(-3), "minus");
    EXPECT_EQ(tokenizer->vocab().size(), 7u);
}

TEST(StreamingTokenizerTest, TextOfIds) {
    const auto tokenizer = Tokenizer::fromJsonText(
        "{\"0\": \"\u2581\", \"1\": \"\u2581a\", \"2\": \"\u2581hel\", \"3\": \"lo\", \"4\": "
        "\"\u2581world\", \"5\": \"\\t\"}");
    ASSERT_TRUE(tokenizer);
    EXPECT_EQ(tokenizer->decode(std::vector<std::int64_t>{0, 1}), "a");
    EXPECT_EQ(tokenizer->decode(std::vector<std::int64_t>{2, 3, 42, 4}), "hello world");
    EXPECT_EQ(tokenizer->decode(std::vector<std::int64_t>{5, 2, 0, 0, 4, 5}), "hel   world");
    EXPECT_EQ(tokenizer->decode(std::vector<std::int64_t>{}), "");
}

TEST(StreamingTokenizerTest, FilesOfTheWrongShapeAreRefused) {
    for (const char* text : {"[\"a\"]", "{\"0\": 1}", "{\"0\": {\"1\": \"a\"}}", "not json"}) {
        const auto tokenizer = Tokenizer::fromJsonText(text);
        EXPECT_FALSE(tokenizer) << text;
    }
}

}  // namespace
}  // namespace korvane::speech
