// The platform transcriber over the real PocketSphinx analyser and speech made by espeak-ng: the
// roads results take, never the quality of the recognition.

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>

#include "dictation/transcription/apple_speech_transcriber.h"
#include "platform/linux/audio/speech_analyzer_pocketsphinx.h"
#include "platform/testing/espeak_speech.h"

namespace korvane {
namespace {

class AppleSpeechOnPocketSphinxTest : public ::testing::Test {
protected:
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
    void feedInBlocks(const std::vector<float>& speech) {
        for (std::size_t at = 0; at < speech.size(); at += 1600) {
            const auto end = std::min(at + 1600, speech.size());
            transcriber_.feed(std::span(speech).subspan(at, end - at));
        }
    }

    platform::SpeechAnalyzerPocketSphinx analyzer_;
    AppleSpeechTranscriber transcriber_{{analyzer_, [] { return std::string("en-GB"); }}};
    std::mutex mutex_;
    std::vector<std::string> texts_;
};

TEST_F(AppleSpeechOnPocketSphinxTest, LiveSessionShowsTheUtteranceAsItGoesAndEndsOnItsFinalText) {
    const std::vector<float> speech = platform::testing::espeakSpeech("hello world, how are you");
    ASSERT_TRUE(transcriber_.startLiveSession(recordTexts()));
    feedInBlocks(speech);
    const auto started = std::chrono::steady_clock::now();
    auto text = transcriber_.finishLiveSession();
    // Only the audio not yet decoded is left to decode at the finish.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
    ASSERT_TRUE(text);
    EXPECT_FALSE(text->empty());
    const auto shown = texts();
    ASSERT_GE(shown.size(), 2u) << "a volatile text comes before the final one";
    EXPECT_EQ(shown.back(), *text);
    EXPECT_EQ(transcriber_.fedChunks(), static_cast<std::int64_t>((speech.size() + 1599) / 1600));
}

TEST_F(AppleSpeechOnPocketSphinxTest, CancelledSessionStopsAtOnceAndSaysNothingMore) {
    const std::vector<float> phrase =
        platform::testing::espeakSpeech("one two three four five six seven eight", 0.2, 0.3);
    ASSERT_TRUE(transcriber_.startLiveSession(recordTexts()));
    for (int i = 0; i < 20; ++i)
        feedInBlocks(phrase);
    const auto started = std::chrono::steady_clock::now();
    transcriber_.cancelLiveSession();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    const std::size_t shown = texts().size();
    // After a cancel the transcriber is idle: blocks go nowhere, finishing gives empty text.
    feedInBlocks(phrase);
    EXPECT_EQ(transcriber_.finishLiveSession().valueOr("failed"), "");
    EXPECT_EQ(texts().size(), shown);
}

TEST_F(AppleSpeechOnPocketSphinxTest, OneShotTranscriptionGivesTheWholeRecording) {
    const std::vector<float> speech = platform::testing::espeakSpeech("good morning everybody");
    auto text = transcriber_.transcribe(speech, "auto");
    ASSERT_TRUE(text);
    EXPECT_FALSE(text->empty());
    EXPECT_NE(text->front(), ' ');
    EXPECT_NE(text->back(), ' ');
}

}  // namespace
}  // namespace korvane
