// The platform transcriber over the real PocketSphinx analyser and speech made by espeak-ng: the
// roads results take, never the quality of the recognition.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>

#include "dictation/transcription/pocketsphinx_transcriber.h"
#include "platform/linux/audio/speech_analyzer_pocketsphinx.h"
#include "platform/testing/espeak_speech.h"

namespace korvane {
namespace {

class PocketSphinxTranscriberSpeechTest : public ::testing::Test {
protected:
    LiveTextCallback recordTexts() {
        return [this](const std::string& text) {
            std::lock_guard lock(mutex_);
            texts_.push_back(text);
            shown_.notify_all();
        };
    }
    // Waits until a text has shown; whether one did.
    bool waitForAText() {
        std::unique_lock lock(mutex_);
        return shown_.wait_for(lock, std::chrono::minutes(2), [&] { return !texts_.empty(); });
    }
    std::vector<std::string> texts() {
        std::lock_guard lock(mutex_);
        return texts_;
    }
    void feedInBlocks(const std::vector<float>& speech) {
        for (std::size_t at = 0; at < speech.size(); at += 1600) {
            const auto end = std::min(at + 1600, speech.size());
            transcriber_.feed(std::span(speech).subspan(at, end - at));
        }
    }

    platform::SpeechAnalyzerPocketSphinx analyzer_;
    PocketSphinxTranscriber transcriber_{{analyzer_, [] { return std::string("en-GB"); }}};
    std::mutex mutex_;
    std::condition_variable shown_;
    std::vector<std::string> texts_;
};

TEST_F(PocketSphinxTranscriberSpeechTest,
       LiveSessionShowsTheUtteranceAsItGoesAndEndsOnItsFinalText) {
    const std::vector<float> speech = platform::testing::espeakSpeech("hello world, how are you");
    ASSERT_TRUE(transcriber_.startLiveSession(recordTexts()));
    feedInBlocks(speech);
    // The utterance shows while it is decoded, before the finish.
    ASSERT_TRUE(waitForAText());
    auto text = transcriber_.finishLiveSession();
    ASSERT_TRUE(text);
    EXPECT_FALSE(text->empty());
    const auto shown = texts();
    ASSERT_GE(shown.size(), 2u) << "a volatile text comes before the final one";
    EXPECT_EQ(shown.back(), *text);
    EXPECT_EQ(transcriber_.fedChunks(), static_cast<std::int64_t>((speech.size() + 1599) / 1600));
}

TEST_F(PocketSphinxTranscriberSpeechTest, CancelledSessionStopsAtOnceAndSaysNothingMore) {
    // The recogniser's load is held until the cancel has come back: a cancel that waited for it
    // would never return.
    std::promise<void> loading;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> loads = 0;
    analyzer_.holdLoadsForTest([&loading, released, &loads] {
        if (loads++ == 0) {
            loading.set_value();
            released.wait();
        }
    });
    const std::vector<float> phrase =
        platform::testing::espeakSpeech("one two three four five six seven eight", 0.2, 0.3);
    ASSERT_TRUE(transcriber_.startLiveSession(recordTexts()));
    for (int i = 0; i < 20; ++i)
        feedInBlocks(phrase);
    loading.get_future().wait();
    auto cancelled = std::async(std::launch::async, [&] { transcriber_.cancelLiveSession(); });
    const bool returned = cancelled.wait_for(std::chrono::minutes(1)) == std::future_status::ready;
    release.set_value();
    ASSERT_TRUE(returned) << "the cancel waited for the recogniser to load";
    EXPECT_TRUE(texts().empty()) << "nothing was decoded before the cancel";
    // After a cancel the transcriber is idle: blocks go nowhere, finishing gives empty text, and
    // the load, done on its own, says nothing.
    feedInBlocks(phrase);
    EXPECT_EQ(transcriber_.finishLiveSession().valueOr("failed"), "");
    const std::vector<float> speech = platform::testing::espeakSpeech("good morning");
    EXPECT_TRUE(transcriber_.transcribe(speech, "auto"));
    EXPECT_TRUE(texts().empty());
}

TEST_F(PocketSphinxTranscriberSpeechTest, OneShotTranscriptionGivesTheWholeRecording) {
    const std::vector<float> speech = platform::testing::espeakSpeech("good morning everybody");
    auto text = transcriber_.transcribe(speech, "auto");
    ASSERT_TRUE(text);
    EXPECT_FALSE(text->empty());
    EXPECT_NE(text->front(), ' ');
    EXPECT_NE(text->back(), ' ');
}

}  // namespace
}  // namespace korvane
