// The Nemotron 3 state update: the chunk's output, the FIFO and its moves into the speaker cache,
// compression, and outputs too short for the state.

#include "speech/diarization/nemotron3/nemotron3_state_updater.h"

#include <gtest/gtest.h>

#include "speech/diarization/nemotron3/nemotron3_error.h"

namespace korvane::speech {
namespace {

constexpr std::int64_t kEmbeddingDims = Nemotron3Config::preEncoderDims;
constexpr std::int64_t kSlots = Nemotron3Config::numSpeakers;
constexpr std::int64_t kU = Nemotron3Config::upsampleFactor;

// One inference's outputs for a state and a chunk of `frames` model frames, every speaker at `p`
// and every embedding value `embedding`.
struct FakeOutputs {
    std::vector<float> predictions, highRes, embeddings;
};

FakeOutputs fakeOutputs(const Nemotron3StreamingState& state, std::int64_t frames, float p, float embedding) {
    const std::int64_t rows = state.spkcacheLength + state.fifoLength + frames;
    return {std::vector<float>(static_cast<std::size_t>(rows * kSlots), p),
            std::vector<float>(static_cast<std::size_t>(rows * kU * kSlots), p),
            std::vector<float>(static_cast<std::size_t>(frames * kEmbeddingDims), embedding)};
}

Nemotron3StateUpdater updaterFor(const Nemotron3Config& config) {
    std::vector<float> silence(kEmbeddingDims, 0.0f);
    silence[0] = -7;
    return Nemotron3StateUpdater(config, silence);
}

TEST(Nemotron3StateUpdaterTest, ChunksFillTheFifoAndOverflowMovesAtLeastAPeriod) {
    const auto config = Nemotron3Config::fast32();
    const auto updater = updaterFor(config);
    auto state = updater.initialState();
    auto first = fakeOutputs(state, 36, 0.9f, 1);
    auto result = updater.update(state, first.embeddings, 36, first.predictions, first.highRes, 0, 4);
    ASSERT_TRUE(result) << result.error().message;
    EXPECT_EQ(result->frameCount, 32 * kU);
    EXPECT_EQ(result->probabilities.size(), static_cast<std::size_t>(32 * kU * kSlots));
    EXPECT_EQ(state.fifoLength, 32);
    EXPECT_EQ(state.spkcacheLength, 0);

    auto second = fakeOutputs(state, 36, 0.9f, 2);
    ASSERT_TRUE(updater.update(state, second.embeddings, 36, second.predictions, second.highRes, 0, 4));
    EXPECT_EQ(state.spkcacheLength, 40);
    EXPECT_EQ(state.fifoLength, 24);
    EXPECT_EQ(state.spkcache[0], 1.0f);
    EXPECT_EQ(state.fifo.size(), static_cast<std::size_t>(config.fifoLen * kEmbeddingDims));
    EXPECT_EQ(state.fifo[24 * kEmbeddingDims], 0.0f);
}

TEST(Nemotron3StateUpdaterTest, ALongFifoWaitsUntilItOverflows) {
    const auto config = Nemotron3Config::low();
    const auto updater = updaterFor(config);
    auto state = updater.initialState();
    for (int chunk = 1; chunk <= 29; ++chunk) {
        auto outputs = fakeOutputs(state, 13, 0.9f, 1);
        ASSERT_TRUE(updater.update(state, outputs.embeddings, 13, outputs.predictions, outputs.highRes, 0, 4));
    }
    EXPECT_EQ(state.fifoLength, 261);
    EXPECT_EQ(state.spkcacheLength, 0);
    auto outputs = fakeOutputs(state, 13, 0.9f, 1);
    ASSERT_TRUE(updater.update(state, outputs.embeddings, 13, outputs.predictions, outputs.highRes, 0, 4));
    EXPECT_EQ(state.spkcacheLength, 222);
    EXPECT_EQ(state.fifoLength, 48);
}

TEST(Nemotron3StateUpdaterTest, AnEmptyCoreFlushesTheFifoAndAnOverflowCompresses) {
    const auto config = Nemotron3Config::fast32();
    const auto updater = updaterFor(config);
    auto state = updater.initialState();
    state.spkcacheLength = 250;
    state.fifoLength = 30;
    // Only speaker 0 speaks, and only in the cache's fresh predictions.
    auto outputs = fakeOutputs(state, 4, 0.0f, 3);
    for (std::int64_t row = 0; row < 250; ++row)
        outputs.predictions[static_cast<std::size_t>(row * kSlots)] = 0.9f;
    auto result = updater.update(state, outputs.embeddings, 0, outputs.predictions, outputs.highRes, 0, 4);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->frameCount, 0);
    EXPECT_EQ(state.fifoLength, 0);
    EXPECT_EQ(state.spkcacheLength, config.spkcacheLen);
    EXPECT_TRUE(state.spkcacheCompressed);
    // Speaker 0's frames come first; the entries without a frame hold the silence embedding and
    // no speech.
    EXPECT_EQ(state.spkcachePreds[0], 0.9f);
    const std::size_t last = static_cast<std::size_t>(config.spkcacheLen - 1);
    EXPECT_EQ(state.spkcache[last * kEmbeddingDims], -7.0f);
    for (std::int64_t k = 0; k < kSlots; ++k)
        EXPECT_EQ(state.spkcachePreds[last * kSlots + static_cast<std::size_t>(k)], 0.0f);
}

TEST(Nemotron3StateUpdaterTest, OutputsShorterThanTheStateAreRefusedUnchanged) {
    const auto updater = updaterFor(Nemotron3Config::fast32());
    auto state = updater.initialState();
    state.fifoLength = 20;
    auto outputs = fakeOutputs(state, 36, 0.5f, 1);
    outputs.predictions.resize(40 * kSlots);
    auto refused = updater.update(state, outputs.embeddings, 36, outputs.predictions, outputs.highRes, 0, 4);
    ASSERT_FALSE(refused);
    EXPECT_TRUE(Nemotron3Error::matches(refused.error(), Nemotron3Error::Kind::inferenceFailed));
    EXPECT_EQ(state.fifoLength, 20);
}

}  // namespace
}  // namespace korvane::speech
