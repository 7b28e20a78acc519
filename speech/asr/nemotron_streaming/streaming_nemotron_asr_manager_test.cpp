// The English Nemotron engine over scripted stand-ins of its models: the configuration from the
// folder, chunks cut from the buffer, the mel window across chunk seams, greedy decoding with its
// limits and token times, finishing, the fused model, the encoder probe and a failed chunk that a
// retry decodes once.

#include "speech/asr/nemotron_streaming/streaming_nemotron_asr_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/testing/log_capture.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/nemotron_streaming/testing/tiny_english_nemotron_models.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;

PcmBuffer englishBlock(std::size_t count, float value = 0.0f) {
    return *PcmBuffer::fromChannels(16000, {std::vector<float>(count, value)});
}

class StreamingNemotronAsrManagerTest : public ::testing::Test {
protected:
    static constexpr std::size_t kChunk = 17920;

    void SetUp() override {
        testing::registerTinyEnglishNemotronPrograms();
        testing::setTinyEnglishScript({});
        testing::failTinyEnglishJointCall(0);
        testing::writeTinyEnglishNemotronFolder(folder_.path());
        testing::clearTinyEnglishCalls();
    }

    std::unique_ptr<StreamingNemotronAsrManager> loaded(const fs::path& folder) {
        auto engine = std::make_unique<StreamingNemotronAsrManager>(std::nullopt,
                                                                    NemotronChunkSize::ms560);
        const auto done = engine->loadModels(folder);
        EXPECT_TRUE(done) << (done ? "" : done.error().message);
        testing::clearTinyEnglishCalls();
        return engine;
    }
    std::unique_ptr<StreamingNemotronAsrManager> loaded() { return loaded(folder_.path()); }

    platform::testing::TempFolder folder_;
    korvane::testing::LogCapture logs_{"NemotronStreaming"};
};

TEST_F(StreamingNemotronAsrManagerTest, TheFolderSetsTheChunkAndTheName) {
    StreamingNemotronAsrManager engine(std::nullopt, NemotronChunkSize::ms560);
    EXPECT_EQ(engine.displayName(), "Nemotron 0.6B (2240ms)");
    EXPECT_EQ(engine.mlConfiguration().computeUnits,
              platform::ml::ComputeUnits::cpuAndNeuralEngine);
    const fs::path named = folder_.path() / "named";
    testing::writeTinyEnglishNemotronFolder(named, {}, "", false, {{"chunk_ms", 560}});
    ASSERT_TRUE(engine.loadModels(named));
    EXPECT_EQ(engine.displayName(), "Nemotron 0.6B (560ms)");
    EXPECT_EQ(engine.config().chunkSamples(), static_cast<std::int64_t>(kChunk));
}

TEST_F(StreamingNemotronAsrManagerTest, WholeChunksAreDecodedAndTheRestStays) {
    auto engine = loaded();
    ASSERT_TRUE(engine->appendAudio(englishBlock(10000)));
    ASSERT_TRUE(engine->processBufferedAudio());
    EXPECT_EQ(testing::tinyEnglishCalls().encoder, 0);
    EXPECT_EQ(engine->bufferedSampleCountForTest(), 10000u);
    ASSERT_TRUE(engine->appendAudio(englishBlock(2 * kChunk - 10000 + 100)));
    ASSERT_TRUE(engine->processBufferedAudio());
    EXPECT_EQ(testing::tinyEnglishCalls().encoder, 2);
    EXPECT_EQ(engine->bufferedSampleCountForTest(), 100u);
    EXPECT_EQ(engine->processedChunksForTest(), 2);
    EXPECT_EQ(engine->absoluteFrameBaseForTest(), 28);
}

TEST_F(StreamingNemotronAsrManagerTest, TheWindowCarriesThePreviousChunksTail) {
    auto engine = loaded();
    std::vector<float> first(kChunk);
    for (std::size_t i = 0; i < kChunk; ++i)
        first[i] = 0.3f * std::sin(0.01f * static_cast<float>(i * i % 7919));
    ASSERT_TRUE(engine->appendAudio(*PcmBuffer::fromChannels(16000, {first})));
    ASSERT_TRUE(engine->appendAudio(englishBlock(kChunk, 0.1f)));
    ASSERT_TRUE(engine->processBufferedAudio());
    const auto calls = testing::tinyEnglishCalls();
    ASSERT_EQ(calls.windows.size(), 2u);
    EXPECT_EQ(calls.melLengths, (std::vector<std::int32_t>{121, 121}));
    NemotronMelExtractor extractor(8);
    auto mel = extractor.extract(first);
    ASSERT_TRUE(mel);
    ASSERT_EQ((*mel)->shape()[2], 113);
    const float* frames = (*mel)->dataAs<float>();
    for (std::int64_t band = 0; band < 8; ++band) {
        const float* own = calls.windows[0].data() + band * 121;
        const float* next = calls.windows[1].data() + band * 121;
        for (int position = 0; position < 9; ++position) {
            EXPECT_EQ(own[position], 0.0f);
            // The first chunk's frames 104 to 112 open the second window.
            EXPECT_EQ(next[position], frames[band * 113 + 104 + position]);
        }
        for (int frame = 0; frame < 112; ++frame)
            EXPECT_EQ(own[9 + frame], frames[band * 113 + frame]);
    }
}

TEST_F(StreamingNemotronAsrManagerTest, TokensAreTimedByTheirFrames) {
    testing::setTinyEnglishScript([](const testing::TinyEnglishFrame& frame) {
        if (frame.chunk == 2 && frame.frame == 3)
            return std::vector<std::int32_t>{5, 999};
        return std::vector<std::int32_t>{};
    });
    auto engine = loaded();
    std::vector<std::string> partials;
    engine->setPartialCallback([&](const std::string& text) { partials.push_back(text); });
    ASSERT_TRUE(engine->appendAudio(englishBlock(3 * kChunk)));
    ASSERT_TRUE(engine->processBufferedAudio());
    const auto timings = engine->tokenTimings();
    ASSERT_EQ(timings.size(), 2u);
    EXPECT_NEAR(timings[0].startTime, 2.48, 1e-9);
    EXPECT_NEAR(timings[0].endTime, 2.56, 1e-9);
    EXPECT_EQ(timings[0].token, "\u2581w5");
    EXPECT_EQ(timings[1].token, "");
    EXPECT_EQ(timings[1].confidence, 1.0f);
    EXPECT_EQ(partials, std::vector<std::string>{"w5"});
}

TEST_F(StreamingNemotronAsrManagerTest, AFrameGivesAtMostTenTokens) {
    testing::setTinyEnglishScript([](const testing::TinyEnglishFrame& frame) {
        if (frame.chunk == 0 && frame.frame == 0)
            return std::vector<std::int32_t>(12, 7);
        if (frame.chunk == 0 && frame.frame == 1)
            return std::vector<std::int32_t>{8};
        return std::vector<std::int32_t>{};
    });
    for (const bool fused : {false, true}) {
        const fs::path models = folder_.path() / (fused ? "fused" : "pair");
        testing::writeTinyEnglishNemotronFolder(models, {}, "", fused);
        auto engine = loaded(models);
        EXPECT_EQ(engine->usesFusedDecoderForTest(), fused);
        ASSERT_TRUE(engine->appendAudio(englishBlock(kChunk)));
        ASSERT_TRUE(engine->processBufferedAudio());
        const auto timings = engine->tokenTimings();
        ASSERT_EQ(timings.size(), 11u);
        EXPECT_EQ(timings[10].tokenId, 8);
        const auto calls = testing::tinyEnglishCalls();
        EXPECT_EQ(calls.fused > 0, fused);
        EXPECT_EQ(calls.joint > 0, !fused);
    }
    const auto lines = logs_.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& line) {
        return line.message == "Loaded fused decoder_joint (B1) — merged inner-loop path enabled";
    }));
}

TEST_F(StreamingNemotronAsrManagerTest, FinishDecodesOnePaddedChunkAndDropsTheRest) {
    testing::setTinyEnglishScript([](const testing::TinyEnglishFrame& frame) {
        return frame.frame == 0 ? std::vector<std::int32_t>{static_cast<std::int32_t>(frame.chunk)}
                                : std::vector<std::int32_t>{};
    });
    auto engine = loaded();
    ASSERT_TRUE(engine->appendAudio(englishBlock(kChunk + 5000)));
    auto finished = engine->finishWithTimings();
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->first, "w0");
    EXPECT_EQ(finished->second.size(), 1u);
    EXPECT_EQ(testing::tinyEnglishCalls().encoder, 1);
    EXPECT_EQ(engine->bufferedSampleCountForTest(), 0u);
    EXPECT_TRUE(engine->tokenTimings().empty());
    // The stream goes on from where it was: the next chunk is chunk 1.
    ASSERT_TRUE(engine->appendAudio(englishBlock(kChunk)));
    ASSERT_TRUE(engine->processBufferedAudio());
    EXPECT_EQ(engine->currentTranscript(), "w1");
    auto empty = engine->finish();
    ASSERT_TRUE(empty);
    EXPECT_EQ(*empty, "w1");
}

TEST_F(StreamingNemotronAsrManagerTest, AFailedChunkIsDecodedOnceWhenRetried) {
    testing::setTinyEnglishScript([](const testing::TinyEnglishFrame& frame) {
        return frame.frame < 2 ? std::vector<std::int32_t>{static_cast<std::int32_t>(
                                     10 * frame.chunk + frame.frame)}
                               : std::vector<std::int32_t>{};
    });
    auto engine = loaded();
    testing::failTinyEnglishJointCall(3);
    ASSERT_TRUE(engine->appendAudio(englishBlock(kChunk)));
    EXPECT_FALSE(engine->processBufferedAudio());
    EXPECT_EQ(engine->currentTranscript(), "");
    EXPECT_EQ(engine->bufferedSampleCountForTest(), kChunk);
    EXPECT_EQ(engine->absoluteFrameBaseForTest(), 0);
    ASSERT_TRUE(engine->processBufferedAudio());
    EXPECT_EQ(engine->currentTranscript(), "w0 w1");
    EXPECT_EQ(engine->absoluteFrameBaseForTest(), 14);
    // The retried chunk still saw zeros before it: its mel cache was not kept either.
    const auto calls = testing::tinyEnglishCalls();
    ASSERT_EQ(calls.windows.size(), 2u);
    EXPECT_EQ(calls.windows[1][0], 0.0f);
}

TEST_F(StreamingNemotronAsrManagerTest, AnAbsentCacheLengthKeepsTheOldOne) {
    testing::TinyEnglishOptions options;
    options.omitsCacheLength = true;
    testing::registerTinyEnglishNemotronPrograms(options, "_nolen");
    const fs::path models = folder_.path() / "nolen";
    testing::writeTinyEnglishNemotronFolder(models, options, "_nolen");
    testing::setTinyEnglishScript([](const testing::TinyEnglishFrame& frame) {
        return frame.frame == 0 ? std::vector<std::int32_t>{static_cast<std::int32_t>(frame.chunk + 1)}
                                : std::vector<std::int32_t>{};
    });
    auto engine = loaded(models);
    ASSERT_TRUE(engine->appendAudio(englishBlock(2 * kChunk)));
    ASSERT_TRUE(engine->processBufferedAudio());
    // Both chunks read as chunk 0 since the length cache never moved.
    EXPECT_EQ(engine->currentTranscript(), "w1 w1");
}

TEST_F(StreamingNemotronAsrManagerTest, AnEncoderGivingZerosIsRefusedAtLoad) {
    testing::TinyEnglishOptions options;
    options.zeroOutput = true;
    testing::registerTinyEnglishNemotronPrograms(options, "_zero");
    const fs::path models = folder_.path() / "zero";
    testing::writeTinyEnglishNemotronFolder(models, options, "_zero");
    StreamingNemotronAsrManager engine;
    const auto done = engine.loadModels(models);
    ASSERT_FALSE(done);
    EXPECT_TRUE(ASRError::matches(done.error(), ASRError::Kind::encoderInstantiationFailed));
    EXPECT_TRUE(done.error().message.starts_with(
        "Encoder program failed to run on this computer's processor: "));

    testing::TinyEnglishOptions mute;
    mute.omitsEncoded = true;
    testing::registerTinyEnglishNemotronPrograms(mute, "_mute");
    const fs::path silent = folder_.path() / "mute";
    testing::writeTinyEnglishNemotronFolder(silent, mute, "_mute");
    const auto probe = engine.loadModels(silent);
    ASSERT_FALSE(probe);
    EXPECT_EQ(probe.error().message,
              "ASR processing failed: Encoder probe produced no `encoded` output");
}

TEST_F(StreamingNemotronAsrManagerTest, NothingDecodesWithoutModels) {
    StreamingNemotronAsrManager engine;
    EXPECT_EQ(engine.currentTranscript(), "");
    const auto processed = engine.process(englishBlock(kChunk));
    ASSERT_FALSE(processed);
    EXPECT_TRUE(ASRError::matches(processed.error(), ASRError::Kind::notInitialized));
    EXPECT_EQ(engine.bufferedSampleCountForTest(), 0u);
    EXPECT_TRUE(engine.reset());
    EXPECT_FALSE(engine.finish());
    auto models = loaded();
    models->cleanup();
    EXPECT_FALSE(models->finish());
    EXPECT_EQ(models->config().chunkMs, 1120);
}

}  // namespace
}  // namespace korvane::speech
