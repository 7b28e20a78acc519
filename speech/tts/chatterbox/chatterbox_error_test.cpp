#include "speech/tts/chatterbox_error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "speech/tts/chatterbox/nano/chatterbox_nano_constants.h"

namespace korvane::speech {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(ChatterboxErrorTest, GenerationTooLongStatesTheBudgetInSecondsOfAudio) {
    struct Case {
        std::int64_t budget;
        const char* seconds;
    };
    for (const Case& c : {Case{463, "18.5"}, Case{0, "0.0"}, Case{5, "0.2"}}) {
        const std::string text = ChatterboxError::generationTooLong(600, c.budget).description();
        EXPECT_THAT(text, StartsWith("Generated 600 speech tokens but the usable budget is " +
                                     std::to_string(c.budget) + " \u2248 " + c.seconds +
                                     " s of audio (the flow bucket"))
            << text;
        EXPECT_THAT(text, EndsWith("or load ChatterboxNanoOutputCapacity.extended (Nano only)"));
    }
}

TEST(ChatterboxErrorTest, TextTooLongEndsWithTheAdviceToSplit) {
    EXPECT_EQ(ChatterboxError::textTooLong(300, 220).description(),
              "Text tokenizes to 300 BPE tokens but the usable budget is 220 (the prefill window "
              "minus the voice's conditioning); split the text");
}

TEST(ChatterboxErrorTest, UnsupportedLanguageListsTheSupportedCodesInOrder) {
    const std::string text = ChatterboxError::unsupportedLanguage("zh").description();
    EXPECT_THAT(text, StartsWith("Chatterbox language 'zh' "));
    EXPECT_THAT(text, HasSubstr("(needs language-specific text preprocessing). Supported: ar, da, "
                                "de, el, en, "));
    EXPECT_THAT(text, EndsWith(", sw, tr"));
}

TEST(ChatterboxErrorTest, TextCasesCarryTheirPayloadAndCode) {
    const auto error = ChatterboxError::processingFailed("models unavailable").toError();
    EXPECT_EQ(error.message, "Chatterbox synthesis failed: models unavailable");
    EXPECT_TRUE(ChatterboxError::matches(error, ChatterboxError::Kind::processingFailed));
    EXPECT_FALSE(ChatterboxError::matches(error, ChatterboxError::Kind::malformedAsset));
    EXPECT_EQ(ChatterboxError::downloadFailed("x").description(), "Chatterbox download failed: x");
    EXPECT_EQ(ChatterboxError::modelNotFound("y").description(), "Chatterbox model not found: y");
}

TEST(ChatterboxNanoOutputCapacityTest, BudgetAndRawValues) {
    using enum ChatterboxNanoOutputCapacity;
    EXPECT_EQ(speechTokenBudget(standard, 60), 437);
    EXPECT_EQ(speechTokenBudget(standard, 497), 0);
    EXPECT_EQ(speechTokenBudget(standard, 900), 0);
    EXPECT_EQ(speechTokenBudget(extended, 60), 937);
    EXPECT_EQ(flowTokens(extended), 1000);
    EXPECT_EQ(melFrames(extended), 2000);
    EXPECT_EQ(chatterboxNanoOutputCapacity("extended"), extended);
    EXPECT_EQ(chatterboxNanoOutputCapacity("Standard"), std::nullopt);
    EXPECT_EQ(chatterboxNanoOutputCapacity(""), std::nullopt);
    EXPECT_EQ(allChatterboxNanoOutputCapacities.front(), standard);
}

}  // namespace
}  // namespace korvane::speech
