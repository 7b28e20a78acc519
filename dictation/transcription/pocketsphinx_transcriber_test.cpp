#include "dictation/transcription/pocketsphinx_transcriber.h"

#include <gtest/gtest.h>

#include <mutex>

#include "core/testing/log_capture.h"
#include "dictation/transcription/speech_locale.h"
#include "dictation/transcription/transcription_error.h"
#include "platform/sim/audio/speech_analyzer_sim.h"

namespace korvane {
namespace {

using platform::SpeechResult;

// Gives the i-th scripted result list for the i-th buffer appended to any analysis.
platform::SpeechAnalyzerSim::Recognizer scripted(std::vector<std::vector<SpeechResult>> script) {
    auto next = std::make_shared<std::size_t>(0);
    return [script = std::move(script), next](std::span<const float>, bool final) {
        if (final || *next >= script.size())
            return std::vector<SpeechResult>{};
        return script[(*next)++];
    };
}

class PocketSphinxTranscriberTest : public ::testing::Test {
protected:
    explicit PocketSphinxTranscriberTest(platform::SpeechAnalyzerSim::Options options = {})
        : analyzer_(std::move(options)),
          transcriber_({analyzer_, [this] { return currentLocale_; }}) {}
    void SetUp() override { setMinimumLogLevel(LogLevel::Debug); }
    void TearDown() override { setMinimumLogLevel(LogLevel::Info); }

    LiveTextCallback recordTexts() {
        return [this](const std::string& text) {
            std::lock_guard lock(mutex_);
            texts_.push_back(text);
        };
    }
    std::vector<std::string> texts() {
        std::lock_guard lock(mutex_);
        return texts_;
    }
    void feedBlocks(int count, std::size_t size = 1600) {
        for (int i = 0; i < count; ++i)
            transcriber_.feed(std::vector<float>(size, 0.01f));
    }

    std::string currentLocale_ = "en-US";
    platform::SpeechAnalyzerSim analyzer_;
    PocketSphinxTranscriber transcriber_;
    std::mutex mutex_;
    std::vector<std::string> texts_;
};

TEST_F(PocketSphinxTranscriberTest, VolatileResultsShowAfterTheFinalTextAndOnlyFinalsStay) {
    analyzer_.setRecognizer(scripted(
        {{{"A", false}}, {{"AB", false}}, {{"AB", true}}, {{"C", false}}, {{"CD", true}}}));
    testing::LogCapture log("PocketSphinx");
    ASSERT_TRUE(transcriber_.startLiveSession(recordTexts()));
    EXPECT_EQ(log.messages(), std::vector<std::string>{"Live session started: locale en-US, "
                                                       "format 16000 Hz, 1 ch, float32"});
    feedBlocks(5);
    auto text = transcriber_.finishLiveSession();
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "ABCD");
    EXPECT_EQ(texts(), (std::vector<std::string>{"A", "AB", "AB", "ABC", "ABCD"}));
}

TEST_F(PocketSphinxTranscriberTest, OnlyVolatileResultsFinishEmptyAndEndsAreTrimmed) {
    analyzer_.setRecognizer(scripted({{{" hello", false}}, {{" there", false}}}));
    ASSERT_TRUE(transcriber_.startLiveSession(recordTexts()));
    feedBlocks(2);
    EXPECT_EQ(transcriber_.finishLiveSession().valueOr("failed"), "");

    analyzer_.setRecognizer(scripted({{{" hello ", true}}, {{" there\n", true}}}));
    ASSERT_TRUE(transcriber_.startLiveSession(recordTexts()));
    feedBlocks(2);
    EXPECT_EQ(transcriber_.finishLiveSession().valueOr("failed"), "hello  there");
}

TEST_F(PocketSphinxTranscriberTest, BlocksOutsideASessionChangeNothing) {
    feedBlocks(2);
    EXPECT_EQ(analyzer_.appendedBufferCount(), 0);
    ASSERT_TRUE(transcriber_.startLiveSession(recordTexts()));
    feedBlocks(3);
    ASSERT_TRUE(transcriber_.finishLiveSession());
    feedBlocks(2);
    EXPECT_EQ(transcriber_.fedChunks(), 3);
    ASSERT_TRUE(transcriber_.startLiveSession(recordTexts()));
    transcriber_.cancelLiveSession();
    feedBlocks(2);
    EXPECT_EQ(transcriber_.fedChunks(), 0);
    EXPECT_EQ(analyzer_.appendedBufferCount(), 3);

    // Finishing without a session logs the last counters and gives empty text.
    testing::LogCapture log("PocketSphinx");
    EXPECT_EQ(transcriber_.finishLiveSession().valueOr("failed"), "");
    EXPECT_EQ(log.messages(), (std::vector<std::string>{
                                  "Finishing live session: fed 0 chunks, 0 conversion failures",
                                  "Live session finished with 0 chars"}));
}

TEST_F(PocketSphinxTranscriberTest, StartingAgainCancelsTheRunningSession) {
    analyzer_.setRecognizer([](std::span<const float>, bool final) {
        return final ? std::vector<SpeechResult>{} : std::vector<SpeechResult>{{"x", true}};
    });
    ASSERT_TRUE(transcriber_.startLiveSession(recordTexts()));
    feedBlocks(1);
    ASSERT_TRUE(transcriber_.startLiveSession([](const std::string&) {}));
    feedBlocks(2);
    // The first session's callback heard only its own block.
    EXPECT_EQ(texts(), std::vector<std::string>{"x"});
    EXPECT_EQ(transcriber_.finishLiveSession().valueOr("failed"), "xx");
    EXPECT_EQ(analyzer_.startCount(), 2);
}

TEST_F(PocketSphinxTranscriberTest, OneShotJoinsEveryResultAndNeedsAnInstalledModel) {
    // No samples: nothing asked of the platform.
    EXPECT_EQ(transcriber_.transcribe({}, "de").valueOr("failed"), "");
    EXPECT_EQ(analyzer_.startCount(), 0);
    EXPECT_TRUE(analyzer_.reservedLocales().empty());

    analyzer_.setRecognizer([](std::span<const float> samples, bool final) {
        if (final)
            return std::vector<SpeechResult>{{" tail ", true}};
        return std::vector<SpeechResult>{{"  heard " + std::to_string(samples.size()), true}};
    });
    const std::vector<float> recording(48000, 0.02f);
    EXPECT_EQ(transcriber_.transcribe(recording, "de").valueOr("failed"), "heard 48000 tail");
    EXPECT_EQ(analyzer_.reservedLocales(), std::vector<std::string>{"en-US"});

    platform::SpeechAnalyzerSim bare({.installedLocales = {}});
    PocketSphinxTranscriber without({bare, [] { return std::string("en-US"); }});
    auto failed = without.transcribe(recording, "auto");
    ASSERT_FALSE(failed);
    EXPECT_TRUE(isModelNotDownloaded(failed.error()));
    auto started = without.startLiveSession([](const std::string&) {});
    ASSERT_FALSE(started);
    EXPECT_TRUE(isModelNotDownloaded(started.error()));
    without.feed(recording);
    EXPECT_EQ(without.fedChunks(), 0);
}

TEST_F(PocketSphinxTranscriberTest, PlatformFailuresPassThroughAndLeaveNoSessionBehind) {
    analyzer_.failNextStart(Error{"analyzer", "start refused"});
    auto started = transcriber_.startLiveSession(recordTexts());
    ASSERT_FALSE(started);
    EXPECT_EQ(started.error().message, "start refused");
    // The results of the failed start never come; finishing does not wait for them.
    EXPECT_EQ(transcriber_.finishLiveSession().valueOr("failed"), "");

    analyzer_.failNextFinalize(Error{"analyzer", "finalize failed"});
    ASSERT_TRUE(transcriber_.startLiveSession(recordTexts()));
    auto finalized = transcriber_.finishLiveSession();
    ASSERT_FALSE(finalized);
    EXPECT_EQ(finalized.error().message, "finalize failed");
    feedBlocks(1);
    EXPECT_EQ(analyzer_.appendedBufferCount(), 0);

    analyzer_.failNextResults(Error{"analyzer", "results failed"});
    ASSERT_TRUE(transcriber_.startLiveSession(recordTexts()));
    testing::LogCapture log("PocketSphinx");
    auto collected = transcriber_.finishLiveSession();
    ASSERT_FALSE(collected);
    EXPECT_EQ(collected.error().message, "results failed");
    const auto messages = log.messages();
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        "Live results stream failed after 0 results: results failed"),
              messages.end());
}

TEST_F(PocketSphinxTranscriberTest, BlocksAreConvertedToTheAnalyserFormatOrCountedAsFailed) {
    platform::SpeechAnalyzerSim halfRate({.format = {8000.0, 1}});
    std::vector<std::size_t> sizes;
    halfRate.setRecognizer([&](std::span<const float> samples, bool final) {
        if (!final)
            sizes.push_back(samples.size());
        return std::vector<SpeechResult>{};
    });
    PocketSphinxTranscriber converting({halfRate, [] { return std::string("en-US"); }});
    ASSERT_TRUE(converting.startLiveSession([](const std::string&) {}));
    converting.feed(std::vector<float>(16000, 0.1f));
    ASSERT_TRUE(converting.finishLiveSession());
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_NEAR(static_cast<double>(sizes[0]), 8000.0, 16.0);

    platform::SpeechAnalyzerSim stereo({.format = {16000.0, 2}});
    PocketSphinxTranscriber refusing({stereo, [] { return std::string("en-US"); }});
    ASSERT_TRUE(refusing.startLiveSession([](const std::string&) {}));
    refusing.feed(std::vector<float>(1600, 0.1f));
    setMinimumLogLevel(LogLevel::Debug);
    testing::LogCapture log("PocketSphinx");
    ASSERT_TRUE(refusing.finishLiveSession());
    setMinimumLogLevel(LogLevel::Info);
    ASSERT_FALSE(log.messages().empty());
    EXPECT_EQ(log.messages().front(),
              "Finishing live session: fed 0 chunks, 1 conversion failures");
    EXPECT_EQ(stereo.appendedBufferCount(), 0);
}

TEST(SpeechLocaleTest, DefaultLocaleFallsBackToEnglishAndReservationMakesRoom) {
    platform::SpeechAnalyzerSim analyzer(
        {.installedLocales = {"en-US", "de-DE", "fr-FR"}, .maximumReservedLocales = 2});
    EXPECT_EQ(defaultSpeechLocale(analyzer, "de-AT"), "de-DE");
    EXPECT_EQ(defaultSpeechLocale(analyzer, "ja-JP"), "en-US");
    EXPECT_EQ(defaultSpeechLocale(analyzer, ""), "en-US");
    platform::SpeechAnalyzerSim none({.installedLocales = {}});
    EXPECT_EQ(defaultSpeechLocale(none, "de-DE"), "en-US");

    // Full: the first reserved locale that is not the default one makes room.
    ASSERT_TRUE(analyzer.reserve("de-DE"));
    ASSERT_TRUE(analyzer.reserve("fr-FR"));
    reserveSpeechLocale(analyzer, "en-US", "fr-CA");
    EXPECT_EQ(analyzer.reservedLocales(), (std::vector<std::string>{"fr-FR", "en-US"}));
    reserveSpeechLocale(analyzer, "en_us", "fr-CA");
    EXPECT_EQ(analyzer.reservedLocales(), (std::vector<std::string>{"fr-FR", "en-US"}));
}

TEST(SpeechLocaleTest, CurrentLocaleComesFromTheLocaleVariables) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        std::string expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, "en_GB.UTF-8", "en-GB"},
        {"", "de_AT@euro", "en_GB.UTF-8", "de-AT"},
        {"fr_CA.UTF-8", "de_AT", "en_GB", "fr-CA"},
        {nullptr, nullptr, "C.UTF-8", ""},
        {nullptr, nullptr, nullptr, ""},
    };
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    for (const Case& c : cases) {
        for (const auto& [name, value] :
             {std::pair{"LC_ALL", c.lcAll}, std::pair{"LC_MESSAGES", c.lcMessages},
              std::pair{"LANG", c.lang}}) {
            if (value)
                ::setenv(name, value, 1);
            else
                ::unsetenv(name);
        }
        EXPECT_EQ(currentLocaleIdentifier(), c.expected) << (c.lang ? c.lang : "(none)");
    }
    for (const auto& [name, value] : saved) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
}

}  // namespace
}  // namespace korvane
