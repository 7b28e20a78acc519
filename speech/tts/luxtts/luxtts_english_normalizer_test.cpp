#include <gtest/gtest.h>

#include "speech/tts/luxtts/luxtts_g2p.h"

namespace korvane::speech {
namespace {

// Blanks as the readings leave them are not the point here: runs of them are squeezed.
std::string squeezed(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == ' ' && (out.empty() || out.back() == ' '))
            continue;
        out += c;
    }
    if (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

TEST(LuxTtsNumberNormalizerTest, SpellsOutEveryNumberInItsReading) {
    const struct {
        const char* text;
        const char* spoken;
    } cases[] = {
        {"plain words, no signs", "plain words, no signs"},
        {"1,234", "twelve thirty-four"},
        {"1,000,000", "one million"},
        {"$5", "five dollars"},
        {"$1.50", "one dollar, fifty cents"},
        {"$0.01", "one cent"},
        {"$.5", "five cents"},
        {"$0.00", "zero dollars"},
        {"$1.2.3", "one point two . three dollars"},
        {"\u00A31,200", "twelve hundred pounds"},
        {"1/2 and 1/4", "one half and one quarter"},
        {"3/4 5/2 2/3", "three quarters five halves two third"},
        {"12/25", "twelve twenty-fifth"},
        {"2.5%", "two point five percent"},
        {"50%", "fifty percent"},
        {"3.14", "three point fourteen"},
        {"3rd 101st 21st 2nd 12th 20th 1th",
         "third one hundred first twenty-first second twelfth "
         "twentieth first"},
        {"1000 3000 1001 2024 2000 2005 1900 1905 2999 3001",
         "one thousand three thousand ten oh one twenty twenty-four two thousand two thousand "
         "five nineteen hundred nineteen oh five twenty-nine ninety-nine three thousand, one"},
        {"1234567", "one million, two hundred thirty-four thousand, five hundred sixty-seven"},
        {"5000000000000000", "five thousand trillion"},
        {"1234567890123456789012345", "zero"},
        {"1234567890123456789012345th", "zero th"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(squeezed(LuxTtsG2p::normalizeNumbers(c.text)), c.spoken) << c.text;
    // Readings bring their blanks with them.
    EXPECT_EQ(LuxTtsG2p::normalizeNumbers("1/2"), " one half ");
    EXPECT_EQ(LuxTtsG2p::normalizeNumbers("$0.00"), " zero dollars ");
    EXPECT_EQ(LuxTtsG2p::normalizeNumbers("no digits \u00A3 $ %"), "no digits \u00A3 $ %");
}

TEST(LuxTtsNormalizerTest, FoldsPunctuationAndExpandsAbbreviationsFirst) {
    const struct {
        const char* text;
        const char* normalized;
    } cases[] = {
        {"Mr. Smith", "mister. Smith"},
        {"Mrs Jones and DRS Who", "misess Jones and doctors Who"},
        {"Co-op", "company-op"},
        {"St Mark's St", "saint Mark's saint"},
        {"Wait...", "Wait\u2026"},
        {"\u4F60\u597D\u3002\uFF01", "\u4F60\u597D.!"},
        {"\u201Cquoted\u201D \u2018it\u2019", "\"quoted\" 'it'"},
        {"btw the stone", "by the way the stone"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LuxTtsG2p::normalize(c.text), c.normalized) << c.text;
    EXPECT_EQ(squeezed(LuxTtsG2p::normalize("Dr. Who at 10")), "doctor. Who at ten");
}

}  // namespace
}  // namespace korvane::speech
