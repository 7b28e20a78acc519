#include "dictation/capture/audio_recorder.h"

#include <gtest/gtest.h>

#include "core/scheduling/manual_scheduler.h"
#include "platform/sim/audio/audio_system_sim.h"

namespace korvane {
namespace {

using platform::AudioDeviceRecord;
using platform::AudioSampleType;
using platform::AudioTransport;
using platform::MicrophoneAuthorization;

class AudioRecorderTest : public ::testing::Test {
protected:
    AudioRecorderTest() {
        auto& devices = audio_.devicesSim();
        devices.inputs = {{7, "usb-mic", "USB Microphone", 1}, {8, "built-in-mic", "Built-in", 2}};
        recorder_ = std::make_unique<AudioRecorder>(audio_, queue_);
        engine_ = audio_.inputEngine();
        engine_->setDevice(7, {16000.0, 1, AudioSampleType::float32, true});
        engine_->setDevice(8, {16000.0, 2, AudioSampleType::float32, true});
        engine_->setDefaultDevice(8);
    }

    ManualScheduler queue_;
    platform::AudioSystemSim audio_;
    std::unique_ptr<AudioRecorder> recorder_;
    platform::AudioInputEngineSim* engine_;
};

TEST_F(AudioRecorderTest, RecordsFromTheChosenInputAndPublishesItsLevel) {
    ASSERT_TRUE(recorder_->start("usb-mic").ok());
    EXPECT_TRUE(recorder_->isRecording.get());
    EXPECT_EQ(engine_->recordingDevice(), std::optional<std::uint32_t>(7));
    engine_->deliverFloat(std::vector<float>(1600, 1.0f));
    EXPECT_EQ(recorder_->level.get(), 0.0f) << "levels reach the main queue as tasks";
    queue_.runPending();
    EXPECT_EQ(recorder_->level.get(), 1.0f);

    EXPECT_TRUE(recorder_->start("built-in-mic").ok()) << "a second start does nothing";
    EXPECT_EQ(engine_->recordingDevice(), std::optional<std::uint32_t>(7));

    const SampleBlock samples = recorder_->stop();
    EXPECT_EQ(samples.size(), 1600u);
    EXPECT_FALSE(recorder_->isRecording.get());
    EXPECT_EQ(recorder_->level.get(), 0.0f);

    recorder_->level.set(0.3f);
    EXPECT_TRUE(recorder_->stop().empty());
    EXPECT_EQ(recorder_->level.get(), 0.3f) << "a stop while idle changes nothing";
}

TEST_F(AudioRecorderTest, AnEmptyOrUnknownUIDRecordsFromTheDefaultInput) {
    for (const char* uid : {"", "unplugged-mic"}) {
        ASSERT_TRUE(recorder_->start(uid).ok());
        EXPECT_EQ(engine_->recordingDevice(), std::optional<std::uint32_t>(8)) << uid;
        recorder_->stop();
    }
}

TEST_F(AudioRecorderTest, AFailedStartStaysIdleAndReportsTheError) {
    engine_->failStarts(1, Error{"pulse.access", "Access denied"});
    auto started = recorder_->start("");
    ASSERT_FALSE(started.ok());
    EXPECT_EQ(started.error().message, "Access denied");
    EXPECT_FALSE(recorder_->isRecording.get());
}

TEST_F(AudioRecorderTest, ALostMicrophoneIsPublishedAndTheRecordingKeepsItsSamples) {
    ASSERT_TRUE(recorder_->start("").ok());
    engine_->deliverFloat(std::vector<float>(800, 0.2f));
    engine_->removeDevice(7);
    engine_->removeDevice(8);
    engine_->changeConfiguration();
    queue_.advanceBy(seconds(5.0));
    ASSERT_TRUE(recorder_->captureError.get().has_value());
    EXPECT_EQ(recorder_->captureError.get()->message, "Microphone is unavailable.");
    EXPECT_EQ(recorder_->stop().size(), 400u) << "the first of the default input's two channels";

    engine_->setDevice(8, {16000.0, 1, AudioSampleType::float32, true});
    ASSERT_TRUE(recorder_->start("").ok());
    EXPECT_FALSE(recorder_->captureError.get().has_value()) << "cleared by the next start";
}

TEST_F(AudioRecorderTest, TheLevelTestRunsMonitorOnlyAndADictationWins) {
    recorder_->startMonitoring("usb-mic");
    EXPECT_EQ(recorder_->monitoringDeviceUID(), std::optional<std::string>("usb-mic"));
    queue_.runPending();
    EXPECT_EQ(engine_->recordingDevice(), std::optional<std::uint32_t>(7));
    recorder_->startMonitoring("usb-mic");
    queue_.runPending();
    EXPECT_EQ(engine_->startCount(), 1) << "the same UID starts one test";

    recorder_->startMonitoring("built-in-mic");
    queue_.runPending();
    EXPECT_EQ(engine_->recordingDevice(), std::optional<std::uint32_t>(8));
    EXPECT_EQ(engine_->mostStreamsOpenAtOnce(), 1);

    ASSERT_TRUE(recorder_->start("usb-mic").ok());
    EXPECT_FALSE(recorder_->monitoringDeviceUID());
    engine_->deliverFloat(std::vector<float>(400, 0.5f));
    recorder_->stopMonitoring();
    recorder_->startMonitoring("built-in-mic");
    queue_.runPending();
    EXPECT_TRUE(engine_->isRunning()) << "the test neither stops nor starts during a dictation";
    EXPECT_EQ(recorder_->stop().size(), 400u);
    EXPECT_FALSE(recorder_->monitoringDeviceUID()) << "the test is not resumed by itself";
}

TEST_F(AudioRecorderTest, ATestWaitingForPermissionDoesNothingOnceADictationBegan) {
    audio_.devicesSim().authorization = MicrophoneAuthorization::notDetermined;
    recorder_->startMonitoring("usb-mic");
    ASSERT_TRUE(recorder_->start("built-in-mic").ok());
    audio_.devicesSim().answerMicrophoneRequests(true);
    queue_.runPending();
    EXPECT_EQ(engine_->recordingDevice(), std::optional<std::uint32_t>(8));
    EXPECT_EQ(engine_->startCount(), 1);
    recorder_->stop();

    // Refused: the test ends without starting anything.
    audio_.devicesSim().authorization = MicrophoneAuthorization::notDetermined;
    recorder_->startMonitoring("usb-mic");
    audio_.devicesSim().answerMicrophoneRequests(false);
    queue_.runPending();
    EXPECT_FALSE(recorder_->monitoringDeviceUID());
    EXPECT_EQ(engine_->startCount(), 1);
}

TEST_F(AudioRecorderTest, AFailingLevelTestFallsBackToZeroAndSaysWhy) {
    engine_->failStarts(1, Error{"pulse.busy", "Device busy"});
    recorder_->level.set(0.7f);
    recorder_->startMonitoring("usb-mic");
    queue_.runPending();
    EXPECT_FALSE(recorder_->monitoringDeviceUID());
    EXPECT_EQ(recorder_->level.get(), 0.0f);
    ASSERT_TRUE(recorder_->monitorError.get());
    EXPECT_EQ(recorder_->monitorError.get()->message, "Device busy");

    // The next try starts afresh and runs.
    recorder_->startMonitoring("usb-mic");
    EXPECT_FALSE(recorder_->monitorError.get());
    queue_.runPending();
    EXPECT_EQ(recorder_->monitoringDeviceUID(), std::optional<std::string>("usb-mic"));
    EXPECT_FALSE(recorder_->monitorError.get());

    // Refused access says so; a refusal for a request the user already left says nothing.
    recorder_->stopMonitoring();
    audio_.devicesSim().authorization = MicrophoneAuthorization::notDetermined;
    recorder_->startMonitoring("usb-mic");
    audio_.devicesSim().answerMicrophoneRequests(false);
    queue_.runPending();
    ASSERT_TRUE(recorder_->monitorError.get());
    EXPECT_EQ(recorder_->monitorError.get()->code, "microphone.denied");
    recorder_->startMonitoring("built-in-mic");
    recorder_->stopMonitoring();
    audio_.devicesSim().answerMicrophoneRequests(false);
    queue_.runPending();
    EXPECT_FALSE(recorder_->monitorError.get());
}

TEST(AudioDeviceListsTest, ListsOnlyDevicesWithChannelsUIDAndName) {
    platform::AudioDevicesSim devices;
    devices.inputs = {
        {1, "a", "A", 2}, {2, "b", "B", 0}, {3, std::nullopt, "C", 1}, {4, "d", std::nullopt, 1}};
    devices.outputs = {{5, "e", "E", 2}};
    EXPECT_EQ(AudioRecorder::listInputDevices(devices),
              (std::vector<AudioInputDevice>{{1, "a", "A"}}));
    EXPECT_EQ(AudioRecorder::listOutputDevices(devices),
              (std::vector<AudioOutputDevice>{{5, "e", "E"}}));
    EXPECT_EQ(AudioRecorder::inputDeviceID(devices, ""), std::nullopt);
    EXPECT_EQ(AudioRecorder::inputDeviceID(devices, "a"), std::optional<std::uint32_t>(1));
    EXPECT_EQ(AudioRecorder::inputDeviceID(devices, "b"), std::nullopt);
}

TEST(AudioDeviceListsTest, ResolvesOutputsAndTellsWhetherTheyPlayAloud) {
    platform::AudioDevicesSim devices;
    devices.outputs = {{10, "speakers", "Built-in", 2},
                       {11, "buds", "Buds", 2},
                       {12, "hdmi", "Monitor", 2},
                       {13, "usb", "USB DAC", 2}};
    devices.transports = {{10, AudioTransport::builtIn},
                          {11, AudioTransport::bluetooth},
                          {12, AudioTransport::hdmi},
                          {13, AudioTransport::usb}};
    devices.defaultOutput = 10;

    EXPECT_EQ(AudioRecorder::outputDeviceID(devices, ""), std::optional<std::uint32_t>(10));
    EXPECT_EQ(AudioRecorder::outputDeviceID(devices, "gone"), std::optional<std::uint32_t>(10));
    EXPECT_EQ(AudioRecorder::outputDeviceID(devices, "hdmi"), std::optional<std::uint32_t>(12));

    struct Case {
        const char* uid;
        bool loud;
    };
    for (const Case& c : {Case{"speakers", true}, Case{"buds", false}, Case{"hdmi", true},
                          Case{"usb", true}, Case{"", true}}) {
        EXPECT_EQ(AudioRecorder::isSpeakerOutput(devices, c.uid), c.loud) << c.uid;
    }
    devices.headphones[10] = true;
    EXPECT_FALSE(AudioRecorder::isSpeakerOutput(devices, "speakers")) << "headphones plugged in";
    devices.transports[11] = AudioTransport::bluetoothLE;
    EXPECT_FALSE(AudioRecorder::isSpeakerOutput(devices, "buds"));
    devices.transports.erase(13);
    EXPECT_TRUE(AudioRecorder::isSpeakerOutput(devices, "usb")) << "unreadable transport";
    devices.defaultOutput.reset();
    EXPECT_TRUE(AudioRecorder::isSpeakerOutput(devices, "")) << "no output found";
    EXPECT_EQ(AudioRecorder::outputDeviceID(devices, ""), std::nullopt);
}

}  // namespace
}  // namespace korvane
