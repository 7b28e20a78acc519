// Timed pieces of a Paraformer transcript: the re-firing of the weights, the loudness helpers,
// the choice of voiced runs, the fallback times and the joining of continued word pieces.

#include "speech/asr/paraformer/paraformer_timestamps.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace korvane::speech::ParaformerTimestamps {
namespace {

using ::testing::ElementsAre;

// ids 3 你, 4 好, 7 syl@@, 8 ▁la@@, 9 ble, 10 ▁.
const TokenVocabulary kTimestampVocabulary{{0, "<blank>"}, {1, "<s>"}, {2, "</s>"},
                                           {3, "你"},      {4, "好"},  {7, "syl@@"},
                                           {8, "▁la@@"},   {9, "ble"}, {10, "▁"}};

// One second of audio in 10 ms frames of constant level: `background` everywhere but the
// frames listed.
std::vector<float> timestampAudio(float background, const std::vector<std::int64_t>& loudFrames,
                                  float loud = 0.5f) {
    std::vector<float> samples(16000, background);
    for (const std::int64_t frame : loudFrames)
        std::fill_n(samples.begin() + frame * 160, 160, loud);
    return samples;
}

void expectSegments(const std::vector<TimestampedSegment>& segments,
                    const std::vector<TimestampedSegment>& expected) {
    ASSERT_EQ(segments.size(), expected.size());
    for (std::size_t i = 0; i < segments.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(segments[i].text, expected[i].text);
        EXPECT_NEAR(segments[i].startTime, expected[i].startTime, 1e-6);
        EXPECT_NEAR(segments[i].endTime, expected[i].endTime, 1e-6);
    }
}

TEST(ParaformerTimestampsTest, HelpersFollowTheirRules) {
    EXPECT_THAT(firePositions(std::vector<float>{0.5f, 0.5f, 0.5f, 0.5f}, 0.9999f),
                ElementsAre(1, 3));
    // One fire per position: the remainder of 2.5 fires at the next one.
    EXPECT_THAT(firePositions(std::vector<float>{2.5f, 0.f, 0.f}, 1.f), ElementsAre(0, 1));
    EXPECT_TRUE(firePositions(std::vector<float>{0.3f, 0.2f}, 0.9999f).empty());

    EXPECT_TRUE(frameRMS(std::vector<float>(160, 1.f), 16000, 0.01).empty());
    std::vector<float> samples(370, 0.5f);
    for (std::size_t i = 160; i < 320; ++i)
        samples[i] = i % 2 ? 1.f : -1.f;
    const auto rms = frameRMS(samples, 16000, 0.01);
    ASSERT_EQ(rms.size(), 2u);
    EXPECT_FLOAT_EQ(rms[0], 0.5f);
    EXPECT_FLOAT_EQ(rms[1], 1.f);

    EXPECT_THAT(movingAverage(std::vector<float>{1, 2, 3, 4}, 3), ElementsAre(1.5f, 2, 3, 3.5f));
    EXPECT_THAT(movingAverage(std::vector<float>{1, 2, 3, 4}, 4), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(movingAverage(std::vector<float>{1, 2, 3}, 1), ElementsAre(1, 2, 3));

    EXPECT_EQ(percentile({}, 0.5f), 0.f);
    EXPECT_EQ(percentile(std::vector<float>{5, 1, 3}, 0.5f), 3.f);
    EXPECT_EQ(percentile(std::vector<float>{5, 1, 3}, 0.1f), 1.f);
    EXPECT_EQ(percentile(std::vector<float>{5, 1, 3}, 1.f), 5.f);
}

TEST(ParaformerTimestampsTest, WithoutVoicedAudioPiecesFollowEachOtherFromZero) {
    // Weights 0.5, 0.5 fire three times at steps 1, 3, 5: 0.02, 0.06, 0.10 s.
    const std::vector<std::int32_t> ids{3, 4};
    const std::vector<float> alphas{0.5f, 0.5f};
    // Uniform loudness: no frame rises above 2.5 times the 10th percentile.
    expectSegments(buildSegments(ids, kTimestampVocabulary, alphas, timestampAudio(0.2f, {})),
                   {{0.0, 0.1, "你"}, {0.1, 0.5, "好"}});
    // 160 samples make no loudness frame: the times are cut at the audio's end.
    expectSegments(buildSegments(ids, kTimestampVocabulary, alphas, std::vector<float>(160, 0.f)),
                   {{0.0, 0.01, "你"}, {0.01, 0.01, "好"}});
}

TEST(ParaformerTimestampsTest, WeightsThatFireTooOftenAreRescaled) {
    // Three fires for one piece: rescaled to sum to 2, they fire at steps 3 and 6. The one piece
    // is the last: it spans min(1 s − 0.06 s, 0.6 s) from 0 without voiced audio.
    const std::vector<std::int32_t> ids{3};
    expectSegments(buildSegments(ids, kTimestampVocabulary, std::vector<float>{0.5f, 0.5f},
                                 timestampAudio(0.f, {})),
                   {{0.0, 0.6, "你"}});
    // A weight sum of zero is taken as 1e-6: nothing fires, so no piece gets a time.
    EXPECT_TRUE(buildSegments(ids, kTimestampVocabulary, std::vector<float>{0.f, 0.f},
                              timestampAudio(0.f, {}))
                    .empty());
}

TEST(ParaformerTimestampsTest, APieceTakesTheNearestVoicedRunOfThreeFrames) {
    const std::vector<std::int32_t> ids{3};
    const std::vector<float> alphas{0.5f, 0.5f};
    // Against a floor of 0.1 (threshold 0.25), three loud frames smooth into a run of three.
    expectSegments(
        buildSegments(ids, kTimestampVocabulary, alphas, timestampAudio(0.1f, {20, 21, 22})),
        {{0.20, 0.22, "你"}});
    // Two loud frames smooth into a run of two, which does not count.
    expectSegments(buildSegments(ids, kTimestampVocabulary, alphas, timestampAudio(0.1f, {20, 21})),
                   {{0.0, 0.6, "你"}});
    // The fire at step 3 (0.06 s) is frame 6: runs 0-2 and 10-12 lie as near; the earlier wins.
    ASSERT_EQ(static_cast<std::int64_t>(3 * 0.02 / 0.01), 6);
    expectSegments(buildSegments(ids, kTimestampVocabulary, alphas,
                                 timestampAudio(0.1f, {0, 1, 2, 10, 11, 12})),
                   {{0.0, 0.02, "你"}});
}

TEST(ParaformerTimestampsTest, ContinuedPiecesJoinIntoWords) {
    // Weights of a third fire once a frame: six frames, six fires for five pieces.
    const std::vector<float> alphas(6, 1.f / 3.f);
    const std::vector<std::int32_t> ids{7, 8, 9, 10, 3};
    // Times without voiced audio: [0, .1], [.1, .2], [.2, .3], [.3, .4], [.4, .8]; the lone
    // word mark is dropped and its time given to no one.
    expectSegments(buildSegments(ids, kTimestampVocabulary, alphas, timestampAudio(0.f, {})),
                   {{0.0, 0.3, "syllable"}, {0.4, 0.8, "你"}});
    // A last piece ending in the mark keeps its text without it; ids 0 to 2 make no piece.
    const std::vector<float> three(3, 1.f / 3.f);
    const auto segments = buildSegments(std::vector<std::int32_t>{1, 3, 0, 7, 2},
                                        kTimestampVocabulary, three, timestampAudio(0.f, {}));
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].text, "你");
    EXPECT_EQ(segments[1].text, "syl");
    EXPECT_TRUE(buildSegments(std::vector<std::int32_t>{0, 1, 2, 99}, kTimestampVocabulary, three,
                              timestampAudio(0.f, {}))
                    .empty());
}

}  // namespace
}  // namespace korvane::speech::ParaformerTimestamps
