#include "speech/language.h"

#include <gtest/gtest.h>

#include <cmath>

#include "speech/asr/decode/script_token_match.h"

namespace korvane::speech {
namespace {

const std::string kMark = "\xE2\x96\x81";

TEST(Language, CodesParseExactlyAndGiveTheirScript) {
    EXPECT_EQ(allLanguages().size(), 28u);
    EXPECT_EQ(allLanguages().front(), Language::english);
    EXPECT_EQ(allLanguages().back(), Language::greek);
    for (const Language language : allLanguages())
        EXPECT_EQ(languageFromRawValue(rawValue(language)), language);
    EXPECT_FALSE(languageFromRawValue("EN"));
    EXPECT_FALSE(languageFromRawValue("en "));
    EXPECT_FALSE(languageFromRawValue(""));
    EXPECT_EQ(languageFromRawValue("sr"), Language::serbian);
    EXPECT_EQ(script(Language::serbian), Script::cyrillic);
    EXPECT_EQ(script(Language::greek), Script::greek);
    EXPECT_EQ(script(Language::bosnian), Script::latin);
}

TEST(Language, CharacterTestsFollowEachScriptsRanges) {
    struct Case {
        const char* text;
        bool outsideLatin;
        bool outsideCyrillic;
        bool outsideGreek;
    };
    const Case cases[] = {
        {"", false, false, false},
        {"hello", false, true, true},
        {"123 ,.!", false, false, false},
        {"\xC3\xA9t\xC3\xA9", false, true, true},         // été
        {"\xD0\xBF\xD1\x80\xD0\xB8", true, false, true},  // при
        {"\xCE\xB1\xCE\xB2", true, true, false},          // αβ
        {"\xE1\xBC\x80", true, true, false},              // ἀ (U+1F00)
        {"\xE4\xB8\xAD", true, true, true},               // 中
        {"\xFF", true, true, true},                       // not UTF-8
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hasCharacterOutsideLatin(c.text), c.outsideLatin) << c.text;
        EXPECT_EQ(hasCharacterOutsideCyrillic(c.text), c.outsideCyrillic) << c.text;
        EXPECT_EQ(hasCharacterOutsideGreek(c.text), c.outsideGreek) << c.text;
    }
}

TEST(BestTokenMatchingScript, PicksTheBestPieceInsideTheScript) {
    const std::map<std::int64_t, std::string> vocabulary{
        {1, kMark + "\xD0\xB4\xD0\xB0"},  // ▁да
        {2, kMark + "yes"},
        {3, kMark},
        {4, "\xD0\xBD\xD0\xB5\xD1\x82"},  // нет
    };
    const std::int64_t ids[] = {2, 1, 3, 4, 99};
    const float logits[] = {5.0f, 1.0f, 0.5f, 1.0f, 9.0f};

    const auto match = bestTokenMatchingScript(ids, logits, vocabulary, Script::cyrillic);

    ASSERT_TRUE(match);
    EXPECT_EQ(match->tokenId, 1) << "Latin piece skipped, unknown id skipped, earliest wins a tie";
    // Softmax over all five logits, the skipped ones included.
    float sum = 0;
    for (const float l : logits)
        sum += std::exp(l - 9.0f);
    EXPECT_NEAR(match->probability, std::exp(1.0f - 9.0f) / sum, 1e-6);
}

TEST(BestTokenMatchingScript, EdgeCases) {
    const std::map<std::int64_t, std::string> vocabulary{{1, kMark + "yes"}, {2, kMark}};
    const std::int64_t ids[] = {1, 2};
    const float logits[] = {3.0f, 1.0f};
    const float one[] = {3.0f};
    const float infinite[] = {INFINITY, 1.0f};

    EXPECT_FALSE(bestTokenMatchingScript({}, logits, vocabulary, Script::latin));
    EXPECT_FALSE(bestTokenMatchingScript(ids, {}, vocabulary, Script::latin));
    // Ids beyond the logits are not considered: only id 1 is, and it is Latin.
    EXPECT_FALSE(bestTokenMatchingScript(ids, one, vocabulary, Script::greek));
    // The lone word mark matches every script.
    EXPECT_EQ(bestTokenMatchingScript(ids, logits, vocabulary, Script::greek)->tokenId, 2);
    EXPECT_EQ(bestTokenMatchingScript(ids, infinite, vocabulary, Script::greek),
              (ScriptTokenMatch{2, 0.0f}));
    EXPECT_EQ(bestTokenMatchingScript(ids, logits, vocabulary, Script::latin)->tokenId, 1);
}

}  // namespace
}  // namespace korvane::speech
