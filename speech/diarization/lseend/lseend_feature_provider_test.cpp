// The LS-EEND feature stream: its chunk queues, when inputs become ready, the warm-up mask, the
// end-of-stream silence, and resets and snapshots that reproduce the inputs.

#include "speech/diarization/lseend/lseend_feature_provider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "speech/diarization/lseend/testing/tiny_lseend_model.h"

namespace korvane::speech {
namespace {

std::vector<float> lseendTone(std::size_t count) {
    std::vector<float> samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = 0.2f * std::sin(static_cast<float>(i) * 0.05f) + 0.05f * std::sin(static_cast<float>(i) * 0.9f);
    return samples;
}

struct TakenInput {
    std::vector<float> features;
    std::vector<float> mask;
    std::int64_t warmup;
};

std::vector<TakenInput> takeInputs(LSEENDFeatureProvider& provider) {
    std::vector<TakenInput> taken;
    for (;;) {
        auto input = provider.nextModelInput();
        EXPECT_TRUE(input);
        if (!input || !*input)
            break;
        auto& in = **input;
        const auto* f = in.melFeatures().dataAs<float>();
        const auto* m = in.decoderMask().dataAs<float>();
        taken.push_back({std::vector<float>(f, f + in.melFeatures().count()),
                         std::vector<float>(m, m + in.decoderMask().count()), in.warmupFrames});
    }
    return taken;
}

void expectSameInputs(const std::vector<TakenInput>& a, const std::vector<TakenInput>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].mask, b[i].mask) << i;
        EXPECT_EQ(a[i].warmup, b[i].warmup) << i;
        for (std::size_t j = 0; j < a[i].features.size(); ++j)
            ASSERT_NEAR(a[i].features[j], b[i].features[j], 1e-4f) << i << " " << j;
    }
}

TEST(StreamingChunkQueueTest, ChunksOverlapByTheirContext) {
    StreamingChunkQueue queue(4, 2, 1, 1);
    EXPECT_EQ(queue.pendingCount(), 2);
    const std::vector<float> values = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    queue.append(values);
    EXPECT_EQ(queue.readyChunkCount(), 2);
    const auto first = queue.popChunk();
    ASSERT_TRUE(first);
    EXPECT_EQ(std::vector<float>(first->begin(), first->end()), (std::vector<float>{0, 0, 1, 2, 3, 4, 5}));
    const auto rest = queue.popAvailable();
    ASSERT_TRUE(rest);
    EXPECT_EQ(std::vector<float>(rest->begin(), rest->end()), (std::vector<float>{3, 4, 5, 6, 7, 8, 9}));
    EXPECT_FALSE(queue.popChunk());
    queue.reset();
    EXPECT_EQ(queue.pendingCount(), 2);
}

TEST(LSEENDFeatureProviderTest, TheFirstInputWaitsForItsChunkAndCarriesTheWarmUp) {
    const auto metadata = testing::tinyLseendMetadata();
    auto provider = LSEENDFeatureProvider::make(metadata).value();
    // One audio chunk is 16000 samples; with 256 zeros in front it converts once 16000 + 256 -
    // 160 samples arrived, and its 100 mel frames fill an input (9 frames of context are there).
    ASSERT_TRUE(provider->addAudio(lseendTone(16095), std::nullopt, true));
    EXPECT_FALSE(*provider->nextModelInput());
    ASSERT_TRUE(provider->addAudio(lseendTone(1), std::nullopt, true));
    auto first = provider->nextModelInput();
    ASSERT_TRUE(first && *first);
    EXPECT_EQ((*first)->warmupFrames, 2);
    EXPECT_EQ((*first)->decoderMask().value(1).value(), 0.0);
    EXPECT_EQ((*first)->decoderMask().value(2).value(), 1.0);
    ASSERT_TRUE(provider->addAudio(lseendTone(16000), std::nullopt, true));
    auto second = provider->nextModelInput();
    ASSERT_TRUE(second && *second);
    EXPECT_EQ((*second)->warmupFrames, 0);
}

TEST(LSEENDFeatureProviderTest, PiecesOfAnySizeGiveTheInputsOfTheWholeAudio) {
    const auto metadata = testing::tinyLseendMetadata();
    const auto audio = lseendTone(16000 * 4 + 333);
    auto whole = LSEENDFeatureProvider::make(metadata).value();
    ASSERT_TRUE(whole->addAudio(audio, std::nullopt, true));
    whole->flush(true);
    const auto expected = takeInputs(*whole);
    ASSERT_GE(expected.size(), 5u);

    auto pieces = LSEENDFeatureProvider::make(metadata).value();
    std::mt19937 random(11);
    for (std::size_t at = 0; at < audio.size();) {
        const std::size_t piece = std::min<std::size_t>(1 + random() % 5000, audio.size() - at);
        ASSERT_TRUE(pieces->addAudio(std::span<const float>(audio).subspan(at, piece), 16000.0, random() % 2 == 0));
        at += piece;
    }
    pieces->flush(true);
    expectSameInputs(takeInputs(*pieces), expected);

    // A reset stream gives the same inputs again.
    pieces->reset();
    ASSERT_TRUE(pieces->addAudio(audio, std::nullopt, true));
    pieces->flush(true);
    expectSameInputs(takeInputs(*pieces), expected);
}

TEST(LSEENDFeatureProviderTest, ARestoredSnapshotReplaysWhatFollowedIt) {
    const auto metadata = testing::tinyLseendMetadata();
    auto provider = LSEENDFeatureProvider::make(metadata).value();
    ASSERT_TRUE(provider->addAudio(lseendTone(24000), std::nullopt, true));
    takeInputs(*provider);
    const auto saved = provider->snapshot().value();
    ASSERT_TRUE(provider->addAudio(lseendTone(40000), std::nullopt, true));
    const auto after = takeInputs(*provider);
    provider->restore(saved, false);
    ASSERT_TRUE(provider->addAudio(lseendTone(40000), std::nullopt, true));
    expectSameInputs(takeInputs(*provider), after);
}

TEST(LSEENDFeatureProviderTest, TheEndOfStreamSilenceLeavesWholeChunks) {
    auto provider = LSEENDFeatureProvider::make(testing::tinyLseendMetadata()).value();
    ASSERT_TRUE(provider->addAudio(lseendTone(7777), std::nullopt, false));
    provider->flush(false);
    // Everything queued converts into whole mel chunks.
    provider->flush(true);
    EXPECT_GE(provider->readyChunkCount(), 1);
    auto bad = provider->addAudio(lseendTone(100), -1.0, true);
    EXPECT_FALSE(bad);
}

}  // namespace
}  // namespace korvane::speech
