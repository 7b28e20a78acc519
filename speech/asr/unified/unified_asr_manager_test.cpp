#include "speech/asr/unified/unified_asr_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "core/files/atomic_file.h"
#include "core/testing/log_capture.h"
#include "platform/testing/espeak_speech.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/testing/loopback_hub.h"
#include "speech/asr/unified/testing/tiny_unified_models.h"
#include "speech/models/model_names_asr.h"
#include "speech/models/repo.h"
#include "speech/testing/sim_speech_environment.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;

// Encoder frames between the starts of two offline windows (207,360 samples).
constexpr std::int64_t kWindowStrideFrames = 162;

class UnifiedAsrManagerTest : public ::testing::Test {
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

    std::unique_ptr<UnifiedAsrManager> loaded(
        UnifiedEncoderPrecision precision = UnifiedEncoderPrecision::int8) {
        const fs::path folder = folder_.path() / "parakeet-unified-en-0.6b";
        testing::writeTinyUnifiedFolder(
            folder, {std::string(ModelNames::ParakeetUnified::offlineEncoderFile(precision))});
        auto manager =
            std::make_unique<UnifiedAsrManager>(UnifiedConfig::parakeet(13, 13), precision);
        auto done = manager->loadModels(folder);
        EXPECT_TRUE(done) << (done ? "" : done.error().message);
        testing::clearTinyUnifiedCalls();
        return manager;
    }

    // Tokens by global encoder frame (window × 162 + frame).
    static void scriptGlobalFrames(std::map<std::int64_t, std::vector<std::int32_t>> tokens) {
        testing::setTinyUnifiedScript([tokens](const testing::TinyUnifiedFrame& frame) {
            const auto found = tokens.find(frame.window * kWindowStrideFrames + frame.frame);
            return found == tokens.end() ? std::vector<std::int32_t>{} : found->second;
        });
    }

    static std::vector<float> quietNoise(std::size_t count) {
        std::vector<float> samples(count);
        for (std::size_t i = 0; i < count; ++i)
            samples[i] = 0.01f * std::sin(0.37f * static_cast<float>(i));
        return samples;
    }

    platform::testing::TempFolder folder_;
};

TEST_F(UnifiedAsrManagerTest, TwentySecondsAreTwoWindowsWhoseOverlapIsKeptOnce) {
    // Frame 170 lies in both windows (the second starts at frame 162): decoded twice, kept once.
    scriptGlobalFrames({{10, {100}}, {170, {200}}, {230, {300}}});
    auto manager = loaded();
    auto text = manager->transcribe(quietNoise(320000));
    ASSERT_TRUE(text) << text.error().message;
    EXPECT_EQ(*text, "w100 w200 w300");
    const auto calls = testing::tinyUnifiedCalls();
    EXPECT_EQ(calls.encoder, 2);
    // Valid mel frames: 239,360 and 112,640 samples of audio.
    EXPECT_EQ(calls.melLengths, (std::vector<std::int64_t>{1496, 704}));

    testing::clearTinyUnifiedCalls();
    auto single = manager->transcribeWithTimings(quietNoise(239360));
    ASSERT_TRUE(single);
    EXPECT_EQ(testing::tinyUnifiedCalls().encoder, 1);
    EXPECT_EQ(single->text, "w100 w200");
    ASSERT_EQ(single->tokenTimings.size(), 2u);
    EXPECT_EQ(single->tokenTimings[0].token, " w100");
    EXPECT_DOUBLE_EQ(single->tokenTimings[1].startTime, 170 * 0.08);
}

TEST_F(UnifiedAsrManagerTest, TimingsSpanAFrameAndAreCutAtTheNextTokenAndTheAudiosEnd) {
    const std::unordered_map<std::int64_t, std::string> pieces{
        {1, "\u2581a"}, {2, "b"}, {3, "\u2581c"}};
    struct Case {
        const char* name;
        std::vector<TokenRecord> tokens;
        std::optional<double> duration;
        std::vector<std::pair<double, double>> spans;
    };
    const Case cases[] = {
        {"two tokens on one frame: the first has no length",
         {{1, 5, 0.9f, 0}, {2, 5, 0.8f, 0}},
         std::nullopt,
         {{0.4, 0.4}, {0.4, 0.48}}},
        {"the last token ends at the audio's end", {{3, 12, 0.7f, 0}}, 1.0, {{0.96, 1.0}}},
        {"an audio end before the last start keeps its start",
         {{3, 12, 0.7f, 0}},
         0.5,
         {{0.96, 0.96}}},
        {"tokens without a piece are left out",
         {{7, 1, 0.5f, 0}, {1, 2, 0.5f, 0}},
         std::nullopt,
         {{0.16, 0.24}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto timings =
            UnifiedAsrManager::buildTokenTimings(c.tokens, pieces, c.duration, 0.08);
        ASSERT_EQ(timings.size(), c.spans.size());
        for (std::size_t i = 0; i < timings.size(); ++i) {
            EXPECT_NEAR(timings[i].startTime, c.spans[i].first, 1e-9);
            EXPECT_NEAR(timings[i].endTime, c.spans[i].second, 1e-9);
        }
    }
}

TEST_F(UnifiedAsrManagerTest, TheStreamingFaceTranscribesAtFinishAndAFailedFinishKeepsTheAudio) {
    scriptGlobalFrames({{3, {7}}, {4, {505}}});
    auto manager = loaded();
    EXPECT_EQ(manager->displayName(), "Parakeet Unified 0.6B (offline 15s batch)");
    std::vector<std::string> finals;
    manager->setPartialTranscriptCallback([&](const std::string& text) { finals.push_back(text); });
    auto buffer = PcmBuffer::fromChannels(16000, {quietNoise(16000)});
    ASSERT_TRUE(buffer);
    ASSERT_TRUE(manager->appendAudio(*buffer));
    ASSERT_TRUE(manager->processBufferedAudio());
    EXPECT_EQ(testing::tinyUnifiedCalls().encoder, 0);
    EXPECT_EQ(manager->getPartialTranscript(), "");

    testing::failTinyUnifiedJointCall(1);
    ASSERT_FALSE(manager->finish());
    EXPECT_EQ(manager->bufferedSampleCountForTest(), 16000u);
    EXPECT_EQ(manager->getPartialTranscript(), "");
    EXPECT_TRUE(finals.empty());

    // The stand-in counts windows from its last clear.
    testing::clearTinyUnifiedCalls();
    auto text = manager->finish();
    ASSERT_TRUE(text) << text.error().message;
    EXPECT_EQ(*text, "w7w505");
    EXPECT_EQ(manager->getPartialTranscript(), "w7w505");
    EXPECT_EQ(finals, (std::vector<std::string>{"w7w505"}));
    EXPECT_EQ(manager->bufferedSampleCountForTest(), 0u);

    // Nothing buffered: no window, an empty text.
    testing::clearTinyUnifiedCalls();
    auto empty = manager->finish();
    ASSERT_TRUE(empty);
    EXPECT_EQ(*empty, "");
    EXPECT_EQ(testing::tinyUnifiedCalls().encoder, 0);
    auto none = manager->transcribeWithTimings({});
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->tokenTimings.empty());

    ASSERT_TRUE(manager->reset());
    EXPECT_EQ(manager->getPartialTranscript(), "");
}

TEST_F(UnifiedAsrManagerTest, WithoutModelsEveryTranscriptionIsRefused) {
    korvane::testing::LogCapture logs("UnifiedOffline");
    UnifiedAsrManager bare;
    for (const auto& refused : {bare.transcribe(quietNoise(100)), bare.finish()}) {
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.error(), ASRError::notInitialized().toError());
    }
    auto manager = loaded();
    // Samples that are not numbers are refused before any window runs.
    std::vector<float> broken = quietNoise(1000);
    broken[10] = std::numeric_limits<float>::quiet_NaN();
    auto refused = manager->transcribe(broken);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), ASRError::invalidAudioData().toError());
    EXPECT_EQ(testing::tinyUnifiedCalls().encoder, 0);
    manager->cleanup();
    auto after = manager->transcribe(quietNoise(100));
    ASSERT_FALSE(after);
    EXPECT_EQ(after.error(), ASRError::notInitialized().toError());
    const auto messages = logs.messages();
    EXPECT_NE(std::find(messages.begin(), messages.end(), "UnifiedAsrManager resources cleaned up"),
              messages.end());
}

TEST_F(UnifiedAsrManagerTest, AnInt8EncoderThatFailsToLoadIsExplainedFirst) {
    struct Case {
        UnifiedEncoderPrecision precision;
        std::size_t explained;
    };
    for (const Case& c :
         {Case{UnifiedEncoderPrecision::int8, 1}, Case{UnifiedEncoderPrecision::fp16, 0}}) {
        SCOPED_TRACE(rawValue(c.precision));
        korvane::testing::LogCapture logs("UnifiedOffline");
        const fs::path folder = folder_.path() / std::string(rawValue(c.precision));
        testing::writeTinyUnifiedFolder(folder, {});
        fs::create_directories(folder /
                               ModelNames::ParakeetUnified::offlineEncoderFile(c.precision));
        UnifiedAsrManager manager(UnifiedConfig::parakeet(13, 13), c.precision);
        EXPECT_FALSE(manager.loadModels(folder));
        const auto messages = logs.messages();
        EXPECT_EQ(static_cast<std::size_t>(std::count_if(
                      messages.begin(), messages.end(),
                      [](const std::string& m) {
                          return m.starts_with("int8 unified encoder failed to load.");
                      })),
                  c.explained);
    }
}

TEST_F(UnifiedAsrManagerTest, TheModelSetIsFetchedIntoItsFolderAndLoaded) {
    testing::SimSpeechEnvironment environment;
    testing::LoopbackHub hub;
    const fs::path published = folder_.path() / "published";
    testing::writeTinyUnifiedFolder(published,
                                    {std::string(ModelNames::ParakeetUnified::offlineEncoderFile(
                                        UnifiedEncoderPrecision::int8))});
    for (const auto& entry : fs::recursive_directory_iterator(published)) {
        if (entry.is_regular_file())
            hub.put(repositoryId(Repo::parakeetUnified),
                    entry.path().lexically_relative(published).generic_string(),
                    readFile(entry.path()).value());
    }
    StreamingEngineEnvironment engineEnvironment;
    engineEnvironment.hub = &hub.context();
    UnifiedAsrManager manager(UnifiedConfig::parakeet(13, 13), UnifiedEncoderPrecision::int8,
                              std::nullopt, engineEnvironment);
    const fs::path base = folder_.path() / "models";
    auto done = manager.loadModels(base, std::nullopt);
    ASSERT_TRUE(done) << done.error().message;
    EXPECT_TRUE(fs::exists(base / "parakeet-unified-en-0.6b" / "vocab.json"));
    scriptGlobalFrames({{1, {9}}});
    auto text = manager.transcribe(quietNoise(4000));
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "w9");
}

// Spoken words through the real front end: the tokens come where the speech is loud.
TEST_F(UnifiedAsrManagerTest, SpeechGivesTokensOnlyWhereItIsHeard) {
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
    auto manager = loaded();
    auto result = manager->transcribeWithTimings(speech);
    ASSERT_TRUE(result) << result.error().message;
    ASSERT_FALSE(result->tokenTimings.empty());
    for (const TokenTiming& timing : result->tokenTimings) {
        EXPECT_GE(timing.startTime, voiceStart - 0.1);
        EXPECT_LE(timing.endTime, voiceEnd + 0.1);
    }
}

}  // namespace
}  // namespace korvane::speech
