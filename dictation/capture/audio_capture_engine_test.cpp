#include "dictation/capture/audio_capture_engine.h"

#include <gtest/gtest.h>

#include "core/localized.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/log_capture.h"
#include "platform/sim/audio/audio_input_engine_sim.h"
#include "platform/testing/audio_signals.h"

namespace korvane {
namespace {

using platform::AudioInputEngineSim;
using platform::AudioSampleType;
using platform::AudioStreamFormat;
using platform::testing::sineTone;

class AudioCaptureEngineTest : public ::testing::Test {
protected:
    AudioCaptureEngineTest() {
        auto sim = std::make_unique<AudioInputEngineSim>();
        platform_ = sim.get();
        // A 16 kHz microphone keeps the arithmetic exact: every buffer is one block as is.
        platform_->setDevice(1, {16000.0, 1, AudioSampleType::float32, true});
        engine_ = std::make_unique<AudioCaptureEngine>(std::move(sim), queue_);
        engine_->setOnSamples([this](std::span<const float> block) {
            blocks_.emplace_back(block.begin(), block.end());
        });
        engine_->setOnLevel([this](float level) { levels_.push_back(level); });
        engine_->setOnCaptureLost([this](const Error& error) { lost_.push_back(error); });
    }

    // Delivers `count` samples of value `value`.
    bool deliver(std::size_t count, float value) {
        std::vector<float> buffer(count, value);
        return platform_->deliverFloat(buffer);
    }

    ManualScheduler queue_;
    AudioInputEngineSim* platform_;
    std::unique_ptr<AudioCaptureEngine> engine_;
    std::vector<SampleBlock> blocks_;
    std::vector<float> levels_;
    std::vector<Error> lost_;
};

TEST_F(AudioCaptureEngineTest, KeepsHandsOnAndMetersEveryBlockUntilStop) {
    ASSERT_TRUE(engine_->start(std::nullopt, false).ok());
    EXPECT_TRUE(engine_->isCapturing());
    EXPECT_EQ(platform_->tapBufferFrames(), 4096u);
    ASSERT_TRUE(deliver(1600, 0.25f));
    ASSERT_TRUE(deliver(800, 0.0f));

    EXPECT_EQ(blocks_.size(), 2u);
    ASSERT_EQ(levels_.size(), 2u);
    EXPECT_NEAR(levels_[0], (20.0f * std::log10(0.25f) + 50.0f) / 50.0f, 1e-5f);
    EXPECT_EQ(levels_[1], 0.0f);

    const SampleBlock samples = engine_->stop();
    ASSERT_EQ(samples.size(), 2400u);
    EXPECT_EQ(samples[0], 0.25f);
    EXPECT_EQ(samples[2399], 0.0f);
    EXPECT_FALSE(engine_->isCapturing());
    EXPECT_FALSE(platform_->isRunning());
    EXPECT_FALSE(platform_->hasTap());
    EXPECT_TRUE(engine_->stop().empty()) << "the engine's list is left empty";
}

TEST_F(AudioCaptureEngineTest, MonitorOnlyReportsLevelsAndKeepsNothing) {
    ASSERT_TRUE(engine_->start(std::nullopt, true).ok());
    deliver(1600, 0.5f);
    EXPECT_EQ(levels_.size(), 1u);
    EXPECT_TRUE(blocks_.empty());
    EXPECT_TRUE(engine_->stop().empty());
}

TEST_F(AudioCaptureEngineTest, AFailedStartLeavesNothingCapturing) {
    // No input device at all: the capture's own error.
    platform_->removeDevice(1);
    auto noInput = engine_->start(std::nullopt, false);
    ASSERT_FALSE(noInput.ok());
    EXPECT_EQ(noInput.error(), microphoneUnavailableError());
    EXPECT_EQ(noInput.error().message, "Microphone is unavailable.");
    EXPECT_FALSE(engine_->isCapturing());
    // The island shows the text as it comes, so it comes in the interface language.
    const Localizer previous = installLocalizer(
        [](const char* context, const char* text) { return std::string(context) + "/" + text; });
    const std::string shown = engine_->start(std::nullopt, false).error().message;
    installLocalizer(previous);
    EXPECT_EQ(shown, "AudioCaptureEngine/Microphone is unavailable.");
    EXPECT_FALSE(engine_->isCapturing());

    // The platform refuses to start: its error unchanged, and the tap is gone again.
    platform_->setDevice(1, {48000.0, 2, AudioSampleType::int16, true});
    platform_->failStarts(1, Error{"pulse.access", "Access denied"});
    auto refused = engine_->start(std::nullopt, false);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().code, "pulse.access");
    EXPECT_FALSE(platform_->hasTap());
    EXPECT_FALSE(engine_->isCapturing());
    platform_->changeConfiguration();
    queue_.runPending();
    EXPECT_EQ(platform_->startCount(), 1) << "no observer without a running capture";
}

TEST_F(AudioCaptureEngineTest, StartingWhileCapturingNeverOpensASecondStream) {
    ASSERT_TRUE(engine_->start(std::nullopt, false).ok());
    deliver(1600, 0.1f);
    ASSERT_TRUE(engine_->start(std::nullopt, false).ok());
    EXPECT_EQ(platform_->openStreams(), 1);
    EXPECT_EQ(platform_->mostStreamsOpenAtOnce(), 1);
    deliver(800, 0.2f);
    const SampleBlock samples = engine_->stop();
    ASSERT_EQ(samples.size(), 800u) << "the second start began a new capture";
    EXPECT_EQ(platform_->openStreams(), 0);
}

TEST_F(AudioCaptureEngineTest, AnUnselectableDeviceIsLoggedAndTheDefaultInputRecords) {
    testing::LogCapture log("Capture");
    ASSERT_TRUE(engine_->start(77u, false).ok());
    EXPECT_EQ(platform_->recordingDevice(), std::optional<std::uint32_t>(1));
    ASSERT_EQ(log.messages().size(), 1u);
    EXPECT_EQ(log.messages()[0], "Could not select input device 77: OSStatus -50");
    platform_->setDevice(2, {16000.0, 1, AudioSampleType::float32, true});
    engine_->stop();
    ASSERT_TRUE(engine_->start(2u, false).ok());
    EXPECT_EQ(platform_->recordingDevice(), std::optional<std::uint32_t>(2));
}

TEST_F(AudioCaptureEngineTest, AConfigurationChangeRestartsAndKeepsTheSamples) {
    testing::LogCapture log("Capture");
    ASSERT_TRUE(engine_->start(std::nullopt, false).ok());
    deliver(1600, 0.1f);
    // The microphone now runs at 48 kHz: the restart builds a converter for the new format.
    platform_->setDevice(1, {48000.0, 1, AudioSampleType::float32, true});
    platform_->changeConfiguration();
    EXPECT_FALSE(platform_->isRunning());
    queue_.runPending();
    ASSERT_TRUE(platform_->isRunning());
    EXPECT_EQ(platform_->tapFormat().sampleRate, 48000.0);
    EXPECT_EQ(log.messages().back(), "Microphone restarted after a configuration change");

    platform_->deliverFloat(sineTone(440.0, 48000.0, 0.5));
    const SampleBlock samples = engine_->stop();
    ASSERT_GT(samples.size(), 1600u + 7000u);
    EXPECT_EQ(samples[0], 0.1f);
    EXPECT_EQ(samples[1599], 0.1f);
    EXPECT_EQ(platform_->mostStreamsOpenAtOnce(), 1);
}

TEST_F(AudioCaptureEngineTest, RestartsAreRetriedWithGrowingPauses) {
    ASSERT_TRUE(engine_->start(std::nullopt, false).ok());
    platform_->failStarts(3, Error{"pulse.busy", "Device busy"});
    platform_->changeConfiguration();
    queue_.runPending();
    EXPECT_EQ(platform_->startCount(), 2);
    const double pauses[] = {0.3, 0.6, 0.9};
    for (int i = 0; i < 3; ++i) {
        queue_.advanceBy(seconds(pauses[i] - 0.01));
        EXPECT_EQ(platform_->startCount(), 2 + i) << "attempt " << i + 2 << " waits";
        queue_.advanceBy(seconds(0.01));
        EXPECT_EQ(platform_->startCount(), 3 + i);
    }
    EXPECT_TRUE(platform_->isRunning());
    EXPECT_TRUE(lost_.empty());
    EXPECT_EQ(queue_.pendingTimerCount(), 0u);
}

TEST_F(AudioCaptureEngineTest, AfterTheLastFailedRestartTheOwnerIsToldAndTheSamplesStay) {
    testing::LogCapture log("Capture");
    ASSERT_TRUE(engine_->start(std::nullopt, false).ok());
    deliver(3200, 0.3f);
    platform_->removeDevice(1);  // unplugged, and nothing else to record from
    platform_->changeConfiguration();
    queue_.runPending();
    queue_.advanceBy(seconds(10.0));

    EXPECT_EQ(platform_->startCount(), 1) << "no input: the platform is not even asked";
    ASSERT_EQ(lost_.size(), 1u);
    EXPECT_EQ(lost_[0], microphoneUnavailableError());
    EXPECT_EQ(log.messages().back(),
              "Microphone couldn't restart after a configuration change: Microphone is "
              "unavailable.");
    EXPECT_TRUE(engine_->isCapturing()) << "the owner decides when the capture ends";
    const SampleBlock samples = engine_->stop();
    ASSERT_EQ(samples.size(), 3200u);
    EXPECT_EQ(samples.back(), 0.3f);
}

TEST_F(AudioCaptureEngineTest, RestartsOfAnEndedCaptureDoNothing) {
    ASSERT_TRUE(engine_->start(std::nullopt, false).ok());
    platform_->failStarts(1, Error{"pulse.busy", "Device busy"});
    platform_->changeConfiguration();
    queue_.runPending();
    EXPECT_EQ(platform_->startCount(), 2);
    engine_->stop();  // a retry is pending; the stop makes it do nothing
    queue_.advanceBy(seconds(5.0));
    EXPECT_EQ(platform_->startCount(), 2);
    platform_->changeConfiguration();
    queue_.runPending();
    EXPECT_EQ(platform_->startCount(), 2) << "a change after stop does nothing";
    EXPECT_TRUE(lost_.empty());
}

TEST_F(AudioCaptureEngineTest, AMicrophoneArrayIsMixedDownAndItsRaiseLogged) {
    testing::LogCapture log("Capture");
    platform_->setDevice(1, {48000.0, 4, AudioSampleType::float32, true});
    ASSERT_TRUE(engine_->start(std::nullopt, false).ok());
    EXPECT_EQ(log.messages().at(0),
              "Microphone delivers 4 channels at 48000 Hz — mixing them down and raising the "
              "level");
    // Five seconds of silence: the boost climbs to its x40 ceiling.
    for (int i = 0; i < 60; ++i)
        platform_->deliverFloat(std::vector<float>(4096 * 4, 0.0f));
    engine_->stop();
    EXPECT_EQ(log.messages().back(),
              "Microphone array capture ended; its level was raised by up to 32.0 dB");
}

}  // namespace
}  // namespace korvane
