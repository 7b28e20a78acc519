#include "speech/tts/luxtts/luxtts_tokenizer.h"

#include <gtest/gtest.h>

#include "core/testing/log_capture.h"
#include "speech/tts/luxtts/luxtts_error.h"

namespace korvane::speech {
namespace {

TEST(LuxTtsTokenizerTest, ReadsLinesUpToTheirFirstTab) {
    const auto tokenizer =
        LuxTtsTokenizer::parse("\na\t1\n\n_\t0\n\t7\nab\t-3\nˈ\t+12", "tokens.txt");
    ASSERT_TRUE(tokenizer) << tokenizer.error().message;
    EXPECT_EQ(tokenizer->padId, 0);
    EXPECT_EQ(tokenizer->tokenToId, (std::unordered_map<std::string, std::int64_t>{
                                        {"a", 1}, {"_", 0}, {"", 7}, {"ab", -3}, {"ˈ", 12}}));
}

TEST(LuxTtsTokenizerTest, RefusesMalformedFilesQuotingTheLine) {
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {"_\t0\nx\n", "malformed tokens.txt line: x"},
        {"_\t0\ny\t\n", "malformed tokens.txt line: y\t"},
        {"_\t0\nz\t3 \n", "malformed tokens.txt line: z\t3 "},
        {"_\t0\nq\t+-3\n", "malformed tokens.txt line: q\t+-3"},
        {"_\t0\nbig\t99999999999999999999\n",
         "malformed tokens.txt line: big\t99999999999999999999"},
        // Carriage returns join the line feeds after them: one line, not split.
        {"_\t0\r\na\t1\r\n", "malformed tokens.txt line: _\t0\r\na\t1\r\n"},
        {"_\t0\na\t1\na\t1\n", "duplicate token: a"},
        {"a\t1\nb\t2\n", "tokens.txt has no pad token '_'"},
        {"_\t0\n\xC3(\t1\n", "cannot read tokens.txt: "},
    };
    for (const auto& c : cases) {
        const auto tokenizer = LuxTtsTokenizer::parse(c.text, "tokens.txt");
        ASSERT_FALSE(tokenizer) << c.message;
        EXPECT_TRUE(LuxTtsError::matches(tokenizer.error(), LuxTtsError::Kind::tokenizerFailed));
        EXPECT_TRUE(tokenizer.error().message.starts_with(
            std::string("LuxTTS tokenizer failure: ") + c.message))
            << tokenizer.error().message;
    }
    const auto missing = LuxTtsTokenizer::load("/nonexistent/tokens.txt");
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.error().message.starts_with(
        "LuxTTS tokenizer failure: cannot read /nonexistent/tokens.txt: "));
}

TEST(LuxTtsTokenizerTest, EncodesScalarByScalarAndLogsUnknownSymbolsOnce) {
    const auto tokenizer = LuxTtsTokenizer::parse("_\t0\na\t1\nk\t2\nˈ\t3\næ\t4\nab\t9", "t");
    ASSERT_TRUE(tokenizer);
    korvane::testing::LogCapture logs("LuxTtsTokenizer");
    setPrivateLoggingEnabled(true);
    // "e" with a combining acute is two scalars; "ab" is never matched by scalars.
    EXPECT_EQ(tokenizer->encode("kˈæbzbae\u0301b"), (std::vector<std::int64_t>{2, 3, 4, 1}));
    setPrivateLoggingEnabled(false);
    EXPECT_EQ(logs.messages(),
              (std::vector<std::string>{"Skipped OOV phoneme tokens: b e z \u0301"}));
    logs.clear();
    EXPECT_EQ(tokenizer->encode("ak"), (std::vector<std::int64_t>{1, 2}));
    EXPECT_TRUE(logs.messages().empty());
    // Bytes that are not UTF-8 are one unknown U+FFFD each, never raw bytes in the log.
    setPrivateLoggingEnabled(true);
    EXPECT_EQ(tokenizer->encode("a\xFF\xC3k"), (std::vector<std::int64_t>{1, 2}));
    setPrivateLoggingEnabled(false);
    EXPECT_EQ(logs.messages().back(), "Skipped OOV phoneme tokens: \uFFFD");
    logs.clear();

    EXPECT_EQ(tokenizer->encode(std::vector<std::string>{"ab", "zz", "_", "a"}),
              (std::vector<std::int64_t>{9, 0, 1}));
    EXPECT_TRUE(logs.messages().empty());
}

}  // namespace
}  // namespace korvane::speech
