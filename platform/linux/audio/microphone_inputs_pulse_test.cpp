#include "platform/linux/audio/microphone_inputs_pulse.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "platform/testing/pulse_audio_server.h"

namespace korvane::platform {
namespace {

using namespace std::chrono_literals;
using testing::PulseAudioServer;

// A source the server takes for a USB microphone: fed by the null sink, with the device's bus
// set as a USB device's driver sets it.
std::optional<int> plugUsbMicrophone(PulseAudioServer& server, const std::string& name) {
    return server.loadModule("module-remap-source",
                             std::string("master=") + PulseAudioServer::kMonitor +
                                 " source_name=" + name + " source_properties=device.bus=usb");
}

std::optional<MicrophoneInput> inputNamed(MicrophoneInputsPulse& inputs, const std::string& uid) {
    for (const MicrophoneInput& input : inputs.inputs())
        if (input.uid == uid)
            return input;
    return std::nullopt;
}

// Runs the main queue until `done` holds or the event deadline passes.
bool runUntil(ManualScheduler& main, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + korvane::testing::kEventDeadline;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        main.runPending();
        std::this_thread::sleep_for(10ms);
    }
    return done();
}

TEST(MicrophoneInputsPulseTest, ListsDevicesAndRemappedSourcesButNoMonitorsAndMutesThem) {
    auto* server = PulseAudioServer::shared();
    ASSERT_NE(server, nullptr) << PulseAudioServer::reason();
    ManualScheduler main;
    MicrophoneInputsPulse inputs(main);
    const auto usb = plugUsbMicrophone(*server, "korvane_usb_mic");
    ASSERT_TRUE(usb);

    const auto virtualMicrophone = inputNamed(inputs, PulseAudioServer::kMicrophone);
    ASSERT_TRUE(virtualMicrophone);
    EXPECT_TRUE(virtualMicrophone->canMute);
    EXPECT_FALSE(inputNamed(inputs, PulseAudioServer::kMonitor)) << "monitors are not inputs";
    const auto microphone = inputNamed(inputs, "korvane_usb_mic");
    ASSERT_TRUE(microphone);
    EXPECT_TRUE(microphone->canMute);
    EXPECT_FALSE(microphone->muted);
    ASSERT_TRUE(microphone->volume);
    EXPECT_FLOAT_EQ(*microphone->volume, 1.0f);
    EXPECT_EQ(inputs.defaultInput(), virtualMicrophone->id);

    int changes = 0;
    Subscription observing = inputs.observe([&] { ++changes; });
    EXPECT_TRUE(inputs.setMuted(microphone->id, true));
    EXPECT_TRUE(inputNamed(inputs, "korvane_usb_mic")->muted);
    EXPECT_TRUE(runUntil(main, [&] { return changes > 0; })) << "the mute is heard";
    EXPECT_TRUE(inputs.setVolume(microphone->id, 0.25f));
    EXPECT_NEAR(*inputNamed(inputs, "korvane_usb_mic")->volume, 0.25f, 0.01f);
    EXPECT_FALSE(inputs.setMuted(microphone->id + 1000, true)) << "no such input";

    changes = 0;
    const auto second = plugUsbMicrophone(*server, "korvane_usb_mic_2");
    ASSERT_TRUE(second);
    EXPECT_TRUE(runUntil(main, [&] { return changes > 0; })) << "a new input is heard";
    server->unloadModule(*second);
    server->unloadModule(*usb);
}

TEST(MicrophoneInputsPulseTest, ListsTheProcessesRecordingFromAMicrophone) {
    auto* server = PulseAudioServer::shared();
    ASSERT_NE(server, nullptr) << PulseAudioServer::reason();
    ManualScheduler main;
    MicrophoneInputsPulse inputs(main);
    EXPECT_TRUE(inputs.recordingProcesses().empty()) << "the microphone's own feed has no process";
    platform::testing::ChildProcess recorder(
        {"parec", "--server=" + server->address(),
         "--device=" + std::string(PulseAudioServer::kMicrophone), "/dev/null"});
    ASSERT_TRUE(runUntil(main, [&] { return !inputs.recordingProcesses().empty(); }));
    const auto processes = inputs.recordingProcesses();
    EXPECT_EQ(processes[0].pid, recorder.pid());
    EXPECT_EQ(processes[0].executable, "pacat") << "parec is pacat under another name";
}

TEST(MicrophoneInputsPulseTest, AServerThatGoesAwayAndComesBackIsFollowedAgain) {
    auto* server = PulseAudioServer::shared();
    ASSERT_NE(server, nullptr) << PulseAudioServer::reason();
    ManualScheduler main;
    MicrophoneInputsPulse inputs(main);
    ASSERT_FALSE(inputs.inputs().empty());
    int changes = 0;
    Subscription observing = inputs.observe([&] { ++changes; });
    server->stopDaemon();
    EXPECT_TRUE(runUntil(main, [&] { return changes > 0; })) << "the loss is heard";
    EXPECT_TRUE(inputs.inputs().empty());
    EXPECT_FALSE(inputs.defaultInput());
    ASSERT_TRUE(server->startDaemon());
    changes = 0;
    main.advanceBy(MicrophoneInputsPulse::kReconnectInterval);
    EXPECT_GT(changes, 0) << "told once the server is back";
    EXPECT_FALSE(inputs.inputs().empty());
    // Events flow over the new connection.
    changes = 0;
    const auto usb = plugUsbMicrophone(*server, "korvane_usb_mic_3");
    ASSERT_TRUE(usb);
    EXPECT_TRUE(runUntil(main, [&] { return changes > 0; }));
    server->unloadModule(*usb);
}

}  // namespace
}  // namespace korvane::platform
