// The rules around the models: the cache's capacity and snapshots, the token budget, the voice
// positions and the post filter.

#include <gtest/gtest.h>

#include <cmath>

#include "speech/tts/pockettts/synthesis/pocket_tts_frame_steps.h"
#include "speech/tts/pockettts/synthesis/pocket_tts_kv_cache.h"
#include "speech/tts/pockettts/synthesis/pocket_tts_synthesizer.h"

namespace korvane::speech {
namespace {

using namespace PocketTtsSynthesizer;

TEST(PocketTtsSynthesisRulesTest, KeepsTheCacheWithinItsCapacity) {
    struct Case {
        std::int64_t position, requested;
        bool fits;
    };
    for (const Case& c : std::vector<Case>{{511, 1, true},
                                           {512, 1, false},
                                           {0, 512, true},
                                           {0, 513, false},
                                           {3, -1, false},
                                           {-1, 1, false}}) {
        const auto checked = checkKVCapacity(c.position, c.requested);
        EXPECT_EQ(checked.ok(), c.fits) << c.position << " " << c.requested;
    }
    EXPECT_EQ(checkKVCapacity(512, 1).error().message,
              "Processing failed: PocketTTS KV cache capacity exceeded: position 512, requested 1 "
              "additional position(s), capacity 512");

    PocketTtsVoiceCacheSnapshot snapshot;
    snapshot.cacheSeqLen = 2;
    snapshot.layers.assign(2, {std::vector<float>(2 * 2 * 1024, 1.0f), 2});
    snapshot.layers[1].cache.back() = 7.0f;
    auto cache = makeKVCache(snapshot, 2, false);
    ASSERT_TRUE(cache.ok());
    EXPECT_EQ(currentKVPosition(*cache).value(), 2);
    // Values start at the second plane, 512 positions in.
    const float* layer1 = cache->caches[1]->dataAs<float>();
    EXPECT_EQ(layer1[2 * 1024 - 1], 1.0f);
    EXPECT_EQ(layer1[2 * 1024], 0.0f);
    EXPECT_EQ(layer1[512 * 1024 + 2 * 1024 - 1], 7.0f);
    auto copy = copyKVCache(*cache);
    ASSERT_TRUE(copy.ok());
    EXPECT_NE(copy->caches[1], cache->caches[1]);
    EXPECT_EQ(copy->caches[1]->dataAs<float>()[512 * 1024 + 2 * 1024 - 1], 7.0f);
    copy->positions[1]->dataAs<float>()[0] = 3.0f;
    EXPECT_EQ(currentKVPosition(*copy).error().message,
              "Processing failed: PocketTTS KV cache layer positions are inconsistent");
    EXPECT_EQ(currentKVPosition(*cache).value(), 2);

    EXPECT_EQ(makeKVCache(snapshot, 6, false).error().message,
              "Processing failed: voice snapshot layer count 2 != model layer count 6");
    snapshot.layers[1].cache.pop_back();
    EXPECT_EQ(makeKVCache(snapshot, 2, true).error().message,
              "Processing failed: voice snapshot layer 1 has 4095 floats, expected 4096");
    snapshot.cacheSeqLen = 513;
    EXPECT_EQ(makeKVCache(snapshot, 2, true).error().message,
              "Processing failed: voice snapshot seqLen 513 exceeds model capacity 512");
}

TEST(PocketTtsSynthesisRulesTest, BudgetsTokensBesideTheVoice) {
    EXPECT_EQ(voiceCachePosition(0, std::nullopt), 0);
    EXPECT_EQ(voiceCachePosition(125, std::nullopt), 126);
    PocketTtsVoiceCacheSnapshot snapshot;
    snapshot.cacheSeqLen = 9;
    EXPECT_EQ(voiceCachePosition(0, snapshot), 9);
    snapshot.layers = {{{}, 3}, {{}, 12}};
    EXPECT_EQ(voiceCachePosition(0, snapshot), 12);

    EXPECT_EQ(validatedMaxTokensPerChunk(512, 126).value(), 385);
    EXPECT_EQ(validatedMaxTokensPerChunk(50, 0).value(), 50);
    EXPECT_EQ(validatedMaxTokensPerChunk(512, 510).value(), 1);
    EXPECT_EQ(validatedMaxTokensPerChunk(0, 0).error().message,
              "Processing failed: PocketTTS maxTokensPerChunk must be greater than zero");
    EXPECT_EQ(validatedMaxTokensPerChunk(5, -1).error().message,
              "Processing failed: PocketTTS voice cache position cannot be negative");
    EXPECT_EQ(validatedMaxTokensPerChunk(5, 511).error().message,
              "Processing failed: PocketTTS voice conditioning uses 511 of 512 cache positions, "
              "leaving too little room for generation");
}

TEST(PocketTtsSynthesisRulesTest, ReadsFixedCountsOnlyFromOutputsThatHoldThem) {
    using platform::ml::MultiArray;
    using platform::ml::MultiArrayDataType;
    auto shortOutput = MultiArray::create({1, 10}, MultiArrayDataType::Float32).value();
    EXPECT_EQ(readFloats(*shortOutput, 32).error().message,
              "Processing failed: PocketTTS model output holds 10 values, expected 32");
    auto half = MultiArray::create({1, 32}, MultiArrayDataType::Float16).value();
    auto single = MultiArray::create({1, 32}, MultiArrayDataType::Float32).value();
    for (std::int64_t i = 0; i < 32; ++i) {
        ASSERT_TRUE(half->setValue(i, 0.25 * static_cast<double>(i)).ok());
        ASSERT_TRUE(single->setValue(i, 0.25 * static_cast<double>(i)).ok());
    }
    EXPECT_EQ(readFloats(*half, 32).value(), readFloats(*single, 32).value());
    EXPECT_FALSE(makeSequenceInput(std::vector<float>(31)).ok());
    EXPECT_FALSE(makeConditioningArray(std::vector<float>(1000), 0, 1024).ok());
}

TEST(PocketTtsSynthesisRulesTest, PostFilterBlocksDcThenCutsTheShelf) {
    std::vector<float> one{0.5f};
    applyPostFilter(one);
    EXPECT_EQ(one[0], 0.5f);
    std::vector<float> two{0.5f, 0.25f};
    applyPostFilter(two);
    EXPECT_EQ(two[0], 0.5f);
    EXPECT_FLOAT_EQ(two[1], 0.9794857f * (0.25f - 0.5f));

    // The two passes one after the other, as the filters are usually written, within rounding.
    std::vector<float> samples(4000);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.2f + 0.3f * std::sin(static_cast<float>(i) * 0.37f);
    std::vector<float> expected = samples;
    float prevIn = expected[0], prevOut = 0;
    for (std::size_t i = 1; i < expected.size(); ++i) {
        const float y = 0.9794857f * (prevOut + expected[i] - prevIn);
        prevIn = expected[i];
        prevOut = y;
        expected[i] = y;
    }
    float z1 = 0, z2 = 0;
    for (float& x : expected) {
        const float in = x;
        const float y = 0.84139514f * in + z1;
        z1 = 0.085031606f * in + 0.10106043f * y + z2;
        z2 = 0.14581876f * in + -0.17330593f * y;
        x = y;
    }
    applyPostFilter(samples);
    ASSERT_EQ(samples.size(), expected.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        ASSERT_NEAR(samples[i], expected[i], 1e-6f) << "sample " << i;
    // The DC offset is gone by the end.
    double tail = 0;
    for (std::size_t i = 3000; i < samples.size(); ++i)
        tail += samples[i];
    EXPECT_NEAR(tail / 1000.0, 0.0, 0.01);
}

}  // namespace
}  // namespace korvane::speech
