// The Sortformer front end: when streamed audio makes mel frames and chunks, closing a session,
// and the agreement of the streaming and the whole-recording paths.

#include "speech/diarization/sortformer/sortformer_features.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace korvane::speech {
namespace {

std::vector<float> tone(std::size_t count) {
    std::vector<float> samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = 0.3f * std::sin(static_cast<float>(i) * 0.031f) + 0.1f * std::sin(static_cast<float>(i) * 0.37f);
    return samples;
}

TEST(SortformerFeatureStreamTest, AFrameComesOnceItsWindowIsComplete) {
    struct Case {
        std::size_t samples;
        std::int64_t frames;
    };
    for (const Case c : {Case{199, 0}, Case{200, 1}, Case{359, 1}, Case{360, 2}}) {
        SortformerFeatureStream stream(SortformerConfig::defaults());
        stream.append(tone(c.samples));
        EXPECT_EQ(stream.melFramesEmitted(), c.frames) << c.samples;
    }
}

TEST(SortformerFeatureStreamTest, ClosingComputesTheSameFramesAsTheWholeRecording) {
    SortformerFeatureStream stream(SortformerConfig::defaults());
    stream.append(tone(16000));
    stream.close();
    EXPECT_EQ(stream.melFramesEmitted(), 101);
    EXPECT_FALSE(stream.append(tone(10)));
    const SortformerFeatureLoader loader(SortformerConfig::defaults(), tone(16000));
    EXPECT_EQ(loader.featureLength(), 101);

    SortformerFeatureStream empty(SortformerConfig::defaults());
    empty.close();
    EXPECT_EQ(empty.melFramesEmitted(), 0);
    EXPECT_FALSE(empty.nextChunk());
}

TEST(SortformerFeatureStreamTest, TheFirstChunkNeedsItsWholeRightContext) {
    const auto config = SortformerConfig::defaults();
    SortformerFeatureStream streaming(config);
    streaming.append(tone(16679));
    EXPECT_FALSE(streaming.nextChunk());
    streaming.append(tone(1));
    const auto first = streaming.nextChunk();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->frameCount, 104);
    EXPECT_EQ(first->leftOffset, 0);
    EXPECT_EQ(first->rightOffset, 56);

    SortformerFeatureStream closing(config);
    closing.append(tone(16368));
    EXPECT_FALSE(closing.nextChunk());
    closing.close();
    EXPECT_TRUE(closing.nextChunk());
}

TEST(SortformerFeatureStreamTest, PiecesOfAnySizeGiveTheChunksOfTheWholeRecording) {
    const auto config = SortformerConfig::defaults();
    const std::vector<float> audio = tone(16000 * 3 + 777);
    SortformerFeatureLoader loader(config, audio);
    std::vector<SortformerFeatureChunk> whole;
    while (auto chunk = loader.next())
        whole.push_back(std::move(*chunk));
    ASSERT_GE(whole.size(), 5u);

    SortformerFeatureStream stream(config);
    std::mt19937 random(3);
    std::vector<SortformerFeatureChunk> streamed;
    for (std::size_t at = 0; at < audio.size();) {
        const std::size_t piece = std::min<std::size_t>(1 + random() % 3000, audio.size() - at);
        stream.append(std::span<const float>(audio).subspan(at, piece));
        at += piece;
        while (auto chunk = stream.nextChunk())
            streamed.push_back(std::move(*chunk));
    }
    stream.close();
    while (auto chunk = stream.nextChunk())
        streamed.push_back(std::move(*chunk));
    ASSERT_EQ(streamed.size(), whole.size());
    for (std::size_t i = 0; i < whole.size(); ++i) {
        ASSERT_EQ(streamed[i].features.size(), whole[i].features.size()) << i;
        for (std::size_t j = 0; j < whole[i].features.size(); ++j)
            ASSERT_NEAR(streamed[i].features[j], whole[i].features[j], 1e-3f) << i << " " << j;
        EXPECT_EQ(streamed[i].leftOffset, whole[i].leftOffset);
    }
    // The stream keeps no more than the next chunk's left context and what follows.
    EXPECT_LE(stream.bufferedFrames(), (config.chunkLeftContext + config.chunkLen +
                                        config.chunkRightContext) * 8);
}

TEST(SortformerFeatureLoaderTest, AudioShorterThanAChunkAndItsContextGivesNothing) {
    SortformerFeatureLoader loader(SortformerConfig::defaults(), tone(16000));
    EXPECT_FALSE(loader.next());
}

}  // namespace
}  // namespace korvane::speech
