#include <gtest/gtest.h>

#include <cmath>

#include "speech/asr/chunking/chunk_processor.h"

namespace korvane::speech {
namespace {

using Decision = ChunkProcessor::ChunkStartDecision;
constexpr std::int64_t frame = 1280;

// Steady "speech": a sine of amplitude 0.3 (its energy over any 2560 samples is about the same).
std::vector<float> loud(std::int64_t count) {
    std::vector<float> samples(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) {
        samples[static_cast<std::size_t>(i)] = 0.3f * static_cast<float>(std::sin(0.05 * i));
    }
    return samples;
}

void silence(std::vector<float>& samples, std::int64_t from, std::int64_t to) {
    for (std::int64_t i = std::max<std::int64_t>(from, 0);
         i < std::min<std::int64_t>(to, static_cast<std::int64_t>(samples.size())); ++i) {
        samples[static_cast<std::size_t>(i)] = 0;
    }
}

TEST(ChunkGeometryTest, FollowsTheModelWindowAndTheContextSetting) {
    ArrayAudioSampleSource source{std::vector<float>(10, 0.0f)};
    const ChunkProcessor processor{source, 10, AppLogger("ChunkProcessor"), 2.0, 1280, 3};
    struct Case {
        bool melContext;
        bool v3Family;
        ChunkProcessor::ChunkGeometry expected;
    };
    const Case cases[] = {
        {true, false, {1280, 238080, 32000, 206080, 0}},
        {true, true, {1280, 238080, 32000, 206080, 0}},
        {false, true, {0, 239360, 32000, 207360, 3840}},
        {false, false, {0, 239360, 32000, 207360, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(processor.chunkGeometry(c.melContext, c.v3Family), c.expected)
            << c.melContext << c.v3Family;
    }
}

TEST(ChunkGeometryTest, OverlapIsWholeFramesAndAtMostHalfTheWindow) {
    ArrayAudioSampleSource source{std::vector<float>(10, 0.0f)};
    struct Case {
        double overlapSeconds;
        std::int64_t stride;
    };
    const Case cases[] = {
        {2.0, 207360},              // 32000 samples of overlap
        {1.0, 239360 - 15360},      // 16000 samples round down to 12 frames
        {1000.0, 239360 - 119040},  // capped at half the window (93 frames)
        {INFINITY, 239360},         // not a number of samples: no overlap
        {-1.0, 239360},
    };
    for (const Case& c : cases) {
        const ChunkProcessor processor{source, 10, AppLogger("ChunkProcessor"), c.overlapSeconds};
        EXPECT_EQ(processor.strideSamples(239360), c.stride) << c.overlapSeconds;
    }
}

TEST(ChunkPlanTest, UniformPlanStepsByTheStrideBelowTheEnd) {
    ArrayAudioSampleSource source{std::vector<float>(500000, 0.0f)};
    const ChunkProcessor processor{source, 500000};
    EXPECT_EQ(processor.uniformChunkStarts(206080),
              (std::vector<Decision>{{0, false}, {206080, false}, {412160, false}}));
    ArrayAudioSampleSource empty{{}};
    EXPECT_TRUE(ChunkProcessor(empty, 0).uniformChunkStarts(206080).empty());
}

struct QuietCase {
    const char* name;
    std::vector<std::int64_t> quietFrames;
    std::vector<Decision> expected;
};

TEST(ChunkPlanTest, SilenceAwarePlanStartsChunksAtQuietFramesNearTheGrid) {
    constexpr std::int64_t total = 500000;
    constexpr std::int64_t window = 239360;
    constexpr std::int64_t stride = 207360;  // grid frames 162 and 324
    const QuietCase cases[] = {
        {"quiet frame within 50 frames of the grid",
         {170},
         {{0, false}, {170 * frame, false}, {324 * frame, false}}},
        {"equal quiet frames keep the earliest",
         {150, 175},
         {{0, false}, {150 * frame, false}, {324 * frame, false}}},
        // The first window ends at frame 187; a start after frame 181 would leave less than 6
        // frames of overlap, so the grid point stays.
        {"quiet frame too late for the overlap",
         {184},
         {{0, false}, {162 * frame, false}, {324 * frame, false}}},
        {"no quiet frame: the grid", {}, {{0, false}, {162 * frame, false}, {324 * frame, false}}},
    };
    for (const QuietCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> samples = loud(total);
        for (const std::int64_t f : c.quietFrames) {
            silence(samples, f * frame - 1500, f * frame + 1500);
        }
        ArrayAudioSampleSource source{samples};
        const ChunkProcessor processor{source, total};
        EXPECT_EQ(processor.planChunkStarts(window, stride, false), c.expected);
    }
}

TEST(ChunkPlanTest, WarmupPrefixIsAskedForWhenSpeechFollowsTheQuietPoint) {
    constexpr std::int64_t total = 500000;
    std::vector<float> samples = loud(total);
    // A short pause at frame 170 (speech resumes right after it) and a long one at frame 330.
    silence(samples, 170 * frame - 1500, 170 * frame + 1500);
    silence(samples, 330 * frame - 1500, 330 * frame + 8000);
    ArrayAudioSampleSource source{samples};
    const ChunkProcessor processor{source, total};
    EXPECT_EQ(processor.planChunkStarts(239360, 207360, true),
              (std::vector<Decision>{{0, false}, {170 * frame, true}, {330 * frame, false}}));
}

TEST(ChunkScanTest, TrailingSpeechEndSkipsTrailingSilence) {
    struct Case {
        const char* name;
        std::int64_t loudUntil;
        std::int64_t total;
        std::int64_t expected;
    };
    const Case cases[] = {
        {"silence after speech ends at the last loud block", 300000, 400000, 300160},
        {"speech to the end", 400000, 400000, 400000},
        {"all quiet keeps the full length", 0, 400000, 400000},
        {"empty recording", 0, 0, 0},
    };
    for (const Case& c : cases) {
        std::vector<float> samples = loud(c.total);
        silence(samples, c.loudUntil, c.total);
        ArrayAudioSampleSource source{samples};
        EXPECT_EQ(ChunkProcessor(source, c.total).trailingSpeechEnd(), c.expected) << c.name;
    }
}

TEST(ChunkScanTest, SpeechFollowsLooksTwoHundredthsOfASecondAhead) {
    std::vector<float> samples = loud(20000);
    silence(samples, 0, 10000);
    silence(samples, 18000, 20000);
    ArrayAudioSampleSource source{samples};
    const ChunkProcessor processor{source, 20000};
    EXPECT_TRUE(processor.speechFollows(7000));   // speech 3000 samples on
    EXPECT_FALSE(processor.speechFollows(6000));  // speech 4000 samples on
    EXPECT_TRUE(processor.speechFollows(19000));  // the recording ends first
    EXPECT_DOUBLE_EQ(processor.meanSquareEnergy(5000, 1280), 0.0);
    EXPECT_NEAR(processor.meanSquareEnergy(15000, 1280), 0.045, 0.005);
}

TEST(ChunkScanTest, MonotonicFramesNeverGoBack) {
    std::vector<TokenRecord> tokens{{1, 5, 1, 1}, {2, 3, 1, 1}, {3, 7, 1, 1}, {4, 6, 1, 1}};
    ChunkProcessor::enforceMonotonicFrames(tokens);
    EXPECT_EQ(tokens[1].frame, 5);
    EXPECT_EQ(tokens[3].frame, 7);
}

}  // namespace
}  // namespace korvane::speech
