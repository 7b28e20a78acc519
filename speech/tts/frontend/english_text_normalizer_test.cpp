#include "speech/tts/frontend/english_text_normalizer.h"

#include <gtest/gtest.h>

#include "speech/tts/frontend/nemo_text_normalizer.h"

namespace korvane::speech {
namespace {

TEST(EnglishTextNormalizerTest, WritesNumbersOutAndLeavesGluedOnesAlone) {
    const struct {
        const char* text;
        const char* normalised;
    } cases[] = {
        {"at 3:45pm", "at three forty five p m"},
        {"12:00 AM", "twelve o'clock a m"},
        {"at 9:05 a.m. sharp", "at nine oh five a m sharp"},
        {"13:30 pm", "13:30 pm"},
        {"10:30", "10:30"},
        {"the 1980s", "the nineteen eighties"},
        {"'60s", "sixties"},
        {"2000s", "two thousands"},
        {"2010s", "twenty tens"},
        {"1985s", "1985s"},
        {"00s", "00s"},
        {"3.14", "three point one four"},
        {"0.5", "zero point five"},
        {"the 21st", "the twenty first"},
        {"112th", "one hundred twelfth"},
        {"11st", "11st"},
        {"007", "zero zero seven"},
        {"05", "zero five"},
        {"in 1999", "in nineteen ninety nine"},
        {"2150", "two thousand one hundred fifty"},
        {"42", "forty two"},
        {"-5", "-five"},
        {"A4 4G 1,000 1.2.3", "A4 4G 1,000 1.2.3"},
        {"1234567890123456789012 cats", "1234567890123456789012 cats"},
        {"no numbers here", "no numbers here"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EnglishTextNormalizer::normalize(c.text), c.normalised);
    }
}

TEST(EnglishTextNormalizerTest, AcronymsAreTwoToFiveAsciiCapitals) {
    for (const char* yes : {"NASA", "FBI", "US", "ABCDE"})
        EXPECT_TRUE(EnglishTextNormalizer::isAcronym(yes)) << yes;
    for (const char* no : {"A", "ABCDEF", "Ok", "\u00C9T\u00C9", "AI1", ""})
        EXPECT_FALSE(EnglishTextNormalizer::isAcronym(no)) << no;
    EXPECT_EQ(EnglishTextNormalizer::spelledAcronyms(),
              (std::set<std::string, std::less<>>{"AI", "US"}));
}

TEST(EnglishTextNormalizerTest, NormaliserLanguagesMatchTheirCodesExactly) {
    EXPECT_EQ(NemoTextNormalizer::language("zh"), NemoTextNormalizer::Language::mandarin);
    EXPECT_EQ(NemoTextNormalizer::language("hi"), NemoTextNormalizer::Language::hindi);
    EXPECT_EQ(NemoTextNormalizer::language("EN"), std::nullopt);
    EXPECT_EQ(NemoTextNormalizer::rawValue(NemoTextNormalizer::Language::german), "de");
}

}  // namespace
}  // namespace korvane::speech
