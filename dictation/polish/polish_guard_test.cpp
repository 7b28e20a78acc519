#include "dictation/polish/polish_guard.h"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

using PolishGuard::Rejection;
using PolishGuard::Script;

std::string repeatedUnit(std::string_view unit, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += unit;
    return text;
}

TEST(PolishGuardTest, RejectsOutputsFarLongerOrShorterThanTheInput) {
    struct Case {
        std::size_t input;
        std::size_t output;
        std::optional<Rejection> verdict;
    };
    const Case cases[] = {
        {10, 35, std::nullopt},       {10, 36, Rejection::tooLong},
        {3, 24, std::nullopt},  // 3 * 3 / 2 + 20 = 24 in integer division
        {3, 25, Rejection::tooLong},  {40, 10, std::nullopt},
        {40, 9, Rejection::tooShort}, {39, 1, std::nullopt},  // short inputs are never "shortened"
        {0, 20, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PolishGuard::verdict(repeatedUnit("1", c.input), repeatedUnit("2", c.output)),
                  c.verdict)
            << c.input << " -> " << c.output;
    }
    // Lengths count user-perceived characters, not bytes: 40 emoji shortened to 10 pass.
    EXPECT_EQ(PolishGuard::verdict(repeatedUnit("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", 40),
                                   repeatedUnit("\xF0\x9F\x91\x8D", 10)),
              std::nullopt);
}

TEST(PolishGuardTest, RejectsAnOutputThatLeftTheInputsScript) {
    struct Case {
        const char* input;
        const char* output;
        std::optional<Rejection> verdict;
    };
    const Case cases[] = {
        // Translated into Russian: rejected.
        {"please send it",
         "\xD0\xBF\xD1\x80\xD0\xB8\xD1\x88\xD0\xBB\xD0\xB8 "
         "\xD0\xB5\xD0\xB3\xD0\xBE",
         Rejection::scriptChanged},
        // Two words are too few to judge.
        {"hello there", "\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xD1\x82\xD0\xB0\xD0\xBC",
         std::nullopt},
        // A mixed passage keeps more than a quarter of its Latin letters.
        {"\xD1\x8F \xD1\x83\xD1\x81\xD1\x82\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2\xD0\xB8\xD0\xBB "
         "spotify on my new laptop",
         "\xD0\xAF \xD1\x83\xD1\x81\xD1\x82\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2\xD0\xB8\xD0\xBB "
         "\xD0\xBD\xD0\xB0 \xD0\xBC\xD0\xBE\xD0\xB9 Spotify laptop.",
         std::nullopt},
        {"um so i think we should", "I think we should.", std::nullopt},
        // No dominant script in the input: nothing to leave.
        {"12, 34; 56!", "\xD0\xBF\xD1\x80\xD0\xB8", std::nullopt},
        // An output without letters left the input's script.
        {"one two three", "1 2 3", Rejection::scriptChanged},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PolishGuard::verdict(c.input, c.output), c.verdict) << c.input;
}

TEST(PolishGuardTest, ScriptsComeFromCodePointRangesAndTiesGoToTheFirstName) {
    EXPECT_EQ(PolishGuard::script(U'\u4E2D'), Script::cjk);
    EXPECT_EQ(PolishGuard::script(U'\u3005'), Script::cjk);
    EXPECT_EQ(PolishGuard::script(U'\uD55C'), Script::hangul);
    EXPECT_EQ(PolishGuard::script(U'\u00E9'), Script::latin);
    EXPECT_EQ(PolishGuard::script(U'\u0250'), Script::latin);  // IPA, inside U+00C0-02AF
    EXPECT_EQ(PolishGuard::script(U'\u10D0'), Script::other);  // Georgian
    EXPECT_EQ(PolishGuard::script(U'7'), std::nullopt);
    EXPECT_EQ(PolishGuard::script(U'\u00D7'), std::nullopt);  // the multiplication sign

    const auto counts =
        PolishGuard::scriptCounts("abcde \xD0\xB0\xD0\xB1\xD0\xB2\xD0\xB3\xD0\xB4 !!");
    EXPECT_EQ(counts.count(Script::latin), 5u);
    EXPECT_EQ(counts.count(Script::cyrillic), 5u);
    EXPECT_EQ(counts.wordsWithLetters, 2u);
    EXPECT_EQ(PolishGuard::dominantScript(counts), Script::cyrillic);
    EXPECT_EQ(PolishGuard::dominantScript(PolishGuard::scriptCounts("1 2")), std::nullopt);

    EXPECT_EQ(rejectionReason(Rejection::tooLong), "output far longer than the input");
    EXPECT_EQ(rejectionReason(Rejection::tooShort), "output far shorter than the input");
    EXPECT_EQ(rejectionReason(Rejection::scriptChanged), "output switched writing system");
}

}  // namespace
}  // namespace korvane
