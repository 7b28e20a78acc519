#include "assistant/speech/assistant_transcriber.h"

#include <gtest/gtest.h>

#include "assistant/speech/speech_assets.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/log_capture.h"
#include "dictation/transcription/transcription_error.h"
#include "platform/sim/audio/speech_analyzer_sim.h"

namespace korvane {
namespace {

using platform::SpeechAnalyzerSim;
using platform::SpeechResult;

// What the transcriber gave, in order: "final:<text>" and "volatile:<text>".
struct TranscribedTexts {
    std::vector<std::string> given;
    AssistantTranscriber::TextCallback finals() {
        return [this](const std::string& text) { given.push_back("final:" + text); };
    }
    AssistantTranscriber::TextCallback volatiles() {
        return [this](const std::string& text) { given.push_back("volatile:" + text); };
    }
};

class AssistantTranscriberTest : public ::testing::Test {
protected:
    explicit AssistantTranscriberTest(SpeechAnalyzerSim::Options options = {})
        : analyzer_(std::move(options)) {
        // Each buffer gives the results the test queued for it, and its size is recorded.
        analyzer_.setRecognizer([this](std::span<const float> samples, bool) {
            bufferSizes_.push_back(samples.size());
            if (scripted_.empty())
                return std::vector<SpeechResult>{};
            auto results = std::move(scripted_.front());
            scripted_.erase(scripted_.begin());
            return results;
        });
    }

    Result<void> start(AssistantTranscriber& transcriber) {
        std::optional<Result<void>> outcome;
        transcriber.start(texts_.finals(), texts_.volatiles(),
                          [&](Result<void> result) { outcome.emplace(std::move(result)); });
        executor_.runAll();
        EXPECT_TRUE(outcome);
        return outcome ? *outcome : Result<void>();
    }
    void stop(AssistantTranscriber& transcriber) {
        bool stopped = false;
        transcriber.stop([&] { stopped = true; });
        executor_.runAll();
        EXPECT_TRUE(stopped);
    }
    // Feeds one block on the executor, as the owner's feed tasks do.
    void feed(AssistantTranscriber& transcriber, std::size_t samples) {
        executor_.post(
            [&transcriber, block = std::vector<float>(samples, 0.1f)] { transcriber.feed(block); });
        executor_.runAll();
    }

    SpeechAnalyzerSim analyzer_;
    ManualScheduler scheduler_;
    ManualExecutor worker_;
    ManualExecutor executor_;
    SpeechAssets assets_{{analyzer_, scheduler_, worker_, [] { return std::string("en-GB"); }}};
    TranscribedTexts texts_;
    std::vector<std::vector<SpeechResult>> scripted_;
    std::vector<std::size_t> bufferSizes_;
    AssistantTranscriber transcriber_{
        "en", Logger("app.korvane", "AssistantASR"), {assets_, executor_}};
};

TEST_F(AssistantTranscriberTest, FinalTextIsFollowedByAnEmptyVolatileAndBlankResultsGiveNothing) {
    testing::LogCapture log("AssistantASR");
    setMinimumLogLevel(LogLevel::Debug);
    struct RestoreLevel {
        ~RestoreLevel() { setMinimumLogLevel(LogLevel::Info); }
    } restoreLevel;
    ASSERT_TRUE(start(transcriber_));
    EXPECT_EQ(analyzer_.reservedLocales(), std::vector<std::string>{"en-US"});
    scripted_ = {{{" hello ", false}},
                 {{"  \n", false}, {" \t", true}},
                 {{" hello there\n", true}},
                 {{" and", false}}};
    for (int block = 0; block < 4; ++block)
        feed(transcriber_, 1600);
    EXPECT_EQ(texts_.given, (std::vector<std::string>{"volatile:hello", "final:hello there",
                                                      "volatile:", "volatile:and"}));
    EXPECT_EQ(bufferSizes_, (std::vector<std::size_t>(4, 1600)));
    const auto lines = log.messages();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Assistant session started: locale en-US"),
              lines.end());
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("hello"), std::string::npos) << "transcript text in a log line";
}

TEST_F(AssistantTranscriberTest, NothingReachesTheAnalyserWhileStoppedOrFromAnEmptyBlock) {
    stop(transcriber_);  // stopping a stopped transcriber changes nothing
    feed(transcriber_, 1600);
    ASSERT_TRUE(start(transcriber_));
    feed(transcriber_, 0);
    EXPECT_EQ(analyzer_.appendedBufferCount(), 0);
    feed(transcriber_, 1600);
    EXPECT_EQ(analyzer_.appendedBufferCount(), 1);
    stop(transcriber_);
    EXPECT_FALSE(transcriber_.isRunning());
    scripted_ = {{{"late", true}}};
    feed(transcriber_, 1600);
    EXPECT_EQ(analyzer_.appendedBufferCount(), 1);
    EXPECT_TRUE(texts_.given.empty());
    stop(transcriber_);
}

TEST_F(AssistantTranscriberTest, StartingAgainEndsTheFirstSessionBeforeTheSecond) {
    ASSERT_TRUE(start(transcriber_));
    ASSERT_TRUE(start(transcriber_));
    EXPECT_EQ(analyzer_.startCount(), 2);
    // One session runs: a block reaches one analysis, and its results are given once.
    scripted_ = {{{"once", true}}};
    feed(transcriber_, 1600);
    EXPECT_EQ(analyzer_.appendedBufferCount(), 1);
    EXPECT_EQ(texts_.given, (std::vector<std::string>{"final:once", "volatile:"}));
}

TEST_F(AssistantTranscriberTest, AnAnalyserThatCannotStartFailsAndLeavesTheTranscriberStopped) {
    analyzer_.failNextStart(Error{"speech.busy", "The recogniser is busy."});
    auto started = start(transcriber_);
    ASSERT_FALSE(started);
    EXPECT_EQ(started.error().code, "speech.busy");
    EXPECT_FALSE(transcriber_.isRunning());
    feed(transcriber_, 1600);
    EXPECT_EQ(analyzer_.appendedBufferCount(), 0);
    stop(transcriber_);
    ASSERT_TRUE(start(transcriber_)) << "a later start works";
}

class AssistantTranscriberAssetsTest : public AssistantTranscriberTest {
protected:
    AssistantTranscriberAssetsTest()
        : AssistantTranscriberTest(
              SpeechAnalyzerSim::Options{{"en-US"}, {"de-DE"}, {48000.0, 1}, 2}) {}
};

TEST_F(AssistantTranscriberAssetsTest, MissingAssetsFailAsAModelNotDownloaded) {
    AssistantTranscriber german("de", Logger("app.korvane", "AssistantASR"), {assets_, executor_});
    auto started = start(german);
    ASSERT_FALSE(started);
    EXPECT_TRUE(isModelNotDownloaded(started.error()));
    EXPECT_EQ(started.error().message, description(TranscriptionError::modelNotDownloaded));
    EXPECT_EQ(analyzer_.startCount(), 0);
    feed(german, 1600);
    EXPECT_EQ(analyzer_.appendedBufferCount(), 0);
}

TEST_F(AssistantTranscriberAssetsTest, BlocksAreConvertedToTheAnalysersFormat) {
    ASSERT_TRUE(start(transcriber_));
    feed(transcriber_, 1600);
    EXPECT_EQ(bufferSizes_, std::vector<std::size_t>{4800});
}

}  // namespace
}  // namespace korvane
