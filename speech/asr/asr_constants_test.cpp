#include "speech/asr/asr_constants.h"

#include <gtest/gtest.h>

namespace korvane::speech {
namespace {

TEST(ASRConstantsTest, FrameArithmeticAgreesWithTheRate) {
    EXPECT_EQ(ASRConstants::maxChunkSamples, 240000);
    EXPECT_EQ(ASRConstants::samplesPerEncoderFrame, 1280);
    EXPECT_DOUBLE_EQ(ASRConstants::secondsPerEncoderFrame, 0.08);
    struct Case {
        std::int64_t samples;
        std::int64_t frames;
    };
    const Case cases[] = {{0, 0}, {1, 1}, {1280, 1}, {1281, 2}, {240000, 188}};
    for (const auto& c : cases) {
        EXPECT_EQ(ASRConstants::encoderFrames(c.samples), c.frames) << c.samples;
    }
}

TEST(ASRConstantsTest, MinimumSamplesTruncatesThreeTenthsOfASecond) {
    struct Case {
        int rate;
        std::int64_t samples;
    };
    const Case cases[] = {{16000, 4800}, {44100, 13230}, {48000, 14400}, {8001, 2400}, {0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(ASRConstants::minimumSamples(c.rate), c.samples) << c.rate;
    }
}

TEST(ASRConstantsTest, StrippedPiecesFindsSentenceEndingTokens) {
    const std::string marker(ASRConstants::wordBoundary);
    const std::unordered_map<int, std::string> vocabulary = {
        {5, marker + "."},           {6, "?"},       {7, " !"},  {8, marker + "a"}, {9, "\u3002"},
        {10, marker + marker + "."}, {11, "\uFF1F"}, {12, ". "}, {13, "  ."},
    };
    EXPECT_EQ(ASRConstants::strippedPieces(vocabulary), (std::set<int>{5, 6, 7, 9, 11}));
    EXPECT_TRUE(ASRConstants::strippedPieces({}).empty());
}

}  // namespace
}  // namespace korvane::speech
