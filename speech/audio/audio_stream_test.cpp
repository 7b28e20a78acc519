#include "speech/audio/audio_stream.h"

#include <gtest/gtest.h>

#include <atomic>
#include <numeric>
#include <thread>

#include "core/scheduling/manual_scheduler.h"
#include "speech/audio/testing/audio_test_fixtures.h"

namespace korvane::speech {
namespace {

using Chunking = AudioStreamChunkingStrategy;
using Startup = AudioStreamStartupStrategy;

struct Delivered {
    std::vector<float> samples;
    double start;
};

std::unique_ptr<AudioStream> makeStream(AudioStreamConfiguration configuration) {
    auto stream = AudioStream::create(configuration);
    EXPECT_TRUE(stream);
    return stream ? std::move(*stream) : nullptr;
}

// Binds a callback that records every chunk.
std::shared_ptr<std::vector<Delivered>> record(AudioStream& stream) {
    auto chunks = std::make_shared<std::vector<Delivered>>();
    stream.bind([chunks](std::vector<float> samples, double start) -> Result<void> {
        chunks->push_back({std::move(samples), start});
        return {};
    });
    return chunks;
}

std::vector<float> counting(std::size_t count, float from) {
    std::vector<float> values(count);
    std::iota(values.begin(), values.end(), from);
    return values;
}

TEST(AudioStreamTest, SizesFollowDurationsAndRate) {
    auto stream = makeStream({.chunkDuration = 1.0, .chunkSkip = 0.5});
    EXPECT_EQ(stream->chunkSize(), 16000);
    EXPECT_EQ(stream->skipSize(), 8000);
    EXPECT_EQ(stream->bufferCapacity(), 24000);
    EXPECT_DOUBLE_EQ(stream->overlapDuration(), 0.5);
    EXPECT_EQ(stream->overlapSize(), 8000);

    auto plain = makeStream({.chunkDuration = 1.0});
    EXPECT_EQ(plain->overlapSize(), 0);
    EXPECT_EQ(plain->skipSize(), 16000);
    EXPECT_EQ(makeStream({.chunkDuration = 0.00004})->chunkSize(), 1);
}

TEST(AudioStreamTest, InvalidConfigurationsAreRefusedInOrder) {
    struct Case {
        AudioStreamConfiguration configuration;
        AudioStreamError error;
    } cases[] = {
        {{.chunkDuration = 0.00003}, AudioStreamError::invalidChunkDuration},
        {{.chunkDuration = 0.00003, .chunkSkip = 2.0}, AudioStreamError::invalidChunkDuration},
        {{.chunkDuration = 1.0, .chunkSkip = 2.0}, AudioStreamError::invalidChunkSkip},
        {{.chunkDuration = 1.0, .chunkSkip = 0.00001}, AudioStreamError::invalidChunkSkip},
        {{.chunkDuration = 1.0, .bufferCapacity = 0.5}, AudioStreamError::bufferTooSmall},
        {{.chunkDuration = std::nan("")}, AudioStreamError::invalidChunkDuration},
    };
    for (const auto& c : cases) {
        auto stream = AudioStream::create(c.configuration);
        ASSERT_FALSE(stream);
        EXPECT_EQ(stream.error(), c.error) << describe(c.error);
    }
}

TEST(AudioStreamTest, SilentStartGivesFirstChunkAfterOneSkip) {
    for (auto chunking : {Chunking::useFixedSkip, Chunking::useMostRecent}) {
        auto stream = makeStream({.chunkDuration = 1.0,
                                  .chunkSkip = 0.5,
                                  .streamStartTime = 10.0,
                                  .chunkingStrategy = chunking,
                                  .startupStrategy = Startup::startSilent});
        auto chunks = record(*stream);
        ASSERT_TRUE(stream->write(counting(7999, 1.0f)));
        EXPECT_TRUE(chunks->empty());
        ASSERT_TRUE(stream->write(std::vector<float>{8000.0f}));
        ASSERT_EQ(chunks->size(), 1u);
        const auto& first = chunks->front();
        ASSERT_EQ(first.samples.size(), 16000u);
        EXPECT_DOUBLE_EQ(first.start, 9.5);
        EXPECT_EQ(first.samples[7999], 0.0f);
        EXPECT_EQ(first.samples[8000], 1.0f);
        EXPECT_EQ(first.samples[15999], 8000.0f);

        ASSERT_TRUE(stream->write(counting(8000, 8001.0f)));
        ASSERT_EQ(chunks->size(), 2u);
        EXPECT_DOUBLE_EQ((*chunks)[1].start, 10.0);
        EXPECT_EQ((*chunks)[1].samples.front(), 1.0f);
    }
}

TEST(AudioStreamTest, RampUpGrowsChunksBySkip) {
    auto stream = makeStream({.chunkDuration = 1.0,
                              .chunkSkip = 0.5,
                              .streamStartTime = 10.0,
                              .startupStrategy = Startup::rampUpChunkSize});
    auto chunks = record(*stream);
    const struct {
        std::size_t size;
        double start;
    } expected[] = {{8000, 10.0}, {16000, 10.0}, {16000, 10.5}, {16000, 11.0}};
    for (int block = 0; block < 4; ++block) {
        ASSERT_TRUE(stream->write(counting(8000, static_cast<float>(block * 8000))));
        ASSERT_EQ(chunks->size(), static_cast<std::size_t>(block + 1));
        EXPECT_EQ(chunks->back().samples.size(), expected[block].size) << block;
        EXPECT_DOUBLE_EQ(chunks->back().start, expected[block].start) << block;
    }
    EXPECT_EQ((*chunks)[2].samples.front(), 8000.0f);
}

TEST(AudioStreamTest, StampsLineUpFillGapsAndOverwrite) {
    struct Case {
        double lastStamp;
        std::int64_t buffered;
    } cases[] = {
        {0.3, 4800},   // exact continuation
        {0.45, 7200},  // silence fills the gap before the block
        {0.25, 4000},  // written over samples 2400-3999, the rest discarded
    };
    for (const auto& c : cases) {
        auto stream = makeStream({.chunkDuration = 1.0});
        ASSERT_TRUE(stream->write(std::vector<float>(1600, 1.0f), 0.1));
        ASSERT_TRUE(stream->write(std::vector<float>(1600, 2.0f), 0.2));
        ASSERT_TRUE(stream->write(std::vector<float>(1600, 3.0f), c.lastStamp));
        EXPECT_EQ(stream->bufferedSampleCount(), c.buffered) << c.lastStamp;
        std::optional<float> sample = stream->read([](std::vector<float>, double) { return 0.0f; });
        EXPECT_FALSE(sample);
    }
    // The gap itself holds zeros: after 16000 samples the chunk shows them.
    auto stream = makeStream({.chunkDuration = 1.0});
    ASSERT_TRUE(stream->write(std::vector<float>(1600, 1.0f), 0.1));
    ASSERT_TRUE(stream->write(std::vector<float>(14000, 2.0f), 1.0));
    auto chunk = stream->read(
        [](std::vector<float> samples, double start) { return std::make_pair(samples, start); });
    ASSERT_TRUE(chunk);
    EXPECT_EQ(chunk->first[1599], 1.0f);
    EXPECT_EQ(chunk->first[1600], 0.0f);
    EXPECT_EQ(chunk->first[1999], 0.0f);
    EXPECT_EQ(chunk->first[2000], 2.0f);
    EXPECT_DOUBLE_EQ(chunk->second, 0.0);
}

TEST(AudioStreamTest, MostRecentKeepsNewestOnOverflow) {
    auto stream = makeStream(
        {.chunkDuration = 1.0, .chunkSkip = 0.5, .chunkingStrategy = Chunking::useMostRecent});
    ASSERT_TRUE(stream->write(counting(40000, 0.0f)));
    EXPECT_EQ(stream->bufferedSampleCount(), 16000);
    EXPECT_DOUBLE_EQ(stream->bufferStartTime(), 1.5);
    auto chunk = stream->read(
        [](std::vector<float> samples, double start) { return std::make_pair(samples, start); });
    ASSERT_TRUE(chunk);
    EXPECT_EQ(chunk->first.front(), 24000.0f);
    EXPECT_EQ(chunk->first.back(), 39999.0f);
    EXPECT_DOUBLE_EQ(chunk->second, 1.5);
    EXPECT_FALSE(stream->hasChunkReady());
}

TEST(AudioStreamTest, FixedSkipDropsOldestOnOverflow) {
    auto stream = makeStream({.chunkDuration = 1.0, .chunkSkip = 0.5});
    ASSERT_TRUE(stream->write(counting(30000, 0.0f)));
    EXPECT_EQ(stream->bufferedSampleCount(), 24000);
    EXPECT_DOUBLE_EQ(stream->bufferStartTime(), 6000.0 / 16000.0);
    auto first = stream->read([](std::vector<float> samples, double) { return samples.front(); });
    EXPECT_EQ(first, 6000.0f);
}

TEST(AudioStreamTest, UnboundStreamBuffersUntilRead) {
    auto stream = makeStream({.chunkDuration = 0.5});
    ASSERT_TRUE(stream->write(std::vector<float>{}, 5.0));
    EXPECT_EQ(stream->bufferedSampleCount(), 0);
    ASSERT_TRUE(stream->write(counting(7999, 0.0f)));
    EXPECT_FALSE(stream->read([](std::vector<float>, double) { return 1; }));
    ASSERT_TRUE(stream->write(counting(8001, 7999.0f)));
    EXPECT_EQ(stream->read([](std::vector<float> samples, double) { return samples.back(); }),
              7999.0f);
    EXPECT_EQ(stream->read([](std::vector<float> samples, double) { return samples.back(); }),
              15999.0f);
    EXPECT_FALSE(stream->read([](std::vector<float>, double) { return 1; }));
}

TEST(AudioStreamTest, CallbackFailureIsPassedOnAndLaterChunksStayBuffered) {
    auto stream = makeStream({.chunkDuration = 0.1, .bufferCapacity = 1.0});
    int calls = 0;
    stream->bind([&calls](std::vector<float>, double) -> Result<void> {
        ++calls;
        return fail("recogniser-busy", "busy");
    });
    auto written = stream->write(std::vector<float>(4800, 0.5f));
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().code, "recogniser-busy");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(stream->bufferedSampleCount(), 3200);
}

TEST(AudioStreamTest, CallbackMayUnbindItself) {
    auto stream = makeStream({.chunkDuration = 0.1});
    int calls = 0;
    stream->bind([&](std::vector<float>, double) -> Result<void> {
        ++calls;
        stream->unbind();
        return {};
    });
    ASSERT_TRUE(stream->write(std::vector<float>(4800, 0.5f)));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(stream->hasChunkReady());
}

TEST(AudioStreamTest, ForeignBuffersAreConvertedFirst) {
    auto stream = makeStream({.chunkDuration = 0.5});
    auto chunks = record(*stream);
    auto buffer = PcmBuffer::fromChannels(
        48000.0, {testing::sine(1000.0, 48000.0, 48000), testing::sine(1000.0, 48000.0, 48000)});
    ASSERT_TRUE(buffer);
    ASSERT_TRUE(stream->write(*buffer));
    ASSERT_EQ(chunks->size(), 2u);
    EXPECT_NEAR(testing::zeroCrossingFrequency(chunks->front().samples, 16000.0), 1000.0, 5.0);

    auto refused = stream->write(AudioSampleBuffer{std::nullopt, 100, {}});
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message,
              "Sample buffer is missing a valid audio format description.");
    EXPECT_EQ(chunks->size(), 2u);
}

// Several threads write at once; every chunk reaches the callback once and in the order it was
// cut (chunk starts advance by exactly one skip).
TEST(AudioStreamTest, ConcurrentWritersDeliverChunksInOrder) {
    auto stream = makeStream({.chunkDuration = 0.01, .chunkSkip = 0.005, .bufferCapacity = 10.0});
    std::mutex mutex;
    std::vector<double> starts;
    stream->bind([&](std::vector<float> samples, double start) -> Result<void> {
        EXPECT_EQ(samples.size(), 160u);
        std::this_thread::yield();
        std::lock_guard lock(mutex);
        starts.push_back(start);
        return {};
    });
    constexpr int kThreads = 4;
    constexpr int kBlocks = 200;
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t) {
        writers.emplace_back([&] {
            for (int block = 0; block < kBlocks; ++block) {
                ASSERT_TRUE(stream->write(std::vector<float>(37, 0.25f)));
            }
        });
    }
    for (auto& writer : writers)
        writer.join();
    const std::int64_t total = kThreads * kBlocks * 37;
    ASSERT_EQ(static_cast<std::int64_t>(starts.size()), (total - 160) / 80 + 1);
    for (std::size_t i = 0; i < starts.size(); ++i) {
        ASSERT_NEAR(starts[i], static_cast<double>(i) * 0.005, 1e-9) << i;
    }
}

TEST(AudioStreamTest, AsyncCallbackRunsOnExecutorInOrder) {
    ManualExecutor executor;
    auto stream = makeStream({.chunkDuration = 0.1});
    std::vector<double> starts;
    stream->bindAsync(executor, [&](std::vector<float>, double start) -> Result<void> {
        starts.push_back(start);
        return {};
    });
    std::thread other([&] { ASSERT_TRUE(stream->write(std::vector<float>(3200, 0.1f))); });
    other.join();
    ASSERT_TRUE(stream->write(std::vector<float>(1600, 0.1f)));
    EXPECT_TRUE(starts.empty());  // the writers did not wait
    executor.runAll();
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_DOUBLE_EQ(starts[0], 0.0);
    EXPECT_DOUBLE_EQ(starts[1], 0.1);
    EXPECT_DOUBLE_EQ(starts[2], 0.2);
}

}  // namespace
}  // namespace korvane::speech
