#include "speech/asr/decode/language_token_filter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace korvane::speech {
namespace {

namespace Filter = TokenLanguageFilter;

constexpr std::int64_t kBlank = 8192;

// Softmax probability of logits[index] over all logits.
float softmax(const std::vector<float>& logits, std::size_t index) {
    float sum = 0;
    for (const float logit : logits)
        sum += std::exp(logit);
    return std::exp(logits[index]) / sum;
}

const Filter::Vocabulary& vocabulary() {
    static const Filter::Vocabulary pieces{
        {1,
         "\xE2\x96\x81"
         "the"},                              // "▁the"
        {2, "\xE2\x96\x81\xD0\xB4\xD0\xB0"},  // "▁да"
        {3, "\xE2\x96\x81"},                  // the word mark alone
        {4, "\xC3\x9F"},                      // ß
        {5, "\xD0\xB6"},                      // ж
        {6, "ok"},
        {7, "."},
        {8, "7"},
        {9, "a"},
        {10, "\xCE\xB1"},  // α
        {42,
         "\xE2\x96\x81"
         "la"},
        {43, "\xD0\xB6\xD0\xB6"},  // жж
        {506,
         "\xE2\x96\x81"
         "euh"},
        {1502,
         "\xE2\x96\x81"
         "hein"},
    };
    return pieces;
}

struct RescueCase {
    const char* name;
    Language language;
    std::int64_t token;
    std::vector<std::int64_t> ids;
    std::vector<float> logits;
    std::int64_t expectedToken;
    // Index into logits of the winner, or none when the probability stays as given.
    std::optional<std::size_t> winner;
};

class ScriptRescueTest : public ::testing::TestWithParam<RescueCase> {};

TEST_P(ScriptRescueTest, KeepsTheTokenInTheHintedScript) {
    const RescueCase& c = GetParam();
    std::int64_t token = c.token;
    float probability = 0.42f;
    const std::optional<std::span<const std::int64_t>> ids(c.ids);
    const std::optional<std::span<const float>> logits(c.logits);
    Filter::applyScriptRescue(token, probability, ids, logits, c.language, &vocabulary(), kBlank);
    EXPECT_EQ(token, c.expectedToken);
    EXPECT_FLOAT_EQ(probability, c.winner ? softmax(c.logits, *c.winner) : 0.42f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptRescueTest,
    ::testing::Values(
        RescueCase{
            "latinWordForRussianIsReplaced", Language::russian, 1, {1, 2, kBlank}, {3, 2, 1}, 2, 1},
        RescueCase{"wordMarkAloneIsLeft", Language::english, 3, {3, 6}, {3, 2}, 3, std::nullopt},
        RescueCase{"sharpSIsLatin", Language::english, 4, {4, 6}, {3, 2}, 4, std::nullopt},
        RescueCase{
            "cyrillicForEnglishIsReplaced", Language::english, 5, {5, 43, 6}, {3, 2.5f, 2}, 6, 2},
        RescueCase{"cyrillicStaysWithoutLatinCandidate",
                   Language::english,
                   5,
                   {5, 43},
                   {3, 2},
                   5,
                   std::nullopt},
        RescueCase{"fullStopIsGreek", Language::greek, 7, {7, 10}, {3, 2}, 7, std::nullopt},
        RescueCase{"digitIsGreek", Language::greek, 8, {8, 10}, {3, 2}, 8, std::nullopt},
        RescueCase{"letterAIsNotGreek", Language::greek, 9, {9, 10}, {3, 2}, 10, 1},
        RescueCase{
            "blankIsLeft", Language::russian, kBlank, {kBlank, 2}, {3, 2}, kBlank, std::nullopt},
        RescueCase{
            "unknownTokenIsLeft", Language::russian, 999, {999, 2}, {3, 2}, 999, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptRescueTest, NeedsEveryInput) {
    const std::vector<std::int64_t> ids{1, 2};
    const std::vector<float> logits{3, 2};
    const std::optional<std::span<const std::int64_t>> someIds(ids);
    const std::optional<std::span<const float>> someLogits(logits);
    const Filter::Vocabulary empty;
    struct Case {
        const char* name;
        std::optional<Language> language;
        const Filter::Vocabulary* vocabulary;
        bool hasIds;
        bool hasLogits;
    };
    const Case cases[] = {
        {"noHint", std::nullopt, &vocabulary(), true, true},
        {"noVocabulary", Language::russian, nullptr, true, true},
        {"emptyVocabulary", Language::russian, &empty, true, true},
        {"noIds", Language::russian, &vocabulary(), false, true},
        {"noLogits", Language::russian, &vocabulary(), true, false},
    };
    for (const Case& c : cases) {
        std::int64_t token = 1;
        float probability = 0.5f;
        Filter::applyScriptRescue(token, probability, c.hasIds ? someIds : std::nullopt,
                                  c.hasLogits ? someLogits : std::nullopt, c.language, c.vocabulary,
                                  kBlank);
        EXPECT_EQ(token, 1) << c.name;
        EXPECT_EQ(probability, 0.5f) << c.name;
    }
}

TEST(FrenchSuppressionTest, ReplacesSuppressedTokensWithTheBestLatinCandidate) {
    EXPECT_EQ(Filter::frenchSuppressedTokenIds().size(), 44u);
    struct Case {
        const char* name;
        std::int64_t token;
        std::vector<std::int64_t> ids;
        std::vector<float> logits;
        std::int64_t expectedToken;
        std::optional<std::size_t> winner;
    };
    const Case cases[] = {
        {"skipsBlankAndSuppressed", 506, {506, kBlank, 1502, 42}, {4, 3, 2, 1}, 42, 3},
        {"nothingLeft", 506, {506, 1502}, {4, 3}, 506, std::nullopt},
        {"skipsNonLatin", 506, {506, 43, 6}, {4, 3, 1}, 6, 2},
        {"tieKeepsEarlier", 506, {506, 6, 9}, {4, 2, 2}, 6, 1},
        {"otherTokensPass", 42, {42, 6}, {4, 3}, 42, std::nullopt},
    };
    for (const Case& c : cases) {
        std::int64_t token = c.token;
        float probability = 0.9f;
        Filter::apply(token, probability, std::span<const std::int64_t>(c.ids),
                      std::span<const float>(c.logits), Language::french, &vocabulary(), kBlank);
        EXPECT_EQ(token, c.expectedToken) << c.name;
        EXPECT_FLOAT_EQ(probability, c.winner ? softmax(c.logits, *c.winner) : 0.9f) << c.name;
    }
}

TEST(FrenchSuppressionTest, RunsOnlyForAFrenchHint) {
    const std::vector<std::int64_t> ids{506, 42};
    const std::vector<float> logits{4, 1};
    std::int64_t token = 506;
    float probability = 0.9f;
    Filter::apply(token, probability, std::span<const std::int64_t>(ids),
                  std::span<const float>(logits), Language::spanish, &vocabulary(), kBlank);
    EXPECT_EQ(token, 506);
}

TEST(FrenchSuppressionTest, NaNLogitsGiveAZeroProbability) {
    const std::vector<std::int64_t> ids{506, 42};
    const std::vector<float> logits{NAN, 1};
    std::int64_t token = 506;
    float probability = 0.9f;
    Filter::suppressFrenchTokens(token, probability, std::span<const std::int64_t>(ids),
                                 std::span<const float>(logits), &vocabulary(), kBlank);
    EXPECT_EQ(token, 42);
    EXPECT_EQ(probability, 0.0f);
}

}  // namespace
}  // namespace korvane::speech
