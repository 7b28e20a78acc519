// The end-of-utterance engine over scripted stand-ins of its models: windows cut by chunk size,
// token times and pieces, the debounced end of an utterance, finishing, resetting, the fused
// switch, silence, the debug dump and a failed window that a retry decodes once.

#include "speech/asr/eou/streaming_eou_asr_manager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "core/testing/log_capture.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/eou/testing/tiny_eou_models.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
using testing::kTinyEouEndOfUtterance;

PcmBuffer eouBlock(std::size_t count, float value = 0.0f) {
    return *PcmBuffer::fromChannels(16000, {std::vector<float>(count, value)});
}

bool eouLogged(const korvane::testing::LogCapture& logs, LogLevel level,
               std::string_view fragment) {
    for (const auto& line : logs.lines()) {
        if (line.level == level && line.message.find(fragment) != std::string::npos)
            return true;
    }
    return false;
}

class StreamingEouAsrManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::registerTinyEouPrograms();
        testing::setTinyEouScript({});
        testing::failTinyEouJointCall(0);
        testing::clearTinyEouCalls();
        testing::writeTinyEouFolder(folder_.path(), true);
    }

    std::unique_ptr<StreamingEouAsrManager> loaded(StreamingChunkSize size,
                                                   std::map<std::string, std::string, std::less<>>
                                                       variables = {}) {
        StreamingEngineEnvironment environment;
        environment.environment = fixedEnvironment(std::move(variables));
        auto engine = std::make_unique<StreamingEouAsrManager>(platform::ml::ModelConfiguration{},
                                                               size, 1280, true, environment);
        const auto done = engine->loadModels(folder_.path());
        EXPECT_TRUE(done) << (done ? "" : done.error().message);
        testing::clearTinyEouCalls();
        return engine;
    }

    platform::testing::TempFolder folder_;
    korvane::testing::LogCapture logs_{"StreamingEOU"};
};

TEST_F(StreamingEouAsrManagerTest, WindowsFollowTheChunkSize) {
    struct Case {
        StreamingChunkSize size;
        std::size_t samples;
        int windows;
        std::size_t kept;
        std::int64_t melFrames;
    };
    const Case cases[] = {
        {.size = StreamingChunkSize::ms320, .samples = 10079, .windows = 0, .kept = 10079,
         .melFrames = 0},
        {.size = StreamingChunkSize::ms320, .samples = 10080, .windows = 1, .kept = 4960,
         .melFrames = 64},
        {.size = StreamingChunkSize::ms320, .samples = 15200, .windows = 2, .kept = 4960,
         .melFrames = 64},
        {.size = StreamingChunkSize::ms160, .samples = 2560, .windows = 1, .kept = 1280,
         .melFrames = 17},
        {.size = StreamingChunkSize::ms1280, .samples = 20480, .windows = 1, .kept = 0,
         .melFrames = 129},
    };
    for (const Case& c : cases) {
        auto engine = loaded(c.size);
        ASSERT_TRUE(engine->appendAudio(eouBlock(c.samples)));
        ASSERT_TRUE(engine->processBufferedAudio());
        const auto calls = testing::tinyEouCalls();
        EXPECT_EQ(calls.encoder, c.windows) << c.samples;
        EXPECT_EQ(engine->bufferedSampleCountForTest(), c.kept) << c.samples;
        if (c.windows > 0) {
            EXPECT_EQ(calls.melFrames.front(), c.melFrames);
        }
    }
}

TEST_F(StreamingEouAsrManagerTest, NamesItselfByItsWindow) {
    EXPECT_EQ(loaded(StreamingChunkSize::ms320)->displayName(), "Parakeet EOU 120M (630ms)");
    EXPECT_EQ(loaded(StreamingChunkSize::ms160)->displayName(), "Parakeet EOU 120M (160ms)");
    EXPECT_EQ(loaded(StreamingChunkSize::ms1280)->displayName(), "Parakeet EOU 120M (1280ms)");
}

TEST_F(StreamingEouAsrManagerTest, TokensCarryTheirStreamTimesAndPieces) {
    testing::setTinyEouScript([](const testing::TinyEouFrame& frame) -> std::vector<std::int32_t> {
        if (frame.window == 2 && frame.frame == 3)
            return {5, 999};
        return {};
    });
    auto engine = loaded(StreamingChunkSize::ms1280);
    std::vector<std::string> partials;
    engine->setPartialTranscriptCallback(
        [&](const std::string& text) { partials.push_back(text); });
    ASSERT_TRUE(engine->appendAudio(eouBlock(3 * 20480)));
    ASSERT_TRUE(engine->processBufferedAudio());
    // (2 × 16 + 3) × 80 ms, both tokens on the same frame.
    EXPECT_EQ(engine->tokenTimestampsMs(), (std::vector<std::int64_t>{2800, 2800}));
    EXPECT_EQ(engine->rawTokenStrings(), (std::vector<std::string>{"\u2581w5", "<id:999>"}));
    EXPECT_EQ(engine->getPartialTranscript(), "w5");
    EXPECT_EQ(partials, std::vector<std::string>{"w5"});
}

TEST_F(StreamingEouAsrManagerTest, TheEndIsConfirmedAfterTheDebounceOfSilence) {
    // ms320: window k brings the stream to (k + 1) × 320 ms. Window 4 speaks and ends on the
    // token, which does not start the debounce; window 9 (3200 ms) stops on it silently.
    testing::setTinyEouScript([](const testing::TinyEouFrame& frame) -> std::vector<std::int32_t> {
        if (frame.window == 4 && frame.frame == 0)
            return {7, kTinyEouEndOfUtterance};
        if (frame.window == 9 && frame.frame == 1)
            return {kTinyEouEndOfUtterance};
        return {};
    });
    auto engine = loaded(StreamingChunkSize::ms320);
    std::vector<std::string> ends;
    engine->setEouCallback([&](const std::string& text) { ends.push_back(text); });
    ASSERT_TRUE(engine->appendAudio(eouBlock(10080 + 12 * 5120)));
    ASSERT_TRUE(engine->processBufferedAudio());
    EXPECT_FALSE(engine->eouDetected());
    ASSERT_TRUE(engine->appendAudio(eouBlock(5120)));
    ASSERT_TRUE(engine->processBufferedAudio());
    EXPECT_TRUE(engine->eouDetected());
    EXPECT_EQ(engine->eouTimestampsMs(), std::vector<std::int64_t>{4480});
    EXPECT_EQ(ends, std::vector<std::string>{"w7"});
    EXPECT_TRUE(eouLogged(logs_, LogLevel::Info, "EOU confirmed at chunk 13 (4480ms)"));
    // No second end before a reset.
    ASSERT_TRUE(engine->appendAudio(eouBlock(40 * 5120)));
    ASSERT_TRUE(engine->processBufferedAudio());
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(StreamingEouAsrManagerTest, FinishPadsTheRestAndEmptiesTheLists) {
    testing::setTinyEouScript([](const testing::TinyEouFrame& frame) -> std::vector<std::int32_t> {
        return frame.frame == 0 ? std::vector<std::int32_t>{12} : std::vector<std::int32_t>{};
    });
    auto engine = loaded(StreamingChunkSize::ms160);
    ASSERT_TRUE(engine->appendAudio(eouBlock(100)));
    auto text = engine->finish();
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "w12");
    EXPECT_EQ(testing::tinyEouCalls().melFrames, std::vector<std::int64_t>{17});
    EXPECT_TRUE(engine->tokenTimestampsMs().empty());
    EXPECT_TRUE(engine->rawTokenStrings().empty());
    auto again = engine->finish();
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, "");
}

TEST_F(StreamingEouAsrManagerTest, AFailedWindowIsDecodedOnceWhenRetried) {
    testing::setTinyEouScript([](const testing::TinyEouFrame& frame) -> std::vector<std::int32_t> {
        if (frame.window == 0)
            return {static_cast<std::int32_t>(10 + frame.frame)};
        return {};
    });
    auto engine = loaded(StreamingChunkSize::ms160);
    // The window's frame 0 gives its token; the joint fails on frame 1.
    testing::failTinyEouJointCall(3);
    ASSERT_TRUE(engine->appendAudio(eouBlock(2560)));
    EXPECT_FALSE(engine->processBufferedAudio());
    EXPECT_EQ(engine->bufferedSampleCountForTest(), 2560u);
    EXPECT_EQ(engine->getPartialTranscript(), "");
    ASSERT_TRUE(engine->processBufferedAudio());
    EXPECT_EQ(engine->getPartialTranscript(), "w10 w11");
    EXPECT_EQ(engine->tokenTimestampsMs(), (std::vector<std::int64_t>{0, 40}));
    EXPECT_EQ(engine->processedChunksForTest(), 1);
}

TEST_F(StreamingEouAsrManagerTest, AnEncoderWithoutItsOutputFailsTheWindow) {
    testing::TinyEouOptions options;
    options.encoderOmitsOutput = true;
    testing::registerTinyEouPrograms(options, "_mute");
    const fs::path mute = folder_.path() / "mute";
    testing::writeTinyEouFolder(mute, false, "_mute");
    StreamingEouAsrManager engine({}, StreamingChunkSize::ms160);
    ASSERT_TRUE(engine.loadModels(mute));
    ASSERT_TRUE(engine.appendAudio(eouBlock(2560)));
    const auto done = engine.processBufferedAudio();
    ASSERT_FALSE(done);
    EXPECT_EQ(done.error().message, "ASR processing failed: Missing encoder output");
}

TEST_F(StreamingEouAsrManagerTest, ResetBeforeLoadingLeavesWindowsUninitialised) {
    StreamingEouAsrManager engine({}, StreamingChunkSize::ms160);
    EXPECT_TRUE(engine.reset());
    ASSERT_TRUE(engine.appendAudio(eouBlock(2560)));
    const auto done = engine.processBufferedAudio();
    ASSERT_FALSE(done);
    EXPECT_TRUE(ASRError::matches(done.error(), ASRError::Kind::notInitialized));
}

TEST_F(StreamingEouAsrManagerTest, OnlyTheExactSwitchUsesTheFusedModel) {
    struct Case {
        const char* value;
        bool fused;
    };
    for (const Case c : {Case{"1", true}, Case{"01", false}, Case{"true", false},
                         Case{"1 ", false}}) {
        auto engine = loaded(StreamingChunkSize::ms160, {{"TAMBER_EOU_FUSED", c.value}});
        EXPECT_EQ(engine->usesFusedDecoderForTest(), c.fused) << c.value;
        ASSERT_TRUE(engine->appendAudio(eouBlock(2560)));
        ASSERT_TRUE(engine->processBufferedAudio());
        const auto calls = testing::tinyEouCalls();
        EXPECT_EQ(calls.fused > 0, c.fused) << c.value;
        EXPECT_EQ(calls.joint > 0, !c.fused) << c.value;
    }
    const fs::path plain = folder_.path() / "plain";
    testing::writeTinyEouFolder(plain, false);
    StreamingEngineEnvironment environment;
    environment.environment = fixedEnvironment({{"TAMBER_EOU_FUSED", "1"}});
    StreamingEouAsrManager engine({}, StreamingChunkSize::ms160, 1280, false, environment);
    ASSERT_TRUE(engine.loadModels(plain));
    EXPECT_FALSE(engine.usesFusedDecoderForTest());
    EXPECT_TRUE(eouLogged(logs_, LogLevel::Warning,
                          "TAMBER_EOU_FUSED=1 set but decoder_joint_decision_fused.mlmodelc not "
                          "found in"));
}

TEST_F(StreamingEouAsrManagerTest, SilenceIsAppendedOnlyForAUsableDuration) {
    auto engine = loaded(StreamingChunkSize::ms160);
    engine->appendSilence(0.5);
    EXPECT_EQ(engine->bufferedSampleCountForTest(), 8000u);
    for (const double seconds : {-1.0, 0.0, std::nan(""), 1e30})
        engine->appendSilence(seconds);
    EXPECT_EQ(engine->bufferedSampleCountForTest(), 8000u);
}

TEST_F(StreamingEouAsrManagerTest, DumpsTheKeptFeatures) {
    auto engine = loaded(StreamingChunkSize::ms160);
    ASSERT_TRUE(engine->appendAudio(eouBlock(2560)));
    ASSERT_TRUE(engine->processBufferedAudio());
    const fs::path dump = folder_.path() / "features.json";
    ASSERT_TRUE(engine->dumpDebugFeatures(dump));
    std::ifstream in(dump);
    const auto json = nlohmann::json::parse(in);
    EXPECT_EQ(json["count"], 128 * 17);
    EXPECT_EQ(json["mel_features"].size(), 128u * 17u);
}

TEST_F(StreamingEouAsrManagerTest, SamplesThatAreNotNumbersAreRefused) {
    auto engine = loaded(StreamingChunkSize::ms160);
    const auto appended = engine->appendAudio(eouBlock(100, std::nanf("")));
    ASSERT_FALSE(appended);
    EXPECT_TRUE(ASRError::matches(appended.error(), ASRError::Kind::invalidAudioData));
    EXPECT_EQ(engine->bufferedSampleCountForTest(), 0u);
}

}  // namespace
}  // namespace korvane::speech
