#include <gtest/gtest.h>

#include "speech/asr/chunking/chunk_processor.h"
#include "speech/asr/testing/chunk_speech.h"
#include "speech/asr/testing/fake_chunk_recognizer.h"

namespace korvane::speech {
namespace {

using testing::FakeChunkRecognizer;
constexpr std::int64_t frameSamples = 1280;

TokenRecord seamToken(std::int64_t id, std::int64_t f) {
    return {id, f, 0.9f, 1};
}

std::vector<std::pair<std::int64_t, std::int64_t>> seamIdsAndFrames(
    const std::vector<TokenRecord>& tokens) {
    std::vector<std::pair<std::int64_t, std::int64_t>> out;
    for (const TokenRecord& t : tokens) {
        out.emplace_back(t.token, t.frame);
    }
    return out;
}

TEST(SpeechThresholdTest, IsAQuarterFromTheTopOfTheBlockLevelsWithinBounds) {
    struct Case {
        const char* name;
        float level;
        float expected;
    };
    const Case cases[] = {
        {"quiet recording is raised to the floor", 0.001f, 0.0005f},
        {"loud recording is capped", 0.1f, 0.008f},
        {"in between: 0.3 of the percentile", 0.01f, 0.003f},
        {"exact zeros", 0.0f, 0.008f},
    };
    for (const Case& c : cases) {
        ArrayAudioSampleSource source{std::vector<float>(100 * frameSamples, c.level)};
        EXPECT_NEAR(ChunkProcessor(source, 100 * frameSamples).speechThreshold(), c.expected, 1e-6)
            << c.name;
    }
}

TEST(SpeechThresholdTest, UsesTheSeventyFifthPercentileOfNonSilentBlocks) {
    // 40 silent blocks are left out; of the 60 others, 45 at 0.005 and 15 at 0.02: the value at
    // position 45 is 0.02.
    std::vector<float> samples(40 * frameSamples, 0.0f);
    samples.resize(85 * frameSamples, 0.005f);
    samples.resize(100 * frameSamples, 0.02f);
    ArrayAudioSampleSource source{samples};
    EXPECT_NEAR(ChunkProcessor(source, 100 * frameSamples).speechThreshold(), 0.006f, 1e-6);
}

TEST(SpeechThresholdTest, SpeechSecondsCountsCompleteLoudBlocks) {
    std::vector<float> samples(50 * frameSamples, 0.0f);
    std::fill(samples.begin() + 10 * frameSamples, samples.begin() + 15 * frameSamples, 0.2f);
    ArrayAudioSampleSource source{samples};
    const ChunkProcessor processor{source, 50 * frameSamples};
    EXPECT_NEAR(processor.speechSeconds(0, 50 * frameSamples, 0.01f), 0.4, 1e-9);
    // Blocks are counted from the start position; a block cut by the end does not count.
    EXPECT_NEAR(processor.speechSeconds(10 * frameSamples + 640, 15 * frameSamples, 0.01f), 0.32,
                1e-9);
}

class SeamGapRepairTest : public ::testing::Test {
protected:
    std::shared_ptr<FakeChunkRecognizer::Shared> shared =
        std::make_shared<FakeChunkRecognizer::Shared>();
    FakeChunkRecognizer worker{shared};
    TokenVocabulary vocabulary = testing::wordVocabulary();
    std::optional<ChunkProcessor::WordBoundarySet> boundaries =
        ChunkProcessor::wordBoundaryTokenIds(vocabulary);

    // 600 frames of near-silence with speech (one token per frame) where asked.
    std::vector<float> recording(
        std::initializer_list<std::pair<std::int64_t, std::int64_t>> speech) {
        std::vector<float> samples(600 * frameSamples, 0.0001f);
        const std::vector<float> words = testing::chunkSpeech(600 * frameSamples);
        for (const auto& [from, to] : speech) {
            std::copy(words.begin() + from * frameSamples, words.begin() + to * frameSamples,
                      samples.begin() + from * frameSamples);
        }
        return samples;
    }

    Result<std::vector<TokenRecord>> repair(const std::vector<float>& samples,
                                            std::vector<TokenRecord> tokens) {
        ArrayAudioSampleSource source{samples};
        const ChunkProcessor processor{source, source.sampleCount()};
        const ChunkProcessor::SeamGapRepairContext context{
            worker, 2, 1.5, processor.speechThreshold(), boundaries, vocabulary, std::nullopt, {}};
        return processor.repairSeamGaps(std::move(tokens), context);
    }

    TokenRecord spoken(std::int64_t f) {
        return seamToken(std::lround(testing::frameLevel(f) * 100), f);
    }
};

TEST_F(SeamGapRepairTest, SpeechInAGapIsDecodedAgainAndInserted) {
    const auto samples = recording({{100, 101}, {140, 150}, {300, 301}});
    const auto repaired = repair(samples, {spoken(100), spoken(300)});
    ASSERT_TRUE(repaired.ok());
    std::vector<TokenRecord> expected{spoken(100)};
    for (std::int64_t f = 140; f < 150; ++f) {
        expected.push_back(spoken(f));
    }
    expected.push_back(spoken(300));
    EXPECT_EQ(seamIdsAndFrames(*repaired), seamIdsAndFrames(expected));
    // One window decoded, starting at the gap.
    ASSERT_EQ(shared->requests.size(), 1u);
    EXPECT_EQ(shared->requests[0].globalFrameOffset, 101);
    EXPECT_EQ(shared->requests[0].actualLength, 239360);
    EXPECT_FALSE(shared->requests[0].isLastChunk);
}

TEST_F(SeamGapRepairTest, GapsWithoutEnoughSpeechOrTooShortAreNotAttempted) {
    struct Case {
        const char* name;
        std::vector<float> samples;
        std::vector<TokenRecord> tokens;
    };
    const Case cases[] = {
        // 12 frames (0.96 s) between tokens, below the 1.5 s minimum.
        {"short gap", recording({{100, 101}, {104, 110}, {113, 114}}), {spoken(100), spoken(113)}},
        // 0.4 s of speech in a 3 s gap.
        {"too little speech",
         recording({{100, 101}, {110, 115}, {138, 139}}),
         {spoken(100), spoken(138)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shared->decodes = 0;
        const auto repaired = repair(c.samples, c.tokens);
        ASSERT_TRUE(repaired.ok());
        EXPECT_EQ(*repaired, c.tokens);
        EXPECT_EQ(shared->decodes, 0);
    }
}

TEST_F(SeamGapRepairTest, RecoveredRepeatsOfTheNeighbouringWordsAreDiscarded) {
    // The gap's decode finds only the words just before and after it again (within 6 frames).
    shared->decoder = [this](const ChunkWindowRequest&) {
        DecodedWindow w;
        const TokenRecord repeats[] = {
            spoken(100), {spoken(100).token, 104, 0.9f, 1}, {spoken(200).token, 196, 0.9f, 1}};
        for (const TokenRecord& t : repeats) {
            w.tokenIds.push_back(t.token);
            w.frames.push_back(t.frame);
            w.confidences.push_back(t.confidence);
            w.durations.push_back(1);
        }
        return w;
    };
    const auto samples = recording({{100, 101}, {120, 180}, {200, 201}});
    const auto repaired = repair(samples, {spoken(100), spoken(200)});
    ASSERT_TRUE(repaired.ok());
    EXPECT_EQ(seamIdsAndFrames(*repaired), seamIdsAndFrames({spoken(100), spoken(200)}));
    // Both candidate windows were tried, and the gap is not attempted again in later passes.
    EXPECT_EQ(shared->decodes, 2);
}

TEST_F(SeamGapRepairTest, DecodeErrorsFailTheRepair) {
    shared->hook = [](int, const ChunkWindowRequest&) -> Result<void> {
        return fail(Error{"model", "prediction failed"});
    };
    const auto samples = recording({{100, 101}, {140, 150}, {300, 301}});
    const auto repaired = repair(samples, {spoken(100), spoken(300)});
    ASSERT_FALSE(repaired.ok());
    EXPECT_EQ(repaired.error().code, "model");
}

TEST_F(SeamGapRepairTest, AttemptsAreCappedPerRequest) {
    // 40 gaps, each with speech; every decode yields nothing, so each gap costs one attempt.
    shared->decoder = [](const ChunkWindowRequest&) { return DecodedWindow{}; };
    std::vector<float> samples(40 * 30 * frameSamples + frameSamples, 0.0001f);
    std::vector<TokenRecord> tokens;
    for (std::int64_t g = 0; g <= 40; ++g) {
        tokens.push_back(seamToken(5, g * 30));
    }
    for (std::int64_t g = 0; g < 40; ++g) {
        std::fill(samples.begin() + (g * 30 + 5) * frameSamples,
                  samples.begin() + (g * 30 + 15) * frameSamples, 0.3f);
    }
    const auto repaired = repair(samples, tokens);
    ASSERT_TRUE(repaired.ok());
    EXPECT_EQ(*repaired, tokens);
    EXPECT_EQ(shared->decodes, 32 * 2);  // 32 attempts of two candidate windows each
}

}  // namespace
}  // namespace korvane::speech
