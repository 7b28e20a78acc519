// The streaming state's update: the split into confirmed and tentative predictions, the FIFO and
// its moves into the speaker cache, the silence profile, compression and the size checks.

#include "speech/diarization/sortformer/sortformer_state_updater.h"

#include <gtest/gtest.h>

#include "speech/diarization/sortformer/sortformer_error.h"

namespace korvane::speech {
namespace {

constexpr std::int64_t kD = SortformerConfig::preEncoderDims;
constexpr std::int64_t kN = SortformerConfig::numSpeakers;

// `frames` embedding frames, frame f filled with `first` + f.
std::vector<float> embeddingFrames(std::int64_t frames, float first = 0) {
    std::vector<float> values(static_cast<std::size_t>(frames * kD));
    for (std::int64_t f = 0; f < frames; ++f)
        std::fill_n(values.begin() + f * kD, kD, first + static_cast<float>(f));
    return values;
}

std::vector<float> predictionFrames(std::int64_t frames, float value) {
    return std::vector<float>(static_cast<std::size_t>(frames * kN), value);
}

TEST(SortformerStateUpdaterTest, TheFirstChunkFillsTheFifoAndSplitsItsPredictions) {
    const auto config = SortformerConfig::defaults();
    const SortformerStateUpdater updater(config);
    auto state = SortformerStreamingState::initial(config);
    // Chunk of 13 frames: core 6, right context 7; predictions for those 13 frames.
    std::vector<float> predictions = predictionFrames(6, 0.9f);
    const auto tail = predictionFrames(7, 0.4f);
    predictions.insert(predictions.end(), tail.begin(), tail.end());
    auto result = updater.streamingUpdate(state, embeddingFrames(13), predictions, 0, 7);
    ASSERT_TRUE(result) << result.error().message;
    EXPECT_EQ(result->confirmedFrameCount(), 6);
    EXPECT_EQ(result->tentativeFrameCount(), 7);
    EXPECT_EQ(result->tentative.front(), 0.4f);
    EXPECT_EQ(state.fifoLength, 6);
    EXPECT_EQ(state.fifoPreds, predictionFrames(6, 0.9f));
    EXPECT_EQ(state.spkcacheLength, 0);
    EXPECT_FALSE(state.spkcachePreds);
    EXPECT_EQ(state.fifo, embeddingFrames(6));
}

TEST(SortformerStateUpdaterTest, AnOverflowingFifoMovesAtLeastAPeriod) {
    struct Case {
        std::int64_t fifoBefore;
        std::int64_t period;
        std::int64_t moved;
    };
    for (const Case c : {Case{36, 31, 31}, Case{36, 6, 6}, Case{74, 31, 40}}) {
        auto config = SortformerConfig::defaults();
        config.spkcacheUpdatePeriod = c.period;
        const SortformerStateUpdater updater(config);
        auto state = SortformerStreamingState::initial(config);
        state.fifo = embeddingFrames(c.fifoBefore);
        state.fifoLength = c.fifoBefore;
        state.fifoPreds = predictionFrames(c.fifoBefore, 0.9f);
        // The FIFO frames, then a chunk of one left-context frame and a core of 6.
        const auto predictions = predictionFrames(c.fifoBefore + 7, 0.9f);
        auto result = updater.streamingUpdate(state, embeddingFrames(7, 1000), predictions, 1, 0);
        ASSERT_TRUE(result);
        EXPECT_EQ(state.spkcacheLength, c.moved) << c.fifoBefore << " / " << c.period;
        EXPECT_EQ(state.fifoLength, c.fifoBefore + 6 - c.moved);
        EXPECT_EQ(state.spkcache.size(), static_cast<std::size_t>(c.moved * kD));
        // The oldest frames move first.
        EXPECT_EQ(state.spkcache.front(), 0.0f);
    }
}

TEST(SortformerStateUpdaterTest, OnlyFramesBelowTheSilenceThresholdFeedTheSilenceMean) {
    auto config = SortformerConfig::defaults();
    config.spkcacheUpdatePeriod = 2;
    const SortformerStateUpdater updater(config);
    auto state = SortformerStreamingState::initial(config);
    state.fifo = embeddingFrames(40, 1);
    state.fifoLength = 40;
    // Frame 0 sums to 0.1 (silent), frame 1 to exactly the threshold 0.2 (not silent).
    state.fifoPreds = predictionFrames(40, 0.5f);
    auto predictions = predictionFrames(47, 0.5f);
    std::fill_n(predictions.begin(), 2 * kN, 0.0f);
    predictions[0] = 0.1f;
    predictions[kN] = config.silenceThreshold;
    ASSERT_TRUE(updater.streamingUpdate(state, embeddingFrames(7), predictions, 1, 0));
    EXPECT_EQ(state.silenceFrameCount, 1);
    EXPECT_EQ(state.meanSilenceEmbedding.front(), 1.0f);
}

TEST(SortformerStateUpdaterTest, AnOverflowingCacheIsCompressedBackToItsLength) {
    const auto config = SortformerConfig::defaults();
    const SortformerStateUpdater updater(config);
    auto state = SortformerStreamingState::initial(config);
    state.spkcache = embeddingFrames(180);
    state.spkcacheLength = 180;
    state.fifo = embeddingFrames(40, 500);
    state.fifoLength = 40;
    state.fifoPreds = predictionFrames(40, 0.0f);
    // Speaker 0 speaks everywhere, the others never.
    std::vector<float> predictions(static_cast<std::size_t>((180 + 40 + 7) * kN), 0.0f);
    for (std::size_t t = 0; t < predictions.size() / kN; ++t)
        predictions[t * kN] = 0.9f;
    auto result = updater.streamingUpdate(state, embeddingFrames(7, 900), predictions, 1, 0);
    ASSERT_TRUE(result);
    EXPECT_EQ(state.spkcacheLength, config.spkcacheLen);
    EXPECT_EQ(state.spkcache.size(), static_cast<std::size_t>(config.spkcacheLen * kD));
    ASSERT_TRUE(state.spkcachePreds);
    ASSERT_EQ(state.spkcachePreds->size(), static_cast<std::size_t>(config.spkcacheLen * kN));
    // Speaker 0's frames come first in time order; the entries for silence have zero
    // predictions and the mean silence embedding.
    EXPECT_EQ((*state.spkcachePreds)[0], 0.9f);
    const std::size_t last = static_cast<std::size_t>(config.spkcacheLen - 1);
    EXPECT_EQ((*state.spkcachePreds)[last * kN], 0.0f);
    EXPECT_EQ(state.spkcache[last * kD], state.meanSilenceEmbedding.front());
    EXPECT_LT(state.spkcache[0], state.spkcache[kD * 10]);
}

TEST(SortformerStateUpdaterTest, ShortInputsAreRefusedWithTheirSizes) {
    const auto config = SortformerConfig::defaults();
    const SortformerStateUpdater updater(config);
    auto state = SortformerStreamingState::initial(config);
    state.fifo = embeddingFrames(10);
    state.fifoLength = 10;
    state.fifoPreds = predictionFrames(10, 0.5f);
    auto fifo = updater.streamingUpdate(state, embeddingFrames(7), predictionFrames(5, 0.5f), 1, 0);
    ASSERT_FALSE(fifo);
    EXPECT_EQ(fifo.error().message,
              "Insufficient preds length: Not enough predictions for FIFO in streaming update: 40 > 20");
    auto chunk = updater.streamingUpdate(state, embeddingFrames(7), predictionFrames(14, 0.5f), 1, 0);
    ASSERT_FALSE(chunk);
    EXPECT_EQ(chunk.error().message,
              "Insufficient preds length: Not enough predictions for chunk in streaming update: 68 > 56");
    auto tentative = updater.streamingUpdate(state, embeddingFrames(7), predictionFrames(16, 0.5f), 1, 2);
    ASSERT_FALSE(tentative);
    EXPECT_TRUE(SortformerError::matches(tentative.error(),
                                         SortformerError::Kind::insufficientPredsLength));
    EXPECT_NE(tentative.error().message.find("tentative predictions"), std::string::npos);
    EXPECT_EQ(state.fifoLength, 10);
}

}  // namespace
}  // namespace korvane::speech
