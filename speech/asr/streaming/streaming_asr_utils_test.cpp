// The buffered engines' shared steps: converting appended audio, refusing samples that are not
// numbers, flushing the last chunk padded with zeros, and the subsequence matcher.

#include "speech/asr/streaming/streaming_asr_utils.h"

#include <gtest/gtest.h>

#include <cmath>

#include "speech/asr/asr_error.h"

namespace korvane::speech {
namespace {

TEST(StreamingAsrUtilsTest, AppendsConvertedAudio) {
    const AudioConverter converter;
    std::vector<float> samples{1.0f};
    const auto same = PcmBuffer::fromChannels(16000, {{0.25f, 0.5f}});
    ASSERT_TRUE(StreamingAsrUtils::appendConverted(*same, converter, samples));
    EXPECT_EQ(samples, (std::vector<float>{1.0f, 0.25f, 0.5f}));
    const auto stereo = PcmBuffer::fromChannels(48000, {std::vector<float>(4800, 0.1f),
                                                        std::vector<float>(4800, 0.1f)});
    ASSERT_TRUE(StreamingAsrUtils::appendConverted(*stereo, converter, samples));
    EXPECT_NEAR(static_cast<double>(samples.size()), 3 + 1600, 2);
    const auto broken = PcmBuffer::fromChannels(16000, {{0.1f, INFINITY}});
    const auto refused = StreamingAsrUtils::appendConverted(*broken, converter, samples);
    ASSERT_FALSE(refused);
    EXPECT_TRUE(ASRError::matches(refused.error(), ASRError::Kind::invalidAudioData));
}

TEST(StreamingAsrUtilsTest, FlushesTheRestPaddedToAChunk) {
    std::vector<float> samples(100, 0.5f);
    std::vector<float> seen;
    auto flushed = StreamingAsrUtils::flushRemainder(samples, 2560, [&](std::span<const float> s) {
        seen.assign(s.begin(), s.end());
        return Result<void>{};
    });
    ASSERT_TRUE(flushed);
    EXPECT_TRUE(*flushed);
    ASSERT_EQ(seen.size(), 2560u);
    EXPECT_EQ(seen[99], 0.5f);
    EXPECT_EQ(seen[100], 0.0f);
    EXPECT_TRUE(samples.empty());
    auto nothing = StreamingAsrUtils::flushRemainder(samples, 2560, [&](std::span<const float>) {
        ADD_FAILURE() << "nothing to flush";
        return Result<void>{};
    });
    ASSERT_TRUE(nothing);
    EXPECT_FALSE(*nothing);

    std::vector<float> kept(10, 1.0f);
    auto failed = StreamingAsrUtils::flushRemainder(kept, 20, [](std::span<const float>) {
        return Result<void>(fail("x", "fails"));
    });
    EXPECT_FALSE(failed);
    EXPECT_EQ(kept.size(), 20u);
}

TEST(StreamingAsrUtilsTest, MatchesTheLongestCommonSubsequence) {
    const std::vector<char> left{'a', 'b', 'c'};
    const std::vector<char> right{'b', 'c', 'a'};
    const auto matches = StreamingAsrUtils::longestCommonSubsequence(
        left, right, [](char l, char r) { return l == r; });
    EXPECT_EQ(matches, (std::vector<SequenceMatch>{{1, 0, 1}, {2, 1, 1}}));
}

}  // namespace
}  // namespace korvane::speech
