#include "dictation/transcription/nemotron_transcriber.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <future>
#include <thread>

#include "dictation/transcription/transcription_error.h"
#include "platform/testing/temp_folder.h"

namespace korvane {
namespace {

// A streaming recogniser whose text is the count of samples it took in this utterance.
class FakeNemotron final : public NemotronRecognizer {
public:
    void reset() override {
        std::lock_guard lock(mutex);
        samples = 0;
        calls.push_back("reset");
    }
    void setPartialCallback(LiveTextCallback callback) override {
        std::lock_guard lock(mutex);
        partial = std::move(callback);
    }
    Result<std::string> processBufferedAudio(std::span<const float> block) override {
        std::lock_guard lock(mutex);
        calls.push_back("process " + std::to_string(block.size()));
        if (block.empty())
            return fail("nemotron", "nothing to decode");
        samples += block.size();
        if (partial)
            partial(std::to_string(samples));
        return std::to_string(samples);
    }
    Result<std::string> finish() override {
        std::lock_guard lock(mutex);
        calls.push_back("finish");
        return " " + std::to_string(samples) + " samples\n";
    }

    std::mutex mutex;
    std::size_t samples = 0;
    LiveTextCallback partial;
    std::vector<std::string> calls;
};

class NemotronTranscriberTest : public ::testing::Test {
protected:
    void installModel() {
        std::filesystem::create_directories(temp_.path());
        std::ofstream(temp_.path() / "metadata.json") << "{}";
    }
    NemotronEnvironment environment() {
        NemotronEnvironment environment;
        environment.modelDirectory = temp_.path();
        environment.download = [this]() -> Result<std::filesystem::path> {
            ++downloads_;
            return temp_.path();
        };
        environment.load =
            [this](const std::filesystem::path&) -> Result<std::unique_ptr<NemotronRecognizer>> {
            ++loads_;
            if (gate_)
                gate_->wait();
            auto made = std::make_unique<FakeNemotron>();
            made_.push_back(made.get());
            return std::unique_ptr<NemotronRecognizer>(std::move(made));
        };
        return environment;
    }

    platform::testing::TempFolder temp_;
    std::atomic<int> downloads_{0};
    std::atomic<int> loads_{0};
    std::vector<FakeNemotron*> made_;
    std::optional<std::shared_future<void>> gate_;
};

TEST_F(NemotronTranscriberTest, WithoutMetadataNothingLoadsAndNothingIsFetched) {
    // Other files of the variant do not count.
    std::ofstream(temp_.path() / "encoder.mlmodelc") << "";
    NemotronTranscriber transcriber(environment());
    for (auto result : {transcriber.transcribe({}, "auto"), transcriber.finishLiveSession()}) {
        ASSERT_FALSE(result);
        EXPECT_TRUE(isModelNotDownloaded(result.error()));
    }
    EXPECT_TRUE(isModelNotDownloaded(transcriber.startLiveSession({}).error()));
    transcriber.feed(std::vector<float>(100));
    transcriber.cancelLiveSession();
    EXPECT_EQ(downloads_, 0);
    EXPECT_EQ(loads_, 0);
}

TEST_F(NemotronTranscriberTest, LiveSessionStreamsPartialTextAndFinishesTrimmed) {
    installModel();
    NemotronTranscriber transcriber(environment());
    std::vector<std::string> partials;
    ASSERT_TRUE(
        transcriber.startLiveSession([&](const std::string& text) { partials.push_back(text); }));
    transcriber.feed(std::vector<float>(100));
    transcriber.feed({});  // fails to decode: ignored
    transcriber.feed(std::vector<float>(50));
    EXPECT_EQ(transcriber.finishLiveSession().valueOr("failed"), "150 samples");
    EXPECT_EQ(partials, (std::vector<std::string>{"100", "150"}));
    EXPECT_EQ(made_.at(0)->calls, (std::vector<std::string>{"reset", "process 100", "process 0",
                                                            "process 50", "finish"}));
    EXPECT_EQ(downloads_, 1);
}

TEST_F(NemotronTranscriberTest, OneShotStartsAFreshUtterance) {
    installModel();
    NemotronTranscriber transcriber(environment());
    ASSERT_TRUE(transcriber.startLiveSession([](const std::string&) {}));
    transcriber.feed(std::vector<float>(100));
    EXPECT_EQ(transcriber.transcribe(std::vector<float>(30), "fr").valueOr("failed"), "30 samples");
    EXPECT_EQ(transcriber.transcribe({}, "fr").valueOr("failed"), "");
    transcriber.cancelLiveSession();
    EXPECT_EQ(made_.at(0)->calls.back(), "reset");
    EXPECT_EQ(loads_, 1);
}

// A prewarm still loading when the dictation starts: the live session waits for that load and
// starts on the same recogniser, which the prewarm cannot replace afterwards; every block of the
// dictation reaches it.
TEST_F(NemotronTranscriberTest, LiveStartDuringAPrewarmUsesTheOneRecogniserItLoads) {
    installModel();
    std::promise<void> open;
    gate_ = open.get_future().share();
    NemotronTranscriber transcriber(environment());
    std::thread prewarm([&] { EXPECT_TRUE(transcriber.prewarm()); });
    while (loads_ == 0)
        std::this_thread::yield();
    std::thread dictation([&] {
        ASSERT_TRUE(transcriber.startLiveSession([](const std::string&) {}));
        transcriber.feed(std::vector<float>(160));
        transcriber.feed(std::vector<float>(160));
    });
    open.set_value();
    prewarm.join();
    dictation.join();
    EXPECT_EQ(transcriber.finishLiveSession().valueOr("failed"), "320 samples");
    EXPECT_EQ(loads_, 1);
    EXPECT_EQ(made_.size(), 1u);
}

}  // namespace
}  // namespace korvane
