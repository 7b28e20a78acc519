#include "speech/diarization/speaker_cache_ranking.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace korvane::speech {
namespace {

// K = 8 entries of two speakers with one silence entry each: a budget of 3 per speaker, 2
// strong and 4 weak boosts, and non-positive scores dropped once a speaker has 1 positive.
SpeakerCacheRanking smallRanking() {
    return SpeakerCacheRanking{.numSpeakers = 2, .cacheLength = 8, .silenceFramesPerSpeaker = 1};
}

TEST(SpeakerCacheRankingTest, ASpeakerThatNeverSpeaksKeepsOnlyItsSilence) {
    const auto ranking = smallRanking();
    EXPECT_EQ(ranking.strongCount(), 2);
    EXPECT_EQ(ranking.weakCount(), 4);
    EXPECT_EQ(ranking.minPositiveCount(), 1);
    std::vector<float> predictions;
    for (int t = 0; t < 10; ++t)
        predictions.insert(predictions.end(), {0.9f, 0.1f});
    // Frames 8 and 9 are the newest and get both boosts; frames 0 and 1 win the weak boost's
    // ties; frames 2 and 3 the ranking's. Then speaker 0's silence entry and speaker 1's.
    EXPECT_EQ(ranking.chooseFrames(predictions, 10),
              (std::vector<std::int64_t>{0, 1, 2, 3, 8, 9, -1, -1}));
}

TEST(SpeakerCacheRankingTest, NonPositiveScoresDropOutOnceASpeakerHasEnoughPositiveOnes) {
    const auto ranking = smallRanking();
    // Frame 0: both at 0.6 (scores below 0); frame 1: speaker 0 at 0.95 alone (above 0).
    const std::vector<float> predictions = {0.6f, 0.6f, 0.95f, 0.0f};
    auto scores = ranking.logPredScores(predictions, 2);
    EXPECT_LT(scores[0], 0);
    EXPECT_GT(scores[2], 0);
    ranking.disableLowScores(predictions, scores, 2, 1);
    EXPECT_EQ(scores[0], -std::numeric_limits<float>::infinity());
    EXPECT_GT(scores[2], 0);
    // Speaker 1 has no positive frame: its non-positive one stays; its silent one drops.
    EXPECT_LT(scores[1], 0);
    EXPECT_NE(scores[1], -std::numeric_limits<float>::infinity());
    EXPECT_EQ(scores[3], -std::numeric_limits<float>::infinity());
}

TEST(SpeakerCacheRankingTest, EqualScoresKeepTheEarlierFrameAndNaNIsSilence) {
    SpeakerCacheRanking ranking = smallRanking();
    ranking.cacheLength = 3;
    ranking.silenceFramesPerSpeaker = 0;
    std::vector<float> scores = {1, -INFINITY, 1, -INFINITY, 1, -INFINITY};
    // Three frames of speaker 0 at equal scores and no room for all: positions 0, 1, 2 of
    // speaker 0 all fit; with room for two the earlier ones stay.
    EXPECT_EQ(ranking.topkIndices(scores, 3, 3), (std::vector<std::int64_t>{0, 1, 2}));
    ranking.cacheLength = 2;
    EXPECT_EQ(ranking.topkIndices(scores, 3, 3), (std::vector<std::int64_t>{0, 1}));

    const std::vector<float> unknown = {NAN, NAN, NAN, NAN};
    auto nanScores = ranking.logPredScores(unknown, 2);
    ranking.disableLowScores(unknown, nanScores, 2, 1);
    for (const float score : nanScores)
        EXPECT_EQ(score, -std::numeric_limits<float>::infinity());
}

}  // namespace
}  // namespace korvane::speech
