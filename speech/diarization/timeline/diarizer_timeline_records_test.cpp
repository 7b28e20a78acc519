// The timeline's value records: the configuration's constructors and seconds views, the
// activity functions, segments and the chunk result's look-ups.

#include <gtest/gtest.h>

#include <cmath>

#include "speech/diarization/timeline/diarizer_chunk_result.h"
#include "speech/diarization/timeline/diarizer_segment.h"
#include "speech/diarization/timeline/diarizer_timeline_config.h"
#include "speech/diarization/timeline/diarizer_timeline_error.h"

namespace korvane::speech {
namespace {

TEST(DiarizerTimelineConfigTest, ConstructorsFillWhatTheyAreNotGiven) {
    const auto two = DiarizerTimelineConfig::withSpeakers(2, 0.04f);
    EXPECT_EQ(two.numSpeakers, 2);
    EXPECT_FLOAT_EQ(two.frameDurationSeconds, 0.04f);
    EXPECT_EQ(two.onsetThreshold, 0.5f);
    EXPECT_EQ(two.offsetThreshold, 0.5f);
    EXPECT_EQ(two.onsetPadFrames + two.offsetPadFrames + two.minFramesOn + two.minFramesOff, 0);
    EXPECT_EQ(two.maxStoredFrames, std::nullopt);
    EXPECT_EQ(two.activityType, DiarizerActivityType::sigmoids);
    EXPECT_TRUE(two.storeSegments);
    EXPECT_EQ(DiarizerTimelineConfig::defaults().numSpeakers, 4);

    const auto full = DiarizerTimelineConfig::fromFrames({.minFramesOff = 3});
    EXPECT_EQ(full.numSpeakers, 1);
    EXPECT_FLOAT_EQ(full.frameDurationSeconds, 0.08f);
    EXPECT_EQ(full.minFramesOff, 3);
}

TEST(DiarizerTimelineConfigTest, SecondsRoundHalfAwayFromZeroAndReadBackAsFrames) {
    auto config = DiarizerTimelineConfig::withSpeakers(1, 0.25f);
    ASSERT_TRUE(config.setOnsetPadSeconds(0.625f));
    EXPECT_EQ(config.onsetPadFrames, 3);
    EXPECT_FLOAT_EQ(config.onsetPadSeconds(), 0.75f);
    ASSERT_TRUE(config.setOffsetPadSeconds(0.375f));
    EXPECT_EQ(config.offsetPadFrames, 2);

    auto seconds = DiarizerTimelineConfig::fromSeconds(
        {.frameDurationSeconds = 0.25f, .minDurationOnSeconds = 1.0f, .minDurationOffSeconds = 0.5f});
    ASSERT_TRUE(seconds);
    EXPECT_EQ(seconds->numSpeakers, 1);
    EXPECT_EQ(seconds->minFramesOn, 4);
    EXPECT_EQ(seconds->minFramesOff, 2);
}

TEST(DiarizerTimelineConfigTest, SecondsThatMakeNoFrameCountAreRefusedUnchanged) {
    for (const float frameDuration : {0.0f, NAN}) {
        auto config = DiarizerTimelineConfig::withSpeakers(1, frameDuration);
        auto refused = config.setMinDurationOnSeconds(0.5f);
        ASSERT_FALSE(refused);
        EXPECT_TRUE(DiarizerTimelineError::matches(
            refused.error(), DiarizerTimelineError::Kind::invalidConfiguration));
        EXPECT_EQ(config.minFramesOn, 0);
        EXPECT_FALSE(DiarizerTimelineConfig::fromSeconds(
            {.frameDurationSeconds = frameDuration, .onsetPadSeconds = 1}));
    }
    auto config = DiarizerTimelineConfig::withSpeakers(1, 1e-30f);
    EXPECT_FALSE(config.setMinDurationOffSeconds(1e30f));
    EXPECT_FALSE(config.setMinDurationOffSeconds(INFINITY));
}

TEST(DiarizerActivityTest, LogitsClampTheProbabilityFirst) {
    EXPECT_EQ(diarizerActivity(DiarizerActivityType::sigmoids, 0.7f), 0.7f);
    // In 32-bit floats 1 - 0.999999 is about 1.00005e-6.
    EXPECT_NEAR(diarizerActivity(DiarizerActivityType::logits, 1.0f), 13.80f, 5e-3f);
    EXPECT_NEAR(diarizerActivity(DiarizerActivityType::logits, 0.0f), -13.82f, 5e-3f);
    EXPECT_EQ(diarizerActivity(DiarizerActivityType::logits, 0.5f), 0.0f);
    EXPECT_TRUE(std::isnan(diarizerActivity(DiarizerActivityType::logits, NAN)));
}

TEST(DiarizerSegmentTest, DerivedValuesComeFromFramesAndTheFrameDuration) {
    const auto segment = DiarizerSegment::make(2, 10, 25, true, 0.5f, 0.3f);
    EXPECT_EQ(segment.frameCount(), 15);
    EXPECT_FLOAT_EQ(segment.startTimeSeconds(), 5.0f);
    EXPECT_FLOAT_EQ(segment.endTimeSeconds(), 12.5f);
    EXPECT_FLOAT_EQ(segment.durationSeconds(), 7.5f);
    EXPECT_EQ(segment.speakerLabel(), "Speaker 2");

    const auto timed = DiarizerSegment::fromTimes(0, 1.25f, 2.0f, false, 0.5f, 0);
    ASSERT_TRUE(timed);
    EXPECT_EQ(timed->startFrame, 3);
    EXPECT_EQ(timed->endFrame, 4);
    EXPECT_FALSE(DiarizerSegment::fromTimes(0, 1, 2, false, 0.0f, 0));
    EXPECT_FALSE(DiarizerSegment::fromTimes(0, NAN, 2, false, 0.5f, 0));
    EXPECT_FALSE(DiarizerSegment::fromTimes(0, 0, INFINITY, false, 0.5f, 0));
}

TEST(DiarizerSegmentTest, OverlapCountsTouchingAndMergeWeighsActivityByLength) {
    auto a = DiarizerSegment::make(0, 0, 10, true, 0.08f, 0.8f);
    const auto touching = DiarizerSegment::make(0, 10, 20, true, 0.08f, 0);
    const auto apart = DiarizerSegment::make(0, 11, 20, true, 0.08f, 0);
    EXPECT_TRUE(a.overlaps(touching));
    EXPECT_FALSE(a.overlaps(apart));

    a.merge(DiarizerSegment::make(0, 20, 30, true, 0.08f, 0.4f));
    EXPECT_EQ(a.startFrame, 0);
    EXPECT_EQ(a.endFrame, 30);
    EXPECT_FLOAT_EQ(a.activity, 0.6f);

    auto empty = DiarizerSegment::make(0, 5, 5, true, 0.08f, 0.9f);
    empty.merge(DiarizerSegment::make(0, 5, 5, true, 0.08f, 0.9f));
    EXPECT_EQ(empty.activity, 0.0f);
}

TEST(DiarizerSegmentTest, EqualityIgnoresIdAndActivityAndOrderIsStartEndSlot) {
    const auto a = DiarizerSegment::make(0, 5, 9, true, 0.08f, 0.1f);
    const auto b = DiarizerSegment::make(0, 5, 9, false, 0.08f, 0.9f);
    EXPECT_NE(a.id, b.id);
    EXPECT_EQ(a, b);
    EXPECT_LT(a, DiarizerSegment::make(0, 5, 12, true, 0.08f, 0));
    EXPECT_LT(a, DiarizerSegment::make(1, 5, 9, true, 0.08f, 0));
}

TEST(DiarizerChunkResultTest, LookUpsAnswerZeroOutsideTheBlockAndNaNForBadIndices) {
    const auto chunk =
        DiarizerChunkResult::make(100, std::vector<float>(20, 0.25f), 10, {0.5f, 0.75f}, 1);
    EXPECT_EQ(chunk.finalizedEndFrame(), 110);
    EXPECT_EQ(chunk.finalizedPrediction(1, 9, 2), 0.25f);
    EXPECT_EQ(chunk.finalizedPrediction(0, 10, 2), 0.0f);
    EXPECT_EQ(chunk.finalizedPrediction(2, 0, 2), 0.0f);
    EXPECT_EQ(chunk.tentativePrediction(1, 0, 2), 0.75f);
    EXPECT_TRUE(std::isnan(chunk.finalizedPrediction(-1, 0, 2)));
    EXPECT_TRUE(std::isnan(chunk.finalizedPrediction(0, -1, 2)));

    // A block shorter than its frame count is never read past its end.
    const auto shortBlock = DiarizerChunkResult::make(0, {0.1f, 0.2f}, 5, {}, 0);
    EXPECT_TRUE(std::isnan(shortBlock.finalizedPrediction(0, 3, 2)));
    EXPECT_EQ(DiarizerChunkResult::make(std::numeric_limits<std::int64_t>::max(), {}, 5, {}, 0)
                  .finalizedEndFrame(),
              std::numeric_limits<std::int64_t>::max());
}

}  // namespace
}  // namespace korvane::speech
