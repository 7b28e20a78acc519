// The Nemotron 3 front end: when streamed audio gives chunks, the end-of-stream flush, and the
// agreement of the streaming front end with the whole-recording loader.

#include "speech/diarization/nemotron3/nemotron3_frontend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace korvane::speech {
namespace {

std::vector<float> nemotronTone(std::size_t count) {
    std::vector<float> samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = 0.25f * std::sin(static_cast<float>(i) * 0.043f) + 0.05f * std::sin(static_cast<float>(i) * 1.3f);
    return samples;
}

std::vector<Nemotron3Chunk> streamChunks(const std::vector<float>& audio, std::size_t maxPiece, unsigned seed) {
    Nemotron3StreamingFrontend frontend(Nemotron3Config::fast32());
    std::mt19937 random(seed);
    std::vector<Nemotron3Chunk> chunks;
    for (std::size_t at = 0; at < audio.size();) {
        const std::size_t piece = std::min<std::size_t>(1 + random() % maxPiece, audio.size() - at);
        frontend.append(std::span<const float>(audio).subspan(at, piece));
        at += piece;
        while (auto chunk = frontend.nextChunk(false))
            chunks.push_back(std::move(*chunk));
    }
    while (auto chunk = frontend.nextChunk(true))
        chunks.push_back(std::move(*chunk));
    // Both buffers stay bounded: a chunk's frames and the samples of one frame at most.
    EXPECT_LE(frontend.storedMelValues(), static_cast<std::size_t>(288 * 128));
    return chunks;
}

TEST(Nemotron3FrontendTest, ShortAudioMakesOneShortChunkOnlyAtTheEnd) {
    Nemotron3StreamingFrontend frontend(Nemotron3Config::fast32());
    frontend.append(nemotronTone(255));
    EXPECT_FALSE(frontend.nextChunk(false));
    EXPECT_EQ(frontend.melFramesComputed(), 0);
    const auto last = frontend.nextChunk(true);
    ASSERT_TRUE(last);
    EXPECT_EQ(frontend.melFramesComputed(), (255 + 112) / 160 + 1);
    EXPECT_EQ(last->length, 3);
    EXPECT_EQ(last->rightContext, 0);
    EXPECT_EQ(last->features.size(), 288u * 128);
    EXPECT_EQ(last->features[3 * 128], 0.0f);
    EXPECT_FALSE(frontend.nextChunk(true));

    Nemotron3StreamingFrontend empty(Nemotron3Config::fast32());
    EXPECT_FALSE(empty.nextChunk(true));
}

TEST(Nemotron3FrontendTest, TheFirstChunkComesWithItsWholeRightContext) {
    Nemotron3StreamingFrontend frontend(Nemotron3Config::fast32());
    frontend.append(nemotronTone(46175));
    EXPECT_FALSE(frontend.nextChunk(false));
    frontend.append(nemotronTone(1));
    const auto first = frontend.nextChunk(false);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->length, 288);
    EXPECT_EQ(first->leftContext, 0);
    EXPECT_EQ(first->rightContext, 32);
}

TEST(Nemotron3FrontendTest, PiecesOfAnySizeAndTheWholeRecordingGiveTheSameChunks) {
    const auto audio = nemotronTone(16000 * 8 + 1234);
    const auto small = streamChunks(audio, 900, 1);
    const auto large = streamChunks(audio, 40000, 2);
    auto loader = Nemotron3FeatureLoader::forRecording(Nemotron3Config::fast32(), audio);
    std::vector<Nemotron3Chunk> whole;
    while (auto chunk = loader.next())
        whole.push_back(std::move(*chunk));
    ASSERT_EQ(small.size(), whole.size());
    ASSERT_EQ(large.size(), whole.size());
    for (std::size_t i = 0; i < whole.size(); ++i) {
        EXPECT_EQ(small[i].length, whole[i].length) << i;
        EXPECT_EQ(small[i].rightContext, whole[i].rightContext) << i;
        for (std::size_t j = 0; j < whole[i].features.size(); ++j) {
            ASSERT_NEAR(small[i].features[j], whole[i].features[j], 2e-3f) << i << " " << j;
            ASSERT_NEAR(small[i].features[j], large[i].features[j], 1e-4f) << i << " " << j;
        }
    }
    // The last chunk's core and right context are short, its features padded all the same.
    EXPECT_LT(whole.back().length, 288);
    EXPECT_EQ(whole.back().features.size(), 288u * 128);
    EXPECT_EQ(loader.featureLength(), static_cast<std::int64_t>((audio.size() + 112) / 160 + 1));
}

}  // namespace
}  // namespace korvane::speech
