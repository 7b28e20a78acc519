#include "dictation/transcription/transcription_service.h"

#include <gtest/gtest.h>

#include <map>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/log_capture.h"
#include "dictation/transcription/transcription_error.h"

namespace korvane {
namespace {

// A transcriber that records what it was asked and answers as the test sets.
class FakeTranscriber final : public Transcribing, public StreamingTranscribing {
public:
    FakeTranscriber(ModelEngine engine, bool streams) : engine(engine), streams(streams) {}

    Result<std::string> transcribe(std::span<const float> samples,
                                   std::string_view language) override {
        calls.push_back("transcribe " + std::to_string(samples.size()) + " " +
                        std::string(language));
        return transcribeResult;
    }
    Result<void> prewarm() override {
        calls.push_back("prewarm");
        return prewarmResult;
    }
    StreamingTranscribing* streaming() override { return streams ? this : nullptr; }

    Result<void> startLiveSession(LiveTextCallback onText) override {
        calls.push_back("start");
        if (startResult)
            callback = std::move(onText);
        return startResult;
    }
    void feed(std::span<const float> block) override {
        calls.push_back("feed " + std::to_string(block.size()));
    }
    Result<std::string> finishLiveSession() override {
        calls.push_back("finish");
        return finishResult;
    }
    void cancelLiveSession() override { calls.push_back("cancel"); }

    const ModelEngine engine;
    const bool streams;
    std::vector<std::string> calls;
    LiveTextCallback callback;
    Result<std::string> transcribeResult = std::string("one shot");
    Result<void> prewarmResult;
    Result<void> startResult;
    Result<std::string> finishResult = std::string("live text");
};

class TranscriptionServiceTest : public ::testing::Test {
protected:
    TranscriptionServiceTest()
        : service_({queue_, queue_,
                    [this](ModelEngine engine) {
                        const bool streams = engine == ModelEngine::nemotronMultilingual ||
                                             engine == ModelEngine::pocketSphinx;
                        auto made = std::make_shared<FakeTranscriber>(engine, streams);
                        if (configure_)
                            configure_(*made);
                        made_.push_back(made);
                        return made;
                    },
                    [this](ModelEngine) -> Executor& { return queue_; }}) {}

    void run() { queue_.runAll(); }
    FakeTranscriber& last() { return *made_.back(); }

    bool start(ModelEngine engine) {
        std::optional<bool> started;
        service_.startLiveSession(
            engine, [](const std::string&) {}, [&](bool value) { started = value; });
        run();
        EXPECT_TRUE(started.has_value());
        return started.value_or(false);
    }
    Result<std::optional<std::string>> finish() {
        std::optional<Result<std::optional<std::string>>> finished;
        service_.finishLiveSession([&](Result<std::optional<std::string>> result) {
            finished.emplace(std::move(result));
        });
        run();
        return finished.value();
    }

    ManualExecutor queue_;
    std::function<void(FakeTranscriber&)> configure_;
    std::vector<std::shared_ptr<FakeTranscriber>> made_;
    TranscriptionService service_;
};

TEST_F(TranscriptionServiceTest, EnginesWithoutALiveSideStartNothingAndLogNothing) {
    for (const ModelEngine engine : {ModelEngine::parakeetUltra, ModelEngine::senseVoiceInt8}) {
        testing::LogCapture log("ASR");
        EXPECT_FALSE(start(engine));
        EXPECT_EQ(log.messages(),
                  std::vector<std::string>{"Active transcriber: " + std::string(rawValue(engine))});
        EXPECT_TRUE(last().calls.empty());
        auto finished = finish();
        ASSERT_TRUE(finished);
        EXPECT_FALSE(finished->has_value());
    }
}

TEST_F(TranscriptionServiceTest, LiveSessionFeedsBlocksInOrderAndFinishesOnce) {
    ASSERT_TRUE(start(ModelEngine::nemotronMultilingual));
    int fed = 0;
    for (std::size_t size : {3u, 5u, 7u})
        service_.feedLive(std::vector<float>(size, 0.1f), [&] { ++fed; });
    run();
    EXPECT_EQ(fed, 3);
    auto finished = finish();
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->value_or("none"), "live text");
    EXPECT_EQ(last().calls,
              (std::vector<std::string>{"start", "feed 3", "feed 5", "feed 7", "finish"}));

    // The session ended: a second finish has nothing, and a block goes nowhere.
    auto again = finish();
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->has_value());
    bool fedAfter = false;
    service_.feedLive({1.f}, [&] { fedAfter = true; });
    run();
    EXPECT_TRUE(fedAfter);
    EXPECT_EQ(last().calls.size(), 5u);
}

TEST_F(TranscriptionServiceTest, FailedFinishEndsTheSessionAndReachesTheCaller) {
    configure_ = [](FakeTranscriber& t) { t.finishResult = fail("engine", "decode failed"); };
    ASSERT_TRUE(start(ModelEngine::pocketSphinx));
    auto finished = finish();
    ASSERT_FALSE(finished);
    EXPECT_EQ(finished.error().message, "decode failed");
    auto again = finish();
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->has_value());
}

TEST_F(TranscriptionServiceTest, AskingForAnotherEngineDropsTheLiveSessionUnfinished) {
    using Ask = std::function<void(TranscriptionService&)>;
    const std::vector<Ask> asks = {
        [](TranscriptionService& s) { s.prewarm(ModelEngine::parakeetUltra); },
        [](TranscriptionService& s) {
            s.transcribe({0.f}, ModelEngine::senseVoiceInt8, "auto", [](Result<std::string>) {});
        },
        [](TranscriptionService& s) {
            s.startLiveSession(ModelEngine::parakeetUltra, {}, [](bool) {});
        },
    };
    for (const Ask& ask : asks) {
        ASSERT_TRUE(start(ModelEngine::nemotronMultilingual));
        FakeTranscriber& live = last();
        ask(service_);
        run();
        auto finished = finish();
        ASSERT_TRUE(finished);
        EXPECT_FALSE(finished->has_value());
        EXPECT_EQ(live.calls, std::vector<std::string>{"start"});
    }
}

TEST_F(TranscriptionServiceTest, PrewarmKeepsOneTranscriberPerEngineAndLogsTheOutcome) {
    testing::LogCapture log("ASR");
    service_.prewarm(ModelEngine::parakeetUltra);
    service_.prewarm(ModelEngine::parakeetUltra);
    run();
    ASSERT_EQ(made_.size(), 1u);
    EXPECT_EQ(last().calls, (std::vector<std::string>{"prewarm", "prewarm"}));
    EXPECT_EQ(log.messages(),
              (std::vector<std::string>{"Active transcriber: parakeetUltra",
                                        "Prewarmed parakeetUltra", "Prewarmed parakeetUltra"}));

    log.clear();
    configure_ = [](FakeTranscriber& t) {
        t.prewarmResult = fail(toError(TranscriptionError::modelNotDownloaded));
    };
    bool done = false;
    service_.prewarm(ModelEngine::senseVoiceInt8, [&] { done = true; });
    run();
    EXPECT_TRUE(done);
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].level, LogLevel::Error);
    EXPECT_EQ(lines[1].message, "Prewarm failed for senseVoiceInt8: " +
                                    description(TranscriptionError::modelNotDownloaded));
}

TEST_F(TranscriptionServiceTest, TheSystemRecognizerIsLoggedByTheNameOfWhatRuns) {
    testing::LogCapture log("ASR");
    service_.prewarm(ModelEngine::pocketSphinx);
    run();
    EXPECT_EQ(log.messages(), (std::vector<std::string>{"Active transcriber: pocketSphinx",
                                                        "Prewarmed pocketSphinx"}));
}

TEST_F(TranscriptionServiceTest, ResetReleasesTheTranscriberSoTheNextUseLoadsAgain) {
    service_.prewarm(ModelEngine::parakeetUltra);
    run();
    ASSERT_TRUE(start(ModelEngine::nemotronMultilingual));
    FakeTranscriber& released = last();
    service_.reset();
    run();
    auto finished = finish();
    ASSERT_TRUE(finished);
    EXPECT_FALSE(finished->has_value());
    EXPECT_EQ(released.calls, std::vector<std::string>{"start"});

    service_.prewarm(ModelEngine::nemotronMultilingual);
    run();
    EXPECT_EQ(made_.size(), 3u);
    EXPECT_EQ(last().calls, std::vector<std::string>{"prewarm"});
}

TEST_F(TranscriptionServiceTest, FailedStartLeavesTheRunningSessionAsItWas) {
    ASSERT_TRUE(start(ModelEngine::pocketSphinx));
    last().startResult = fail("analyzer", "no analyser");
    testing::LogCapture log("ASR");
    EXPECT_FALSE(start(ModelEngine::pocketSphinx));
    EXPECT_EQ(log.messages(),
              std::vector<std::string>{"Live session failed to start: no analyser"});
    auto finished = finish();
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->value_or("none"), "live text");
}

TEST_F(TranscriptionServiceTest, OneShotResultsAndErrorsPassUnchanged) {
    std::optional<Result<std::string>> result;
    service_.transcribe(std::vector<float>(16000, 0.f), ModelEngine::parakeetUltra, "de",
                        [&](Result<std::string> r) { result.emplace(std::move(r)); });
    run();
    ASSERT_TRUE(result && *result);
    EXPECT_EQ(**result, "one shot");
    EXPECT_EQ(last().calls, std::vector<std::string>{"transcribe 16000 de"});

    last().transcribeResult = fail(toError(TranscriptionError::modelNotDownloaded));
    service_.transcribe({}, ModelEngine::parakeetUltra, "auto",
                        [&](Result<std::string> r) { result.emplace(std::move(r)); });
    run();
    ASSERT_FALSE(*result);
    EXPECT_TRUE(isModelNotDownloaded(result->error()));
}

TEST_F(TranscriptionServiceTest, SessionStartedOnAReleasedTranscriberIsCancelledNotKept) {
    std::optional<bool> started;
    service_.startLiveSession(ModelEngine::pocketSphinx, {}, [&](bool value) { started = value; });
    // The start is queued on the transcriber's executor; the engine changes before it returns.
    service_.prewarm(ModelEngine::parakeetUltra);
    run();
    EXPECT_EQ(started, false);
    EXPECT_EQ(made_.front()->calls, (std::vector<std::string>{"start", "cancel"}));
    auto finished = finish();
    ASSERT_TRUE(finished);
    EXPECT_FALSE(finished->has_value());
}

}  // namespace
}  // namespace korvane
