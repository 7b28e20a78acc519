// The vocabulary-size tiers and the tuning variables an operator sets without rebuilding.

#include "speech/asr/vocabulary/context_biasing_constants.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korvane::speech {
namespace {

namespace cbc = ContextBiasingConstants;

TEST(ContextBiasingConstantsTest, TiersSwitchAboveTenAndAboveOneHundredTerms) {
    const struct {
        std::int64_t size;
        float minSimilarity;
    } cases[] = {{0, 0.5f}, {10, 0.5f}, {11, 0.55f}, {100, 0.55f}, {101, 0.6f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(cbc::vocabSizeConfig(c.size), (cbc::VocabSizeConfig{c.minSimilarity, 4.5f}));
    }
}

TEST(ContextBiasingConstantsTest, TaperPivotTakesOnlyAWholeSignedInteger) {
    const struct {
        const char* value;
        std::int64_t pivot;
    } cases[] = {{"+5", 5},  {"-2", -2}, {" 5", 1}, {"5 ", 1},
                 {"5.0", 1}, {"", 1},    {"+", 1},  {"99999999999999999999", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(
            cbc::shortTermCbwTaperPivot(fixedEnvironment({{"TAMBER_CBW_TAPER_PIVOT", c.value}})),
            c.pivot);
    }
    EXPECT_EQ(cbc::shortTermCbwTaperPivot(fixedEnvironment({})), 1);
}

TEST(ContextBiasingConstantsTest, TaperExponentIsACLocaleNumberReadToItsEnd) {
    const struct {
        std::string value;
        float exponent;
    } cases[] = {{"1.5", 1.5f},     {"1.5x", 2.0f},
                 {" 1.5", 2.0f},    {"\t1", 2.0f},
                 {"0x1p1", 2.0f},   {"0x1.8p0", 1.5f},
                 {"2.5e-1", 0.25f}, {"", 2.0f},
                 {"1,5", 2.0f},     {std::string("1\0", 2), 2.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(
            cbc::shortTermCbwTaperExponent(fixedEnvironment({{"TAMBER_CBW_TAPER_EXP", c.value}})),
            c.exponent);
    }
    EXPECT_TRUE(std::isinf(*cbc::environmentFloat("X", fixedEnvironment({{"X", "-inf"}}))));
    EXPECT_TRUE(std::isnan(*cbc::environmentFloat("X", fixedEnvironment({{"X", "nan"}}))));
}

TEST(ContextBiasingConstantsTest, SpotterRescueSwitchIgnoresCaseAndElseStaysOn) {
    const struct {
        const char* value;
        bool enabled;
    } cases[] = {{"OFF", false}, {"No", false},   {"0", false},   {"false", false}, {"yes", true},
                 {"ON", true},   {"maybe", true}, {" off", true}, {"", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(cbc::spotterRescueEnabled(fixedEnvironment({{"TAMBER_SPOTTER_RESCUE", c.value}})),
                  c.enabled);
    }
}

TEST(ContextBiasingConstantsTest, UnsetSimilarityFloorsAreZero) {
    const Environment none = fixedEnvironment({});
    EXPECT_EQ(cbc::spotterRescueMinSimilarity(none), 0.0f);
    EXPECT_EQ(cbc::spotterRescueMultiWordMinSimilarity(none), 0.0f);
    EXPECT_EQ(cbc::spotterRescueMultiWordMinSimilarity(
                  fixedEnvironment({{"TAMBER_SPOTTER_MIN_SIM_MULTI", "0.7"}})),
              0.7f);
}

}  // namespace
}  // namespace korvane::speech
