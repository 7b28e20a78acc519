// The microphone capture as a user runs it: the capture engine over the PulseAudio adapter,
// against the test process's own server, hearing what is played into its null sink.

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "dictation/capture/audio_capture_engine.h"
#include "platform/audio/audio_input_engine.h"
#include "platform/linux/audio/audio_system_pulse.h"
#include "platform/testing/audio_signals.h"
#include "platform/testing/pulse_audio_server.h"

namespace korvane {
namespace {

using platform::testing::PulseAudioServer;
using namespace platform::testing;

class AudioCapturePulseTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_ = PulseAudioServer::shared();
        ASSERT_NE(server_, nullptr) << PulseAudioServer::reason();
        engine_ = std::make_unique<AudioCaptureEngine>(
            platform::AudioSystemPulse().makeInputEngine(), queue_);
        engine_->setOnSamples([this](std::span<const float> block) {
            std::lock_guard lock(mutex_);
            blocks_.push_back(block.size());
        });
        engine_->setOnLevel([this](float level) {
            std::lock_guard lock(mutex_);
            loudest_ = std::max(loudest_, level);
        });
        engine_->setOnCaptureLost([this](const Error& error) { lost_.push_back(error); });
    }
    void TearDown() override {
        engine_.reset();
        if (server_)
            server_->restore();
    }

    // Runs main-queue work (restarts arrive from the audio thread) until `done` or the event
    // deadline.
    bool pumpUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + korvane::testing::kEventDeadline;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            queue_.runPending();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    std::size_t blockCount() {
        std::lock_guard lock(mutex_);
        return blocks_.size();
    }

    PulseAudioServer* server_ = nullptr;
    ManualScheduler queue_;
    std::unique_ptr<AudioCaptureEngine> engine_;
    std::mutex mutex_;
    std::vector<std::size_t> blocks_;
    float loudest_ = 0.0f;
    std::vector<Error> lost_;
};

TEST_F(AudioCapturePulseTest, ATonePlayedIsCapturedWithItsDurationLevelAndFrequency) {
    ASSERT_TRUE(engine_->start(std::nullopt, false).ok());
    ASSERT_TRUE(server_->play(sineTone(1000.0, 48000.0, 1.0, 0.5f), 48000.0));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const SampleBlock samples = engine_->stop();

    const std::size_t begin = firstSampleAbove(samples, 0.1f);
    ASSERT_LT(begin, samples.size());
    std::size_t end = samples.size();
    while (end > begin && std::fabs(samples[end - 1]) < 0.1f)
        --end;
    EXPECT_NEAR(captureDuration(end - begin), 1.0, 0.02);
    const std::span<const float> steady(samples.data() + begin + 800, end - begin - 1600);
    EXPECT_NEAR(toneFrequency(steady, kCaptureSampleRate), 1000.0, 2.0);
    EXPECT_NEAR(signalRms(steady), 0.5 / std::sqrt(2.0), 0.01);

    std::lock_guard lock(mutex_);
    // 4096 frames at 44.1 kHz are about 1486 samples at 16 kHz: some 11 blocks a second. The
    // resampler hands out its output in its own pieces, so single blocks vary around that.
    ASSERT_GE(blocks_.size(), 10u);
    std::size_t whole = 0;
    for (std::size_t i = 1; i + 1 < blocks_.size(); ++i)
        whole += blocks_[i];
    EXPECT_NEAR(static_cast<double>(whole) / static_cast<double>(blocks_.size() - 2),
                4096.0 * 16000.0 / 44100.0, 40.0);
    EXPECT_GT(loudest_, 0.8f) << "-9 dBFS reads about 0.82";
}

TEST_F(AudioCapturePulseTest, SpeechIsCapturedWholeUpToTheStop) {
    ASSERT_TRUE(engine_->start(std::nullopt, false).ok());
    const auto spoken = server_->speak("Korvane types what you say into any application.");
    ASSERT_TRUE(spoken);
    const SampleBlock samples = engine_->stop();  // at once: the last, partial buffer counts too
    const std::size_t begin = firstSampleAbove(samples, 0.02f);
    ASSERT_LT(begin, samples.size());
    EXPECT_LT(captureDuration(begin), 0.5) << "speech starts right after the capture";
    EXPECT_GT(captureDuration(samples.size()), *spoken - 0.05);
    EXPECT_GT(signalRms(std::span(samples).subspan(begin)), 0.02);
}

TEST_F(AudioCapturePulseTest, AnUnpluggedMicrophoneRestartsOnTheDefaultInputKeepingTheSamples) {
    ASSERT_TRUE(engine_->start(std::nullopt, false).ok());
    ASSERT_TRUE(server_->play(sineTone(400.0, 44100.0, 0.4, 0.5f), 44100.0));
    ASSERT_TRUE(pumpUntil([&] { return blockCount() >= 4; }));
    const auto module = server_->microphoneModule();
    ASSERT_TRUE(module);
    ASSERT_TRUE(server_->unloadModule(*module));
    const std::size_t before = blockCount();
    // The restart records from the monitor, the one source left; what is played next arrives.
    ASSERT_TRUE(server_->play(sineTone(900.0, 44100.0, 0.6, 0.5f), 44100.0));
    ASSERT_TRUE(pumpUntil([&] { return blockCount() > before + 3; }));
    const SampleBlock samples = engine_->stop();
    EXPECT_TRUE(lost_.empty());

    // Both tones are there, the first one first.
    const std::size_t first = firstSampleAbove(samples, 0.1f);
    ASSERT_LT(first + 3200, samples.size());
    EXPECT_NEAR(toneFrequency(std::span(samples).subspan(first + 800, 3200), 16000.0), 400.0, 3.0);
    std::size_t lastLoud = samples.size();
    while (lastLoud > 0 && std::fabs(samples[lastLoud - 1]) < 0.1f)
        --lastLoud;
    ASSERT_GT(lastLoud, first + 8000);
    EXPECT_NEAR(toneFrequency(std::span(samples).subspan(lastLoud - 4000, 3200), 16000.0), 900.0,
                3.0);
}

TEST_F(AudioCapturePulseTest, AServerThatStaysDownEndsTheCaptureWithAMessageAndKeepsTheSamples) {
    ASSERT_TRUE(engine_->start(std::nullopt, false).ok());
    ASSERT_TRUE(server_->play(sineTone(600.0, 44100.0, 0.5, 0.5f), 44100.0));
    ASSERT_TRUE(pumpUntil([&] { return blockCount() >= 5; }));
    server_->stopDaemon();
    // Five attempts in all, the last one 3 s of main-queue time after the first.
    ASSERT_TRUE(pumpUntil([&] {
        queue_.advanceBy(seconds(0.1));
        return !lost_.empty();
    }));
    ASSERT_EQ(lost_.size(), 1u);
    EXPECT_EQ(lost_[0].message, "Microphone is unavailable.");
    const SampleBlock samples = engine_->stop();
    const std::size_t begin = firstSampleAbove(samples, 0.1f);
    ASSERT_LT(begin + 4000, samples.size());
    EXPECT_NEAR(toneFrequency(std::span(samples).subspan(begin + 800, 3200), 16000.0), 600.0, 3.0);
}

TEST_F(AudioCapturePulseTest, StartingTwiceRecordsThroughOneStream) {
    ASSERT_TRUE(engine_->start(std::nullopt, false).ok());
    ASSERT_TRUE(engine_->start(std::nullopt, false).ok());
    const auto recordStreams = [&] { return server_->clientRecordStreams(); };
    EXPECT_TRUE(pumpUntil([&] { return recordStreams() == 1; }));
    engine_->stop();
    EXPECT_TRUE(pumpUntil([&] { return recordStreams() == 0; }));
}

}  // namespace
}  // namespace korvane
