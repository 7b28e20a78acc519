#include "dictation/polish/polish_guard.h"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

std::string repeated(std::string_view unit, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += unit;
    return text;
}

TEST(PolishGuardTest, RejectsOutputsFarLongerOrShorterThanTheInput) {
    struct Case {
        std::size_t input;
        std::size_t output;
        PolishVerdict verdict;
    };
    const Case cases[] = {
        {100, 170, PolishVerdict::accepted},
        {100, 171, PolishVerdict::longer},
        {3, 24, PolishVerdict::accepted},  // 3 * 3 / 2 + 20 = 24 in integer division
        {3, 25, PolishVerdict::longer},
        {40, 10, PolishVerdict::accepted},
        {40, 9, PolishVerdict::shorter},
        {39, 1, PolishVerdict::accepted},  // short inputs are never "shortened"
        {0, 20, PolishVerdict::accepted},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PolishGuard::verdict(repeated("a", c.input), repeated("b", c.output)), c.verdict)
            << c.input << " -> " << c.output;
    }
    // Lengths count user-perceived characters, not bytes: 40 emoji shortened to 10 pass.
    EXPECT_EQ(PolishGuard::verdict(repeated("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", 40),
                                   repeated("\xC3\xA9", 10)),
              PolishVerdict::accepted);
}

TEST(PolishGuardTest, RejectsAnOutputThatLeftTheInputsWritingSystem) {
    struct Case {
        const char* input;
        const char* output;
        PolishVerdict verdict;
    };
    const Case cases[] = {
        // Translated into Russian: rejected.
        {"please send me the report today",
         "\xD0\xBF\xD1\x80\xD0\xB8\xD1\x88\xD0\xBB\xD0\xB8\xD1\x82\xD0\xB5 "
         "\xD0\xBE\xD1\x82\xD1\x87\xD1\x91\xD1\x82 "
         "\xD1\x81\xD0\xB5\xD0\xB3\xD0\xBE\xD0\xB4\xD0\xBD\xD1\x8F",
         PolishVerdict::switchedWritingSystem},
        // Two words are too few to judge.
        {"hello there", "\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xD1\x82\xD0\xB0\xD0\xBC",
         PolishVerdict::accepted},
        // A mixed passage keeps enough of its Latin letters.
        {"\xD1\x8F \xD1\x83\xD1\x81\xD1\x82\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2\xD0\xB8\xD0\xBB "
         "spotify on my new laptop",
         "\xD0\xAF \xD1\x83\xD1\x81\xD1\x82\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2\xD0\xB8\xD0\xBB "
         "Spotify on my new laptop.",
         PolishVerdict::accepted},
        // Same system: accepted.
        {"um so i think we should", "I think we should.", PolishVerdict::accepted},
        // An output without letters has no dominant system to switch to.
        {"one two three", "1 2 3", PolishVerdict::accepted},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PolishGuard::verdict(c.input, c.output), c.verdict) << c.input;
    EXPECT_EQ(PolishGuard::writingSystemOf(U'\u4E2D'), WritingSystem::cjk);
    EXPECT_EQ(PolishGuard::writingSystemOf(U'\uD55C'), WritingSystem::hangul);
    EXPECT_EQ(PolishGuard::writingSystemOf(U'\u00E9'), WritingSystem::latin);
    EXPECT_EQ(PolishGuard::writingSystemOf(U'\u10D0'), WritingSystem::other);  // Georgian
    EXPECT_EQ(rejectionReason(PolishVerdict::longer), "output far longer than the input");
    EXPECT_EQ(rejectionReason(PolishVerdict::shorter), "output far shorter than the input");
    EXPECT_EQ(rejectionReason(PolishVerdict::switchedWritingSystem),
              "output switched writing system");
    EXPECT_FALSE(rejectionReason(PolishVerdict::accepted));
}

}  // namespace
}  // namespace korvane
