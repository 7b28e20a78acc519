#include "dictation/transcription/sense_voice_transcriber.h"

#include <gtest/gtest.h>

#include "core/testing/log_capture.h"
#include "dictation/transcription/transcription_error.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/sense_voice/testing/tiny_sense_voice_models.h"

namespace korvane {
namespace {

// Answers each window with the text the test sets for it, recording the windows it was given.
class FakeSenseVoice final : public SenseVoiceRecognizer {
public:
    explicit FakeSenseVoice(std::vector<Result<std::string>> answers)
        : answers_(std::move(answers)) {}
    Result<std::string> transcribe(std::span<const float> samples) override {
        windows.emplace_back(samples.begin(), samples.end());
        const std::size_t i = windows.size() - 1;
        return i < answers_.size() ? answers_[i] : Result<std::string>(std::string("word"));
    }
    std::vector<std::vector<float>> windows;

private:
    std::vector<Result<std::string>> answers_;
};

class SenseVoiceTranscriberTest : public ::testing::Test {
protected:
    SenseVoiceTranscriber make(std::vector<Result<std::string>> answers = {}) {
        SenseVoiceEnvironment environment;
        environment.modelsDirectory = temp_.path();
        environment.modelsExist = [](const std::filesystem::path&) { return true; };
        environment.load =
            [this, answers](
                const std::filesystem::path&) -> Result<std::unique_ptr<SenseVoiceRecognizer>> {
            ++loads_;
            auto fake = std::make_unique<FakeSenseVoice>(answers);
            fake_ = fake.get();
            return std::unique_ptr<SenseVoiceRecognizer>(std::move(fake));
        };
        return SenseVoiceTranscriber(std::move(environment));
    }

    platform::testing::TempFolder temp_;
    FakeSenseVoice* fake_ = nullptr;
    int loads_ = 0;
};

TEST_F(SenseVoiceTranscriberTest, WithoutTheBundleEveryUseFailsAsNotDownloaded) {
    SenseVoiceTranscriber transcriber(SenseVoiceEnvironment::standard(temp_.path()));
    auto text = transcriber.transcribe({}, "auto");
    ASSERT_FALSE(text);
    EXPECT_TRUE(isModelNotDownloaded(text.error()));
    EXPECT_TRUE(isModelNotDownloaded(transcriber.prewarm().error()));
}

TEST_F(SenseVoiceTranscriberTest, WithTheBundleTheProgramsRecogniserTranscribes) {
    const auto bundle = temp_.path() / "Tamberlune" / "Models" / "sensevoice-small";
    speech::testing::writeTinySenseVoiceFolder(bundle, "SenseVoiceSmall_int8");
    SenseVoiceTranscriber transcriber(SenseVoiceEnvironment::standard(temp_.path()));
    ASSERT_TRUE(transcriber.prewarm());
    speech::testing::clearTinySenseVoiceCalls();
    // Frames of "<|en|>", "▁hello", a blank, "▁world": the markers never reach dictation.
    auto text = transcriber.transcribe(speech::testing::tinySenseVoiceSamples({1, 5, 0, 6}), "de");
    ASSERT_TRUE(text) << text.error().message;
    EXPECT_EQ(*text, "hello world");
    const auto calls = speech::testing::tinySenseVoiceEncoderCalls();
    ASSERT_EQ(calls.size(), 1u);
    // The short window was padded with silence to 0.2 s (20 frames).
    EXPECT_EQ(calls[0].speechLength, 20);
    EXPECT_EQ(calls[0].language, 0);
    EXPECT_EQ(calls[0].textNorm, 15);
}

TEST_F(SenseVoiceTranscriberTest, ThirtySecondsIsOneWindowAndLogsNothing) {
    SenseVoiceTranscriber transcriber = make({std::string(" all of it \n")});
    testing::LogCapture log("SenseVoice");
    EXPECT_EQ(transcriber.transcribe(std::vector<float>(480000, 0.f), "en").valueOr("failed"),
              "all of it");
    ASSERT_EQ(fake_->windows.size(), 1u);
    EXPECT_EQ(fake_->windows[0].size(), 480000u);
    EXPECT_TRUE(log.messages().empty());
    EXPECT_EQ(transcriber.transcribe({}, "en").valueOr("failed"), "");
    EXPECT_EQ(loads_, 1);
}

TEST_F(SenseVoiceTranscriberTest, LongerRecordingsGoInWindowsJoinedWithoutEmptyTexts) {
    SenseVoiceTranscriber transcriber =
        make({std::string("first"), std::string("  "), std::string("third")});
    testing::LogCapture log("SenseVoice");
    // 480001 silent samples: a window to 476801 and one of 3200 samples.
    EXPECT_EQ(transcriber.transcribe(std::vector<float>(480001, 0.f), "en").valueOr("failed"),
              "first");
    EXPECT_EQ(log.messages(), std::vector<std::string>{
                                  "Transcribing 480001 samples in windows of 29.80 s, 0.20 s"});
    // 70 s: three windows, the empty middle text leaves no double space.
    fake_->windows.clear();
    SenseVoiceTranscriber again =
        make({std::string("first"), std::string("  "), std::string("third")});
    EXPECT_EQ(again.transcribe(std::vector<float>(16000 * 70, 0.f), "en").valueOr("failed"),
              "first third");
}

TEST_F(SenseVoiceTranscriberTest, ShortWindowIsPaddedWithSilence) {
    SenseVoiceTranscriber transcriber = make();
    const std::vector<float> samples(1000, 0.5f);
    ASSERT_TRUE(transcriber.transcribe(samples, "auto"));
    ASSERT_EQ(fake_->windows.size(), 1u);
    const std::vector<float>& window = fake_->windows[0];
    ASSERT_EQ(window.size(), 3200u);
    EXPECT_EQ(window[999], 0.5f);
    EXPECT_EQ(window[1000], 0.f);
    EXPECT_EQ(window[3199], 0.f);
}

TEST_F(SenseVoiceTranscriberTest, AFailedWindowFailsTheWholeTranscription) {
    SenseVoiceTranscriber transcriber =
        make({std::string("kept"), fail("sensevoice", "window failed")});
    auto text = transcriber.transcribe(std::vector<float>(16000 * 40, 0.f), "auto");
    ASSERT_FALSE(text);
    EXPECT_EQ(text.error().message, "window failed");
}

}  // namespace
}  // namespace korvane
