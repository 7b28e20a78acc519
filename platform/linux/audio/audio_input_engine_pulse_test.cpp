#include "platform/linux/audio/audio_input_engine_pulse.h"

#include <gtest/gtest.h>
#include <pulse/error.h>

#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/linux/audio/audio_devices_pulse.h"
#include "platform/testing/audio_signals.h"
#include "platform/testing/pulse_audio_server.h"

namespace korvane::platform {
namespace {

using testing::PulseAudioServer;

bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Records what the tap hands over: the first channel as float, and each buffer's frame count.
struct Recording {
    std::mutex mutex;
    std::vector<float> firstChannel;
    std::vector<std::uint32_t> bufferFrames;
    bool wholeBufferOnTestThread = false;

    AudioInputEngine::TapHandler handler(const AudioStreamFormat& format,
                                         std::thread::id testThread) {
        return [this, format, testThread](const AudioBufferList& list) {
            std::lock_guard lock(mutex);
            if (std::this_thread::get_id() == testThread && list.frameCount == 4096)
                wholeBufferOnTestThread = true;
            bufferFrames.push_back(list.frameCount);
            const auto* bytes = static_cast<const std::uint8_t*>(list.buffers[0].data);
            for (std::uint32_t i = 0; i < list.frameCount; ++i) {
                const std::size_t offset = i * format.channelCount * format.bytesPerSample();
                if (format.sampleType == AudioSampleType::int16) {
                    std::int16_t value;
                    std::memcpy(&value, bytes + offset, 2);
                    firstChannel.push_back(static_cast<float>(value) / 32768.0f);
                } else {
                    float value;
                    std::memcpy(&value, bytes + offset, 4);
                    firstChannel.push_back(value);
                }
            }
        };
    }
    std::size_t frames() {
        std::lock_guard lock(mutex);
        return firstChannel.size();
    }
};

class AudioInputEnginePulseTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_ = PulseAudioServer::shared();
        ASSERT_NE(server_, nullptr) << PulseAudioServer::reason();
    }
    void TearDown() override {
        engine_.reset();
        // Tests that take the microphone or the server away bring them back for the next one.
        if (server_)
            server_->restore();
    }

    // Starts recording from the default input into `recording`; the format it records in.
    AudioStreamFormat startRecording(Recording& recording) {
        EXPECT_EQ(engine_->selectInputDevice(std::nullopt), 0);
        const AudioStreamFormat format = engine_->inputFormat();
        engine_->installTap(4096, format, recording.handler(format, std::this_thread::get_id()));
        auto started = engine_->start();
        EXPECT_TRUE(started.ok()) << (started.ok() ? "" : started.error().message);
        return format;
    }

    PulseAudioServer* server_ = nullptr;
    std::unique_ptr<AudioInputEnginePulse> engine_ = std::make_unique<AudioInputEnginePulse>();
};

TEST_F(AudioInputEnginePulseTest, RecordsAPlayedToneInTheSourcesOwnFormat) {
    Recording recording;
    const AudioStreamFormat format = startRecording(recording);
    // The test server's null sink and the microphone over its monitor run at the server's
    // default: 16-bit stereo at 44.1 kHz, recorded as such.
    EXPECT_EQ(format, (AudioStreamFormat{44100.0, 2, AudioSampleType::int16, true}));
    EXPECT_TRUE(engine_->isRunning());

    const auto tone = testing::sineTone(1000.0, 48000.0, 1.0, 0.5f);
    ASSERT_TRUE(server_->play(tone, 48000.0));
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    engine_->removeTap();
    engine_->stop();
    EXPECT_FALSE(engine_->isRunning());

    std::lock_guard lock(recording.mutex);
    EXPECT_FALSE(recording.wholeBufferOnTestThread) << "buffers arrive on the engine's thread";
    ASSERT_GE(recording.bufferFrames.size(), 2u);
    for (std::size_t i = 0; i + 1 < recording.bufferFrames.size(); ++i)
        EXPECT_EQ(recording.bufferFrames[i], 4096u);
    const auto& samples = recording.firstChannel;
    const std::size_t begin = testing::firstSampleAbove(samples, 0.1f);
    ASSERT_LT(begin, samples.size()) << "the tone was heard";
    std::size_t end = samples.size();
    while (end > begin && std::fabs(samples[end - 1]) < 0.1f)
        --end;
    EXPECT_NEAR(static_cast<double>(end - begin) / 44100.0, 1.0, 0.02) << "duration";
    const std::span<const float> steady(samples.data() + begin + 2205, end - begin - 4410);
    EXPECT_NEAR(testing::toneFrequency(steady, 44100.0), 1000.0, 2.0);
    EXPECT_NEAR(testing::signalRms(steady), 0.5 / std::sqrt(2.0), 0.01) << "level";
}

TEST_F(AudioInputEnginePulseTest, ASelectedDeviceIsRecordedAndAnUnknownOneFallsBackToTheDefault) {
    AudioDevicesPulse devices;
    const auto inputs = devices.inputDevices();
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_EQ(engine_->selectInputDevice(inputs[0].id), 0);
    EXPECT_EQ(engine_->inputFormat().channelCount, 2u);
    EXPECT_EQ(engine_->selectInputDevice(inputs[0].id + 1000), PA_ERR_NOENTITY);
    EXPECT_EQ(engine_->inputFormat().sampleRate, 44100.0) << "the default input instead";
}

TEST_F(AudioInputEnginePulseTest, AStartWhileRecordingReplacesTheStream) {
    Recording recording;
    startRecording(recording);
    ASSERT_TRUE(engine_->start().ok());
    // The server drops the first stream as it gets to the request; one stays.
    const auto recordStreams = [&] { return server_->clientRecordStreams(); };
    EXPECT_TRUE(waitFor([&] { return recordStreams() == 1; }, std::chrono::seconds(5)));
    engine_->stop();
    EXPECT_TRUE(waitFor([&] { return recordStreams() == 0; }, std::chrono::seconds(5)));
}

TEST_F(AudioInputEnginePulseTest, AnUnpluggedSourceIsAnnouncedAndTheNextStartTakesTheDefault) {
    Recording recording;
    std::atomic<int> changes = 0;
    auto observer = engine_->observeConfigurationChanges([&] { ++changes; });
    startRecording(recording);
    const auto module = server_->microphoneModule();
    ASSERT_TRUE(module);
    ASSERT_TRUE(server_->unloadModule(*module));
    // The server moves the stream to the default source, or ends it: either way the engine
    // announces the change.
    ASSERT_TRUE(waitFor([&] { return changes > 0; }, std::chrono::seconds(5)));

    // The one source left (the monitor) is the default now; a restart records from it.
    engine_->removeTap();
    engine_->stop();
    Recording again;
    const AudioStreamFormat format = startRecording(again);
    EXPECT_EQ(format.sampleRate, 44100.0);
    ASSERT_TRUE(server_->play(testing::sineTone(500.0, 44100.0, 0.3), 44100.0));
    ASSERT_TRUE(waitFor([&] { return again.frames() >= 4096; }, std::chrono::seconds(5)));
}

TEST_F(AudioInputEnginePulseTest, AServerThatGoesAwayIsAnnouncedAndACaptureStartsOnceItIsBack) {
    Recording recording;
    std::atomic<int> changes = 0;
    auto observer = engine_->observeConfigurationChanges([&] { ++changes; });
    startRecording(recording);
    server_->stopDaemon();
    ASSERT_TRUE(waitFor([&] { return changes > 0; }, std::chrono::seconds(5)));
    EXPECT_FALSE(engine_->isRunning());

    engine_->removeTap();
    EXPECT_EQ(engine_->inputFormat().sampleRate, 0.0) << "no server, no input";
    auto refused = engine_->start();
    ASSERT_FALSE(refused.ok());
    EXPECT_FALSE(refused.error().message.empty());

    ASSERT_TRUE(server_->startDaemon());
    Recording again;
    startRecording(again);
    EXPECT_TRUE(engine_->isRunning());
}

}  // namespace
}  // namespace korvane::platform
