// Speech segments from chunk probabilities, and the streaming start and end decisions.

#include "speech/vad/vad_segmentation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace korvane::speech {
namespace {

using Ranges = std::vector<std::pair<std::int64_t, std::int64_t>>;
constexpr float kSpeech = 0.9f;
constexpr float kQuiet = 0.05f;
constexpr std::int64_t kChunk = kVadChunkSamples;

// `count` chunks of silence with speech at the listed chunks.
std::vector<float> chunksWithSpeechAt(std::size_t count,
                                      std::initializer_list<std::size_t> speech) {
    std::vector<float> probabilities(count, kQuiet);
    for (const std::size_t at : speech)
        probabilities[at] = kSpeech;
    return probabilities;
}

Ranges ranges(const std::vector<float>& probabilities, std::int64_t total,
              const VadSegmentationConfig& config = {}) {
    return speechSampleRanges(probabilities, total, config, 0.5f);
}

TEST(VadSegmentationTest, ConfigurationsOutOfRangeAreRefused) {
    EXPECT_TRUE(VadSegmentationConfig::make({}).ok());
    VadSegmentationConfig unlimited;
    unlimited.maxSpeechDuration = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(VadSegmentationConfig::make(unlimited).ok());
    const auto nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        VadSegmentationConfig config;
    } cases[] = {
        {"negative speech", {.minSpeechDuration = -0.1}},
        {"not a number", {.minSilenceDuration = nan}},
        {"no speech at all", {.maxSpeechDuration = 0}},
        {"negative padding", {.speechPadding = -1}},
        {"split threshold above one", {.silenceThresholdForSplit = 1.5f}},
        {"silence threshold below zero", {.negativeThreshold = -0.1f}},
        {"negative offset", {.negativeThresholdOffset = -0.2f}},
        {"negative split pause", {.minSilenceAtMaxSpeech = -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto made = VadSegmentationConfig::make(c.config);
        ASSERT_FALSE(made.ok());
        EXPECT_EQ(made.error().code, "vad.invalid-segmentation-config");
    }
}

TEST(VadSegmentationTest, ThresholdsFollowTheConfiguredSilenceThreshold) {
    const auto thresholds = [](std::optional<float> negative) {
        VadSegmentationConfig config;
        config.negativeThreshold = negative;
        return config.thresholds(0.5f);
    };
    EXPECT_FLOAT_EQ(thresholds(std::nullopt).speech, 0.5f);
    EXPECT_FLOAT_EQ(thresholds(std::nullopt).silence, 0.35f);
    EXPECT_FLOAT_EQ(thresholds(0.5f).speech, 0.65f);
    EXPECT_FLOAT_EQ(thresholds(0.9f).speech, 1.0f);
    EXPECT_FLOAT_EQ(VadSegmentationConfig{}.effectiveNegativeThreshold(0.1f), 0.01f);
}

TEST(VadSegmentationTest, SpeechRangesBridgePausesDropBurstsAndArePadded) {
    const struct {
        const char* name;
        std::vector<float> probabilities;
        std::int64_t total;
        Ranges expected;
    } cases[] = {
        {"all speech is one range",
         std::vector<float>(53, kSpeech),
         53 * kChunk,
         {{0, 53 * kChunk}}},
        {"too short to keep", std::vector<float>(1, kSpeech), 2399, {}},
        {"one chunk amid silence, padded",
         chunksWithSpeechAt(12, {5}),
         12 * kChunk,
         {{5 * kChunk - 1600, 6 * kChunk + 1600}}},
        {"a pause of three chunks is bridged",
         chunksWithSpeechAt(14, {2, 6}),
         14 * kChunk,
         {{2 * kChunk - 1600, 7 * kChunk + 1600}}},
        {"a pause of four chunks splits",
         chunksWithSpeechAt(16, {2, 7}),
         16 * kChunk,
         {{2 * kChunk - 1600, 3 * kChunk + 1600}, {7 * kChunk - 1600, 8 * kChunk + 1600}}},
        {"speech to the end",
         chunksWithSpeechAt(4, {2, 3}),
         4 * kChunk - 100,
         {{2 * kChunk - 1600, 4 * kChunk - 100}}},
        {"no probabilities", {}, 1000, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ranges(c.probabilities, c.total), c.expected);
    }
}

TEST(VadSegmentationTest, LongSpeechIsCutAtTheLimitOrAtItsBestPause) {
    // 54 chunks of speech: the 54th (sample 217,088) passes the 216,704-sample limit, is cut
    // there and starts nothing; the next speech chunk starts a new range.
    const std::vector<float> endless(60, kSpeech);
    EXPECT_EQ(ranges(endless, 60 * kChunk),
              (Ranges{{0, 53 * kChunk + 1600}, {54 * kChunk - 1600, 60 * kChunk}}));

    // A quiet dip of one chunk (longer than the 1,568-sample split pause) inside long speech is
    // where the cut goes; with padding of 3,200 samples the two ranges meet in the middle of that
    // pause, which is shorter than twice the padding.
    std::vector<float> dipped(60, kSpeech);
    dipped[30] = 0.2f;
    VadSegmentationConfig wide;
    wide.speechPadding = 0.2;
    const Ranges cut = ranges(dipped, 60 * kChunk, wide);
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_EQ(cut[0], (std::pair<std::int64_t, std::int64_t>{0, 30 * kChunk + kChunk / 2}));
    EXPECT_EQ(cut[1].first, 30 * kChunk + kChunk / 2);
    EXPECT_EQ(cut[1].second, 60 * kChunk);

    // The dip is not quiet enough to be preferred, but it is the only (and so longest) pause.
    dipped[30] = 0.34f;
    EXPECT_EQ(ranges(dipped, 60 * kChunk).size(), 2u);
    VadSegmentationConfig latest;
    latest.useMaxPossibleSilenceAtMaxSpeech = false;
    EXPECT_EQ(ranges(dipped, 60 * kChunk, latest), ranges(dipped, 60 * kChunk));
}

TEST(VadSegmentationTest, SegmentsAreSecondsWithinTheRecording) {
    EXPECT_EQ(
        speechSegments(chunksWithSpeechAt(12, {5}), 12 * kChunk, {}, 0.5f),
        (std::vector<VadSegment>{{(5 * kChunk - 1600) / 16000.0, (6 * kChunk + 1600) / 16000.0}}));
    EXPECT_TRUE(speechSegments(chunksWithSpeechAt(12, {5}), 0, {}, 0.5f).empty());
    const VadSegment segment{1.0, 2.5};
    EXPECT_EQ(segment.sampleCount(), 24000);
    EXPECT_DOUBLE_EQ(segment.duration(), 1.5);
}

TEST(VadSegmentationTest, StreamingReportsPaddedStartsAndEnds) {
    const VadSegmentationConfig config;
    VadStreamState state;
    const auto step = [&](float p, bool seconds = false, int resolution = 2) {
        const auto decision = decideVadStream(state, p, kChunk, config, 0.5f, seconds, resolution);
        state = decision.state;
        return decision.event;
    };
    EXPECT_EQ(step(kSpeech), (VadStreamEvent{VadStreamEvent::Kind::speechStart, 0, std::nullopt}));
    EXPECT_FALSE(step(kSpeech));
    // A pause counts from the first quiet chunk; a chunk between the thresholds changes nothing
    // but time goes on.
    EXPECT_FALSE(step(kQuiet));
    EXPECT_FALSE(step(0.4f));
    EXPECT_FALSE(step(kQuiet));
    const auto end = step(kQuiet, true);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->kind, VadStreamEvent::Kind::speechEnd);
    // The first quiet chunk began at sample 2 × 4,096.
    EXPECT_EQ(end->sampleIndex, 2 * kChunk + 1600);
    EXPECT_DOUBLE_EQ(*end->time, std::round((2 * kChunk + 1600) / 16000.0 * 100) / 100);
    EXPECT_FALSE(state.triggered);

    state = {.triggered = false, .tempEndSample = std::nullopt, .processedSamples = 40960};
    EXPECT_EQ(step(kSpeech, true, 2)->sampleIndex, 39360);

    state = {.triggered = false, .tempEndSample = std::nullopt, .processedSamples = 20008 + 1600};
    EXPECT_EQ(step(kSpeech, true, 2)->time, 1.25);
}

}  // namespace
}  // namespace korvane::speech
