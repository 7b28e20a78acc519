#include "speech/asr/sliding_window/sliding_window_asr_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/ml/model.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/ml/testing/test_model_backend.h"
#include "speech/asr/asr_error.h"
#include "speech/asr/testing/asr_manager_test_support.h"
#include "speech/asr/testing/tiny_parakeet_bundle.h"
#include "speech/asr/testing/tiny_parakeet_programs.h"
#include "speech/asr/vocabulary/ctc_models.h"
#include "speech/asr/vocabulary/testing/tiny_ctc_models.h"
#include "speech/testing/sim_speech_environment.h"

namespace korvane::speech::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Windows of 2.56 s: 1.28 s chunks with 0.64 s on either side, so that every window starts on an
// encoder frame of the tiny bundle (1,280 samples) and hears the frames the stream holds.
SlidingWindowAsrConfig shortWindows(double minContext = 0.0, double threshold = 0.85) {
    SlidingWindowAsrConfig config;
    config.chunkSeconds = 1.28;
    config.leftContextSeconds = 0.64;
    config.rightContextSeconds = 0.64;
    config.minContextForConfirmation = minContext;
    config.confirmationThreshold = threshold;
    return config;
}

// 47 frames (60,160 samples): two streaming windows, [0, 30720) and [10240, 51200), and one at
// the end, [29440, 60160).
const std::vector<std::int64_t> kCounting{30, 31, 32, 33, 34, 35, 12, 13, 20};
constexpr std::string_view kCountingText = "one two three four five six hello world good";

class SlidingWindowEngineTest : public RecogniserTest {
protected:
    void SetUp() override { bundle_ = std::make_unique<TinyParakeet>(makeBundle()); }
    void TearDown() override {
        if (!failingProgram_.empty())
            platform::ml::unregisterTestModelForTest(failingProgram_);
    }

    std::unique_ptr<SlidingWindowAsrManager> makeEngine(SlidingWindowAsrConfig config,
                                                        const AsrModels* models = nullptr) {
        auto engine = std::make_unique<SlidingWindowAsrManager>(
            std::move(config), SlidingWindowEngineEnvironment{environment(), nullptr});
        engine->loadModels(models ? *models : bundle_->models());
        return engine;
    }

    static void stream(SlidingWindowAsrManager& engine, const std::vector<float>& samples,
                       std::size_t block = 1280) {
        for (std::size_t at = 0; at < samples.size(); at += block) {
            const auto end = std::min(samples.size(), at + block);
            engine.streamAudio(*PcmBuffer::fromChannels(
                16000, {std::vector<float>(samples.begin() + static_cast<std::ptrdiff_t>(at),
                                           samples.begin() + static_cast<std::ptrdiff_t>(end))}));
        }
    }

    static std::vector<SlidingWindowTranscriptionUpdate> received(SlidingWindowUpdates& updates) {
        std::vector<SlidingWindowTranscriptionUpdate> all;
        while (auto update = updates.tryReceive())
            all.push_back(std::move(*update));
        return all;
    }

    // The tiny bundle with an encoder that fails the passes `fails` picks and runs the tiny
    // encoder for the others.
    AsrModels bundleWithFailingEncoder(std::function<bool(int pass)> fails) {
        failingProgram_ = "sliding-window-failing-encoder";
        const auto tinyEncoder = bundle_->models().encoder;
        auto passes = std::make_shared<std::atomic<int>>(0);
        platform::ml::registerTestModelForTest(
            failingProgram_, tinyEncoder->modelDescription(),
            [tinyEncoder, passes, fails](const platform::ml::FeatureProvider& input,
                                         platform::ml::ModelState::Buffers&)
                -> Result<platform::ml::DictionaryFeatureProvider::Features> {
                if (fails(passes->fetch_add(1)))
                    return fail(Error{"test.encoder-failed", "The encoder failed"});
                auto output = tinyEncoder->prediction(input);
                if (!output)
                    return fail(output.error());
                platform::ml::DictionaryFeatureProvider::Features features;
                for (const auto& name : (*output)->featureNames())
                    features.emplace(name, *(*output)->featureValue(name));
                return features;
            });
        const auto folder = temp_.path() / "FailingEncoder.mlmodelc";
        writeTinyCompiledModel(folder, failingProgram_);
        AsrModels models = bundle_->models();
        models.encoder = platform::ml::Model::load(folder).value();
        return models;
    }

    std::unique_ptr<TinyParakeet> bundle_;
    std::string failingProgram_;
    LogCapture log_{"SlidingWindowASR"};
};

TEST_F(SlidingWindowEngineTest, StreamedSpeechIsDecodedWindowByWindowIntoOneTranscript) {
    auto engine = makeEngine(shortWindows(100.0));
    auto updates = engine->transcriptionUpdates();
    ASSERT_TRUE(engine->start(AudioSource::system).ok());
    EXPECT_EQ(engine->audioSource(), AudioSource::system);
    stream(*engine, tinySpeech(kCounting));

    const auto text = engine->finish();
    ASSERT_TRUE(text.ok()) << text.error().message;
    EXPECT_EQ(*text, kCountingText);

    const auto all = received(*updates);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(engine->processedChunks(), 3);
    std::vector<std::int64_t> tokens;
    std::vector<std::string> texts;
    double previousStart = -1;
    for (const auto& update : all) {
        EXPECT_FALSE(update.isConfirmed);  // 100 s of context are never reached
        EXPECT_FALSE(update.ctcDetectedTerms);
        EXPECT_FALSE(update.ctcAppliedTerms);
        EXPECT_EQ(update.tokenTimings.size(), update.tokenIds.size());
        tokens.insert(tokens.end(), update.tokenIds.begin(), update.tokenIds.end());
        texts.push_back(update.text);
        // Timings are in stream time, so they keep rising across windows.
        for (const auto& timing : update.tokenTimings) {
            EXPECT_GT(timing.startTime, previousStart);
            previousStart = timing.startTime;
        }
    }
    EXPECT_THAT(tokens, ElementsAreArray(kCounting));
    EXPECT_EQ(engine->confirmedTranscript(), "");
    EXPECT_EQ(engine->volatileTranscript(), *text);
    // "good" is heard from stream frame 2 + 8 x 5 = 42, told one frame earlier (the recogniser's
    // emission delay).
    EXPECT_NEAR(all.back().tokenTimings.back().startTime, 41 * 0.08, 1e-6);

    // Nothing was cleared: the same text again; no word reached the log.
    EXPECT_EQ(engine->finish().value(), *text);
    for (const auto& line : log_.lines())
        EXPECT_EQ(line.message.find("three"), std::string::npos) << line.message;
}

TEST_F(SlidingWindowEngineTest, WindowsAreConfirmedByReceivedAudioAndConfidence) {
    const auto run = [&](double minContext, double threshold) {
        auto engine = makeEngine(shortWindows(minContext, threshold));
        auto updates = engine->transcriptionUpdates();
        EXPECT_TRUE(engine->start(AudioSource::microphone).ok());
        stream(*engine, tinySpeech(kCounting));
        EXPECT_TRUE(engine->finish().ok());
        auto all = received(*updates);
        EXPECT_EQ(all.size(), 3u);
        return std::make_pair(std::move(engine), std::move(all));
    };
    // The windows' confidences, as thresholds: one equal to the lowest confirms every window.
    const auto [probe, probed] = run(0.0, 0.0);
    double lowest = 1.0;
    double highest = 0.0;
    for (const auto& update : probed) {
        lowest = std::min(lowest, static_cast<double>(update.confidence));
        highest = std::max(highest, static_cast<double>(update.confidence));
    }
    ASSERT_GT(lowest, 0.5);

    struct Case {
        double minContext;
        double threshold;
        std::vector<bool> confirmed;
    };
    const Case cases[] = {
        {0.0, lowest, {true, true, true}},
        {0.0, std::nextafter(highest, 2.0), {false, false, false}},
        // The first window is due at 1.92 s of audio, the others after 2 s.
        {2.0, lowest, {false, true, true}},
        {100.0, 0.0, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.minContext << " " << c.threshold);
        const auto [engine, all] = run(c.minContext, c.threshold);
        ASSERT_EQ(all.size(), 3u);
        std::vector<bool> confirmed;
        for (const auto& update : all)
            confirmed.push_back(update.isConfirmed);
        EXPECT_EQ(confirmed, c.confirmed);
        // A confirmed window moves what was volatile before it into the confirmed text.
        if (confirmed.back()) {
            EXPECT_EQ(engine->volatileTranscript(), all[2].text);
            EXPECT_EQ(engine->confirmedTranscript(), joinTranscripts(all[0].text, all[1].text));
        } else {
            EXPECT_EQ(engine->confirmedTranscript(), "");
            EXPECT_EQ(engine->volatileTranscript(), kCountingText);
        }
    }
}

TEST_F(SlidingWindowEngineTest, FailedWindowsAreCountedAndTheStreamGoesOn) {
    {
        // Only the first pass fails: the rest is decoded with a fresh decoder state.
        const auto models = bundleWithFailingEncoder([](int pass) { return pass == 0; });
        auto engine = makeEngine(shortWindows(100.0), &models);
        auto updates = engine->transcriptionUpdates();
        ASSERT_TRUE(engine->start(AudioSource::microphone).ok());
        stream(*engine, tinySpeech(kCounting));
        const auto text = engine->finish();
        ASSERT_TRUE(text.ok()) << text.error().message;
        EXPECT_EQ(engine->failedWindowCount(), 1);
        EXPECT_EQ(received(*updates).size(), 2u);  // none for the failed window
        EXPECT_THAT(*text, ::testing::EndsWith("world good"));
        EXPECT_TRUE(log_.contains(LogLevel::Info,
                                  "Successfully reset decoder state during error recovery"));
        EXPECT_TRUE(log_.contains(
            LogLevel::Warning,
            "1 window(s) failed during streaming; transcript may be missing segments"));
    }
    {
        const auto models = bundleWithFailingEncoder([](int) { return true; });
        auto engine = makeEngine(shortWindows(), &models);
        auto updates = engine->transcriptionUpdates();
        ASSERT_TRUE(engine->start(AudioSource::microphone).ok());
        stream(*engine, tinySpeech(kCounting));
        const auto text = engine->finish();
        ASSERT_FALSE(text.ok());
        EXPECT_TRUE(SlidingWindowAsrError::matches(
            text.error(), SlidingWindowAsrError::Kind::modelProcessingFailed));
        EXPECT_THAT(text.error().message, ::testing::StartsWith("Model processing failed: "));
        EXPECT_THAT(received(*updates), IsEmpty());
        EXPECT_TRUE(log_.contains(LogLevel::Error,
                                  "All 3 window(s) failed to process; throwing last error "
                                  "instead of returning an empty transcript"));
    }
}

TEST_F(SlidingWindowEngineTest, OnlyTheLatestUpdateStreamReceivesAndAnEarlierOneEndingLeavesIt) {
    auto engine = makeEngine(shortWindows(100.0));
    auto first = engine->transcriptionUpdates();
    auto second = engine->transcriptionUpdates();
    // The first consumer stops after the second asked: the second keeps its updates.
    first->close();
    ASSERT_TRUE(engine->start(AudioSource::microphone).ok());
    stream(*engine, tinySpeech(kCounting));
    ASSERT_TRUE(engine->finish().ok());
    EXPECT_THAT(received(*first), IsEmpty());
    EXPECT_EQ(received(*second).size(), 3u);
    EXPECT_FALSE(second->isClosed());  // finish() leaves the stream open

    engine->cancel();
    EXPECT_TRUE(second->isClosed());
    EXPECT_TRUE(log_.contains(LogLevel::Info, "SlidingWindowAsrManager canceled"));
}

TEST_F(SlidingWindowEngineTest, StartRefusesBadGeometryAndMissingModelsAndFinishWithoutStart) {
    SlidingWindowAsrConfig tooLong = shortWindows();
    tooLong.chunkSeconds = 11.0 + 1.0 / 16000;  // one sample past 15 s
    tooLong.leftContextSeconds = 2.0;
    tooLong.rightContextSeconds = 2.0;
    const auto refused = makeEngine(tooLong)->start(AudioSource::microphone);
    ASSERT_FALSE(refused.ok());
    EXPECT_THAT(refused.error().message, ::testing::StartsWith("Invalid configuration: "));

    SlidingWindowAsrManager unloaded(shortWindows(),
                                     SlidingWindowEngineEnvironment{environment(), nullptr});
    const auto notLoaded = unloaded.start(AudioSource::microphone);
    ASSERT_FALSE(notLoaded.ok());
    EXPECT_TRUE(ASRError::matches(notLoaded.error(), ASRError::Kind::notInitialized));

    // Never started: an empty transcript, whatever was streamed.
    auto idle = makeEngine(shortWindows());
    stream(*idle, tinySpeech({30}));
    EXPECT_EQ(idle->finish().value(), "");
}

TEST_F(SlidingWindowEngineTest, BuffersOfNonFiniteSamplesAreDroppedWithAnErrorAndResetStartsOver) {
    auto engine = makeEngine(shortWindows(100.0));
    auto updates = engine->transcriptionUpdates();
    ASSERT_TRUE(engine->start(AudioSource::microphone).ok());
    std::vector<float> broken(1280, 0.3f);
    broken[17] = std::numeric_limits<float>::quiet_NaN();
    engine->streamAudio(*PcmBuffer::fromChannels(16000, {broken}));
    stream(*engine, tinySpeech({30, 31}));
    EXPECT_EQ(engine->finish().value(), "one two");
    EXPECT_TRUE(log_.contains(LogLevel::Info, "Recovering from audio buffer error"));
    bool logged = false;
    for (const auto& line : log_.lines())
        logged |= line.message.starts_with(
            "Audio buffer processing error: Audio buffer processing failed: ");
    EXPECT_TRUE(logged);

    engine->reset();
    EXPECT_EQ(engine->volatileTranscript(), "");
    EXPECT_EQ(engine->processedChunks(), 0);
    EXPECT_EQ(engine->bufferedSamplesForTest(), 0u);
    EXPECT_EQ(engine->finish().value(), "");
}

TEST_F(SlidingWindowEngineTest, WithAVocabularyEveryWindowIsRescoredAndTheTextsAreJoined) {
    // CTC stand-ins over this speech may hear the term (where speech fades into silence) but no
    // recognised word is spelled like it: every window is rescored, reports what was heard and
    // keeps its words.
    SimSpeechEnvironment speech;
    registerTinyCtcPrograms();
    const auto folder = *CtcModels::defaultCacheDirectory(CtcModelVariant::ctc110m);
    writeTinyCtcFolder(folder, tinyCtcTokenizerJson({{"kubernetes", 5}}));
    nlohmann::json vocab = nlohmann::json::object();
    for (int id = 0; id < 1024; ++id)
        vocab[std::to_string(id)] = "p" + std::to_string(id);
    platform::testing::writeBytes(folder / "vocab.json", vocab.dump());
    auto ctcModels = CtcModels::loadDirect(folder, CtcModelVariant::ctc110m);
    ASSERT_TRUE(ctcModels) << ctcModels.error().message;

    auto engine = makeEngine(shortWindows(100.0));
    CustomVocabularyContext vocabulary;
    vocabulary.terms = {CustomVocabularyTerm::make("Kubernetes")};
    vocabulary.minTermLength = 3;
    ASSERT_TRUE(engine->configureVocabularyBoosting(vocabulary, *ctcModels).ok());
    EXPECT_TRUE(log_.contains(LogLevel::Info,
                              "Vocabulary boosting configured with 1 terms (isLargeVocab: false)"));
    auto updates = engine->transcriptionUpdates();
    ASSERT_TRUE(engine->start(AudioSource::microphone).ok());
    stream(*engine, tinySpeech(kCounting));
    const auto text = engine->finish();
    ASSERT_TRUE(text.ok()) << text.error().message;
    EXPECT_EQ(*text, kCountingText);
    const auto all = received(*updates);
    ASSERT_EQ(all.size(), 3u);
    for (const auto& update : all) {
        ASSERT_TRUE(update.ctcDetectedTerms);
        for (const auto& term : *update.ctcDetectedTerms)
            EXPECT_EQ(term, "Kubernetes");
        EXPECT_FALSE(update.ctcAppliedTerms);
    }
    EXPECT_GE(tinyCtcMelCalls(), 3);
    unregisterTinyCtcPrograms();
}

TEST(SlidingWindowTranscriptTest, SupersededTokensAreTakenBackOutOfTheTranscripts) {
    struct Case {
        std::string volatileText;
        std::string confirmedText;
        std::vector<std::string> candidates;
        std::string volatileAfter;
        std::string confirmedAfter;
    };
    const Case cases[] = {
        {"hello world", "", {"world"}, "hello", ""},
        {"world", "good", {"world"}, "", "good"},
        // Not a whole word at the end: the next candidate is tried.
        {"hello sworld", "", {"world", "sworld"}, "hello", ""},
        {"", "good bye", {"bye"}, "", "good"},
        {"one", "two", {"three"}, "one", "two"},
    };
    for (const Case& c : cases) {
        std::string volatileText = c.volatileText;
        std::string confirmedText = c.confirmedText;
        retractTrailing(volatileText, confirmedText, c.candidates);
        EXPECT_EQ(volatileText, c.volatileAfter) << c.volatileText;
        EXPECT_EQ(confirmedText, c.confirmedAfter) << c.confirmedText;
    }
}

TEST(SlidingWindowTranscriptTest, TheLastRenderedWordFollowsAnAppliedReplacement) {
    using Replacement = VocabularyRescorer::RescoringResult;
    const Replacement toKorvane{"corvain,", 0, std::string("Korvane"), 0, true, ""};
    const Replacement empty{"corvain", 0, std::string(""), 0, true, ""};
    EXPECT_EQ(lastRenderedWord("meet corvain,", "meet Korvane", {toKorvane}), "Korvane");
    EXPECT_EQ(lastRenderedWord("meet Corvain", "meet Korvane", {toKorvane}), "Korvane");
    EXPECT_EQ(lastRenderedWord("meet corvain", "meet corvain now", {empty}), "now");
    EXPECT_EQ(lastRenderedWord("hello  world ", "hello world", {}), "world");
    EXPECT_EQ(lastRenderedWord("  ", "anything", {}), std::nullopt);
    EXPECT_EQ(joinTranscripts("", "b"), "b");
    EXPECT_EQ(joinTranscripts("a", ""), "a");
    EXPECT_EQ(joinTranscripts("a", "b"), "a b");
}

}  // namespace
}  // namespace korvane::speech::testing
