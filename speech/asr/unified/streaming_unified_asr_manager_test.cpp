#include "speech/asr/unified/streaming_unified_asr_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>

#include "platform/testing/espeak_speech.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/unified/testing/tiny_unified_models.h"
#include "speech/models/model_names_asr.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;

class StreamingUnifiedAsrManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::registerTinyUnifiedPrograms();
        testing::setTinyUnifiedScript({});
        testing::failTinyUnifiedJointCall(0);
        testing::clearTinyUnifiedCalls();
    }
    void TearDown() override {
        testing::setTinyUnifiedScript({});
        testing::failTinyUnifiedJointCall(0);
    }

    std::unique_ptr<StreamingUnifiedAsrManager> loaded(
        UnifiedConfig config = UnifiedConfig::parakeet(7, 7)) {
        const fs::path folder = folder_.path() / config.encoderFileTag();
        testing::writeTinyUnifiedFolder(
            folder, {ModelNames::ParakeetUnified::streamingEncoderFile(
                        UnifiedEncoderPrecision::int8, config.encoderFileTag())});
        auto manager = std::make_unique<StreamingUnifiedAsrManager>(config);
        auto done = manager->loadModels(folder);
        EXPECT_TRUE(done) << (done ? "" : done.error().message);
        testing::clearTinyUnifiedCalls();
        return manager;
    }

    static std::vector<float> noise(std::size_t count) {
        std::vector<float> samples(count);
        for (std::size_t i = 0; i < count; ++i)
            samples[i] = 0.01f * std::sin(0.37f * static_cast<float>(i));
        return samples;
    }

    platform::testing::TempFolder folder_;
};

TEST_F(StreamingUnifiedAsrManagerTest, WindowsWaitForAChunkAndHoldTheirLookAheadBack) {
    // Every window of these first 2.24 s starts at sample 0, so a window's frame is the stream's.
    testing::setTinyUnifiedScript([](const testing::TinyUnifiedFrame& frame) {
        return std::vector<std::int32_t>{static_cast<std::int32_t>(100 + frame.frame)};
    });
    auto manager = loaded();
    EXPECT_EQ(manager->displayName(), "Parakeet Unified 0.6B (1120ms)");
    ASSERT_TRUE(manager->appendSamples(noise(17919)));
    ASSERT_TRUE(manager->processBufferedAudio());
    EXPECT_EQ(testing::tinyUnifiedCalls().encoder, 0);

    // One more sample: the window [0, 17920) of 14 frames decodes frames 0 to 6.
    ASSERT_TRUE(manager->appendSamples(noise(1)));
    ASSERT_TRUE(manager->processBufferedAudio());
    EXPECT_EQ(manager->decodedFramesForTest(), 7);
    std::vector<std::int64_t> expected(7);
    std::iota(expected.begin(), expected.end(), 100);
    EXPECT_EQ(manager->accumulatedTokenIds(), expected);

    // Up to 35,840 samples: windows end at 26,880 and 35,840, frames up to 20.
    ASSERT_TRUE(manager->appendSamples(noise(35840 - 17920)));
    ASSERT_TRUE(manager->processBufferedAudio());
    EXPECT_EQ(manager->decodedFramesForTest(), 21);
    EXPECT_EQ(manager->processedChunks(), 3);

    // The flush repeats the last end with no look-ahead: frames 21 to 27 only.
    auto text = manager->finish();
    ASSERT_TRUE(text);
    expected.resize(28);
    std::iota(expected.begin(), expected.end(), 100);
    EXPECT_EQ(manager->accumulatedTokenIds(), expected);
    const auto calls = testing::tinyUnifiedCalls();
    EXPECT_EQ(calls.encoder, 4);
    EXPECT_EQ(calls.melLengths.back(), 35840 / 160);
    EXPECT_TRUE(text->starts_with("w100 w101"));
    EXPECT_TRUE(text->ends_with("w127"));

    // A second finish decodes nothing and says the same.
    auto again = manager->finish();
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *text);
    EXPECT_EQ(testing::tinyUnifiedCalls().encoder, 4);
}

TEST_F(StreamingUnifiedAsrManagerTest, ALongStreamDecodesEveryFrameOnceWithABoundedBuffer) {
    testing::setTinyUnifiedScript(
        [](const testing::TinyUnifiedFrame&) { return std::vector<std::int32_t>{5}; });
    const UnifiedConfig config = UnifiedConfig::parakeet(2, 2);
    auto manager = loaded(config);
    const std::vector<float> audio = noise(30 * 16000 + 777);
    for (std::size_t at = 0; at < audio.size(); at += 1000) {
        ASSERT_TRUE(manager->appendSamples(std::span<const float>(audio).subspan(
            at, std::min<std::size_t>(1000, audio.size() - at))));
        ASSERT_TRUE(manager->processBufferedAudio());
        EXPECT_LE(manager->bufferedSampleCountForTest(),
                  static_cast<std::size_t>(config.windowSamples() + config.chunkSamples() + 1000));
    }
    ASSERT_TRUE(manager->finish());
    const auto timings = manager->drainPendingTokenTimings();
    const std::int64_t frames = manager->decodedFramesForTest();
    EXPECT_EQ(frames, static_cast<std::int64_t>(audio.size()) / 1280);
    ASSERT_EQ(static_cast<std::int64_t>(timings.size()), frames);
    for (std::size_t i = 0; i < timings.size(); ++i)
        ASSERT_NEAR(timings[i].startTime, 0.08 * static_cast<double>(i), 1e-9) << i;
    EXPECT_TRUE(manager->drainPendingTokenTimings().empty());
}

TEST_F(StreamingUnifiedAsrManagerTest, PiecesBecomeTimedTextAndAFailedWindowIsNotDecodedAgain) {
    // Frame 1: "▁w5" and "w501" on one frame; frame 3: "▁w6".
    testing::setTinyUnifiedScript([](const testing::TinyUnifiedFrame& frame) {
        if (frame.frame == 1)
            return std::vector<std::int32_t>{5, 501};
        if (frame.frame == 3)
            return std::vector<std::int32_t>{6};
        return std::vector<std::int32_t>{};
    });
    auto manager = loaded();
    std::vector<std::string> partials;
    manager->setPartialTranscriptCallback(
        [&](const std::string& text) { partials.push_back(text); });
    ASSERT_TRUE(manager->appendSamples(noise(17920)));
    ASSERT_TRUE(manager->processBufferedAudio());
    EXPECT_EQ(manager->currentTranscript(), "w5w501 w6");
    EXPECT_EQ(partials, (std::vector<std::string>{"w5w501 w6"}));
    const auto timings = manager->drainPendingTokenTimings();
    ASSERT_EQ(timings.size(), 3u);
    EXPECT_EQ(timings[0].token, " w5");
    EXPECT_DOUBLE_EQ(timings[0].endTime, timings[0].startTime);
    EXPECT_NEAR(timings[1].startTime, 0.08, 1e-9);
    EXPECT_NEAR(timings[1].endTime, 0.16, 1e-9);
    EXPECT_NEAR(timings[2].startTime, 0.24, 1e-9);
    EXPECT_NEAR(timings[2].endTime, 0.32, 1e-9);
    ASSERT_TRUE(manager->reset());

    // The first window fails in its decode; the frames it held are not decoded again.
    ASSERT_TRUE(manager->appendSamples(noise(17920)));
    testing::failTinyUnifiedJointCall(1);
    EXPECT_FALSE(manager->processBufferedAudio());
    EXPECT_EQ(manager->decodedFramesForTest(), 7);
    ASSERT_TRUE(manager->appendSamples(noise(8960)));
    ASSERT_TRUE(manager->processBufferedAudio());
    EXPECT_EQ(manager->currentTranscript(), "");
    EXPECT_EQ(manager->decodedFramesForTest(), 14);
}

TEST_F(StreamingUnifiedAsrManagerTest, WithoutModelsTheStreamIsRefusedButKept) {
    StreamingUnifiedAsrManager bare(UnifiedConfig::parakeet(7, 7));
    ASSERT_TRUE(bare.appendSamples(noise(20000)));
    auto unprocessed = bare.processBufferedAudio();
    ASSERT_FALSE(unprocessed);
    EXPECT_EQ(unprocessed.error(), ASRError::notInitialized().toError());
    auto unfinished = bare.finish();
    ASSERT_FALSE(unfinished);
    EXPECT_EQ(unfinished.error(), ASRError::notInitialized().toError());
    EXPECT_EQ(bare.bufferedSampleCountForTest(), 20000u);
    std::vector<float> broken = noise(100);
    broken[3] = std::numeric_limits<float>::infinity();
    auto refused = bare.appendSamples(broken);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), ASRError::invalidAudioData().toError());
    EXPECT_EQ(bare.bufferedSampleCountForTest(), 20000u);

    auto manager = loaded();
    auto empty = manager->finish();
    ASSERT_TRUE(empty);
    EXPECT_EQ(*empty, "");
    EXPECT_EQ(testing::tinyUnifiedCalls().encoder, 0);
    manager->cleanup();
    auto after = manager->processBufferedAudio();
    ASSERT_FALSE(after);
    EXPECT_EQ(after.error(), ASRError::notInitialized().toError());
}

// Spoken words streamed in uneven blocks through the real front end: the tokens come where the
// speech is loud.
TEST_F(StreamingUnifiedAsrManagerTest, StreamedSpeechGivesTokensWhereItIsHeard) {
    const std::vector<float> speech =
        platform::testing::espeakSpeech("Hello there, how are you today?", 1.0, 1.0);
    const auto first =
        std::find_if(speech.begin(), speech.end(), [](float v) { return std::abs(v) > 1e-3f; });
    const auto last =
        std::find_if(speech.rbegin(), speech.rend(), [](float v) { return std::abs(v) > 1e-3f; });
    ASSERT_NE(first, speech.end());
    const double voiceStart = static_cast<double>(first - speech.begin()) / 16000.0;
    const double voiceEnd = static_cast<double>(speech.rend() - last) / 16000.0;
    testing::setTinyUnifiedScript([](const testing::TinyUnifiedFrame& frame) {
        return frame.level > 0.5f ? std::vector<std::int32_t>{42} : std::vector<std::int32_t>{};
    });
    auto manager = loaded(UnifiedConfig::parakeet(7, 1));
    const std::size_t sizes[] = {777, 3001, 160, 9999, 1};
    std::size_t at = 0;
    for (std::size_t block = 0; at < speech.size(); ++block) {
        const std::size_t size = std::min(sizes[block % std::size(sizes)], speech.size() - at);
        auto buffer = PcmBuffer::fromChannels(
            16000, {std::vector<float>(speech.begin() + static_cast<std::ptrdiff_t>(at),
                                       speech.begin() + static_cast<std::ptrdiff_t>(at + size))});
        ASSERT_TRUE(buffer);
        ASSERT_TRUE(manager->appendAudio(*buffer));
        ASSERT_TRUE(manager->processBufferedAudio());
        at += size;
    }
    ASSERT_TRUE(manager->finish());
    const auto words = manager->drainPendingWordTimings();
    ASSERT_FALSE(words.empty());
    for (const WordTiming& word : words) {
        EXPECT_EQ(word.word, "w42");
        EXPECT_GE(word.startTime, voiceStart - 0.1);
        EXPECT_LE(word.endTime, voiceEnd + 0.1);
    }
}

}  // namespace
}  // namespace korvane::speech
