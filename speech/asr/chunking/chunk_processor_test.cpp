#include "speech/asr/chunking/chunk_processor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>

#include "core/testing/event_deadline.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/testing/chunk_speech.h"
#include "speech/asr/testing/fake_chunk_recognizer.h"

namespace korvane::speech {
namespace {

using testing::FakeChunkRecognizer;

// 1600 frames (128 s): ten chunks on the default grid of 206080 samples.
constexpr std::int64_t longTotal = 1600 * 1280;

std::vector<std::pair<std::int64_t, std::int64_t>> idsAndFrames(const ASRResult& result) {
    std::vector<std::pair<std::int64_t, std::int64_t>> out;
    for (const TokenTiming& t : result.tokenTimings.value_or(std::vector<TokenTiming>{})) {
        out.emplace_back(t.tokenId, std::lround(t.startTime / 0.08));
    }
    return out;
}

ASRConfig configWith(int concurrency, bool seamGapRepair = true) {
    return ASRConfig(16000, TdtConfig{}, 1024, concurrency, true, 480000, std::nullopt, false,
                     seamGapRepair);
}

class ChunkProcessorTest : public ::testing::Test {
protected:
    std::shared_ptr<FakeChunkRecognizer::Shared> shared =
        std::make_shared<FakeChunkRecognizer::Shared>();
    FakeChunkRecognizer manager{shared};

    void SetUp() override { shared->vocabulary = testing::wordVocabulary(); }

    Result<ASRResult> run(const std::vector<float>& samples,
                          const ChunkProcessor::ProgressHandler& progress = {},
                          const CancellationToken& cancel = {}) {
        ArrayAudioSampleSource source{samples};
        const ChunkProcessor processor{source, source.sampleCount()};
        return processor.process(manager, std::chrono::steady_clock::now(), progress,
                                 Language::english, cancel);
    }
};

TEST_F(ChunkProcessorTest, JoinedChunksHoldEveryFrameOnceInOrder) {
    for (const int workers : {1, 2, 4}) {
        SCOPED_TRACE(workers);
        shared->config = configWith(workers);
        shared->decodes = 0;
        const auto result = run(testing::chunkSpeech(longTotal));
        ASSERT_TRUE(result.ok()) << result.error().message;
        EXPECT_EQ(idsAndFrames(*result), testing::expectedTokens(0, 1600));
        EXPECT_DOUBLE_EQ(result->duration, 128.0);
        EXPECT_NEAR(result->confidence, 0.9f, 1e-4);
        EXPECT_EQ(shared->decodes, 10);  // one decode per chunk, no seam repair needed
        EXPECT_EQ(shared->overlapsOnOneWorker, 0);
    }
}

TEST_F(ChunkProcessorTest, ChunksAfterTheFirstCarryOneFrameOfContextAtTheirTrueFrames) {
    shared->config = configWith(1);
    ASSERT_TRUE(run(testing::chunkSpeech(longTotal)).ok());
    ASSERT_EQ(shared->requests.size(), 10u);
    const ChunkWindowRequest& first = shared->requests[0];
    EXPECT_EQ(first.actualLength, 238080);
    EXPECT_EQ(first.actualFrameCount, 186);
    EXPECT_EQ(first.contextFrameAdjustment, 0);
    EXPECT_EQ(first.globalFrameOffset, 0);
    EXPECT_EQ(first.samples.size(), 240000u);
    const ChunkWindowRequest& second = shared->requests[1];
    EXPECT_EQ(second.actualLength, 238080 + 1280);
    // Window frames counted from the context frame, which the decoder skips.
    EXPECT_EQ(second.actualFrameCount, 187);
    EXPECT_EQ(second.contextFrameAdjustment, 1);
    // The context frame is window frame 0, one frame before the chunk's own start (161).
    EXPECT_EQ(second.globalFrameOffset, 160);
    EXPECT_FALSE(second.isLastChunk);
    EXPECT_TRUE(shared->requests.back().isLastChunk);
    EXPECT_EQ(second.language, Language::english);
}

TEST_F(ChunkProcessorTest, BlockedWorkerNeverGetsASecondChunkAndOrderIsRestored) {
    // Worker 0 holds chunk 0 until every other chunk has been decoded by workers 1-3. Handing
    // worker 0 a second chunk while it is busy would leave that chunk waiting behind the block.
    shared->config = configWith(4);
    std::mutex mutex;
    std::condition_variable changed;
    int othersDone = 0;
    bool timedOut = false;
    shared->hook = [&](int workerId, const ChunkWindowRequest&) -> Result<void> {
        std::unique_lock lock(mutex);
        if (workerId == 0) {
            timedOut = !changed.wait_for(lock, korvane::testing::kEventDeadline,
                                         [&] { return othersDone == 9; });
        } else {
            ++othersDone;
            changed.notify_all();
        }
        return {};
    };
    const auto result = run(testing::chunkSpeech(longTotal));
    ASSERT_TRUE(result.ok());
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(shared->overlapsOnOneWorker, 0);
    EXPECT_EQ(idsAndFrames(*result), testing::expectedTokens(0, 1600));
}

TEST_F(ChunkProcessorTest, SingleChunkIsReturnedWithoutMergeOrRepair) {
    shared->config = configWith(4);
    // Nothing decodes in the middle: a gap a repair would try if it ran.
    std::vector<float> samples = testing::chunkSpeech(150 * 1280);
    std::fill(samples.begin() + 40 * 1280, samples.begin() + 80 * 1280, 0.001f);
    const auto result = run(samples);
    ASSERT_TRUE(result.ok());
    auto expected = testing::expectedTokens(0, 40);
    const auto tail = testing::expectedTokens(80, 150);
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(idsAndFrames(*result), expected);
    EXPECT_EQ(shared->decodes, 1);
}

TEST_F(ChunkProcessorTest, SilenceGivesTheEmptyResult) {
    shared->config = configWith(2);
    const auto result = run(std::vector<float>(longTotal, 0.0f));
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result->text, "");
    EXPECT_FLOAT_EQ(result->confidence, 0.1f);
    EXPECT_TRUE(result->tokenTimings && result->tokenTimings->empty());
    EXPECT_DOUBLE_EQ(result->duration, 128.0);
}

TEST_F(ChunkProcessorTest, ProgressReportsEachSubmittedChunkEnd) {
    shared->config = configWith(2);
    std::vector<double> fractions;
    ASSERT_TRUE(run(testing::chunkSpeech(longTotal), [&fractions](double f) {
                    fractions.push_back(f);
                }).ok());
    ASSERT_EQ(fractions.size(), 9u);  // not for the last chunk
    for (std::size_t k = 0; k < fractions.size(); ++k) {
        EXPECT_DOUBLE_EQ(fractions[k], static_cast<double>(k * 206080 + 238080) / longTotal);
    }
}

TEST_F(ChunkProcessorTest, ChunkErrorsEndTheRequestWithoutAPartialResult) {
    struct Case {
        const char* name;
        std::function<DecodedWindow(const ChunkWindowRequest&)> decoder;
        std::function<Result<void>(int, const ChunkWindowRequest&)> hook;
        std::string code;
        std::string message;
    };
    const Error modelError{"model", "prediction failed"};
    const Case cases[] = {
        {"decode error of a later chunk",
         {},
         [&](int, const ChunkWindowRequest& r) -> Result<void> {
             if (r.globalFrameOffset > 600) {
                 return fail(modelError);
             }
             return {};
         },
         "model",
         "prediction failed"},
        {"misaligned columns",
         [](const ChunkWindowRequest& r) {
             DecodedWindow w = FakeChunkRecognizer::decodeFrames(r);
             w.confidences.pop_back();
             return w;
         },
         {},
         ASRError::processingFailed("").toError().code,
         "ASR processing failed: Token, timestamp, and confidence arrays are misaligned"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shared->config = configWith(3);
        shared->decoder = c.decoder;
        shared->hook = c.hook;
        const auto result = run(testing::chunkSpeech(longTotal));
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().code, c.code);
        EXPECT_EQ(result.error().message, c.message);
    }
}

TEST_F(ChunkProcessorTest, DurationsOfAnotherLengthBecomeZeros) {
    shared->config = configWith(1);
    shared->decoder = [](const ChunkWindowRequest& r) {
        DecodedWindow w = FakeChunkRecognizer::decodeFrames(r);
        w.durations.clear();
        return w;
    };
    const auto result = run(testing::chunkSpeech(100 * 1280));
    ASSERT_TRUE(result.ok());
    ASSERT_FALSE(result->tokenTimings->empty());
    EXPECT_DOUBLE_EQ(result->tokenTimings->front().endTime,
                     result->tokenTimings->front().startTime);
}

TEST_F(ChunkProcessorTest, CancellationStopsTheRequest) {
    shared->config = configWith(2);
    CancellationSource source;
    shared->hook = [&source](int, const ChunkWindowRequest&) -> Result<void> {
        source.cancel();
        return {};
    };
    const auto result = run(testing::chunkSpeech(longTotal), {}, source.token());
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().code, "cancelled");
    EXPECT_LT(shared->decodes, 10);
}

TEST_F(ChunkProcessorTest, WithoutALoadedBundleTheCallerDecodesAlone) {
    shared->config = configWith(4);
    shared->traits.loaded = false;
    ASSERT_TRUE(run(testing::chunkSpeech(longTotal)).ok());
    EXPECT_EQ(shared->workersMade, 0);
}

TEST_F(ChunkProcessorTest, EndTrimmingSkipsTrailingSilenceAndTheLastChunkReachesBack) {
    // A v3-family bundle without mel context: silence-aware plan, end trimming, look-back.
    shared->config = configWith(2);
    shared->traits = {true, true, true};
    shared->melContext = false;
    constexpr std::int64_t speechFrames = 400;
    std::vector<float> samples = testing::chunkSpeech(speechFrames * 1280);
    samples.resize(460 * 1280, 0.0f);
    const auto result = run(samples);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(idsAndFrames(*result), testing::expectedTokens(0, speechFrames));
    // Two workers record their requests in finishing order: the last chunk starts latest.
    const ChunkWindowRequest& last =
        *std::max_element(shared->requests.begin(), shared->requests.end(),
                          [](const ChunkWindowRequest& a, const ChunkWindowRequest& b) {
                              return a.globalFrameOffset < b.globalFrameOffset;
                          });
    // The window ends where speech ends (so it is not flagged as reaching the recording's end) and
    // is filled with earlier audio, frame-aligned.
    EXPECT_EQ(last.actualLength, 239360 / 1280 * 1280);
    EXPECT_EQ((last.globalFrameOffset * 1280 + last.actualLength) / 1280, speechFrames);
    ASSERT_TRUE(last.suppressBeforeFrame.has_value());
    EXPECT_EQ(last.startFrameOverride, 0);
    EXPECT_GT(*last.suppressBeforeFrame, last.globalFrameOffset);
}

}  // namespace
}  // namespace korvane::speech
