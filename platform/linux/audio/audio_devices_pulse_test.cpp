#include "platform/linux/audio/audio_devices_pulse.h"

#include <gtest/gtest.h>

#include "platform/linux/audio/pulse_device_mapping.h"
#include "platform/testing/pulse_audio_server.h"
#include "platform/testing/threads_named.h"

namespace korvane::platform {
namespace {

using testing::hasNewThread;
using testing::PulseAudioServer;
using testing::threadsEnd;
using testing::threadsNamed;

// The devices' loop thread, as /proc shows its name.
constexpr const char* kDevicesThread = "app.korvane.dev";

// How many of the server's clients are the devices' connection.
int devicesClients(PulseAudioServer& server) {
    std::string listing;
    if (!server.pactl({"list", "clients"}, &listing))
        return -1;
    int count = 0;
    for (std::size_t at = 0; (at = listing.find("\"Korvane devices\"", at)) != std::string::npos;
         ++at)
        ++count;
    return count;
}

TEST(AudioDevicesPulseTest, ListsSourcesWithoutMonitorsAndSinksWithTheDefaultOutput) {
    auto* server = PulseAudioServer::shared();
    ASSERT_NE(server, nullptr) << PulseAudioServer::reason();
    AudioDevicesPulse devices;

    const auto inputs = devices.inputDevices();
    ASSERT_EQ(inputs.size(), 1u) << "the sink's monitor is no microphone";
    EXPECT_EQ(inputs[0].uid, std::optional<std::string>(PulseAudioServer::kMicrophone));
    EXPECT_EQ(inputs[0].name, std::optional<std::string>("Korvane_Microphone"));
    EXPECT_EQ(inputs[0].channelCount, 2u);

    const auto outputs = devices.outputDevices();
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_EQ(outputs[0].uid, std::optional<std::string>(PulseAudioServer::kNullSink));
    EXPECT_EQ(devices.defaultOutputDevice(), std::optional(outputs[0].id));
    EXPECT_EQ(devices.outputTransport(outputs[0].id), AudioTransport::virtualDevice);
    EXPECT_EQ(devices.outputPlaysToHeadphones(outputs[0].id), std::nullopt) << "no ports";
    EXPECT_EQ(devices.outputTransport(outputs[0].id + 1000), std::nullopt);
    EXPECT_EQ(devices.microphoneAuthorization(), MicrophoneAuthorization::authorized);
}

TEST(AudioDevicesPulseTest, TheMicrophoneMayBeUsedWhileThereIsOne) {
    auto* server = PulseAudioServer::shared();
    ASSERT_NE(server, nullptr) << PulseAudioServer::reason();
    AudioDevicesPulse devices;
    const std::optional<int> microphone = server->microphoneModule();
    ASSERT_TRUE(microphone);
    ASSERT_TRUE(server->unloadModule(*microphone));
    EXPECT_EQ(devices.microphoneAuthorization(), MicrophoneAuthorization::denied)
        << "a sink's monitor is no microphone";
    std::optional<bool> granted;
    devices.requestMicrophoneAccess([&](bool answer) { granted = answer; });
    EXPECT_EQ(granted, std::optional(false));
    server->restore();
    EXPECT_EQ(devices.microphoneAuthorization(), MicrophoneAuthorization::authorized);
}

// The connection and its thread last while a session or a query does: a window reading the
// devices keeps one open, and nothing stays once it has gone; the next reader opens it again.
TEST(AudioDevicesPulseTest, TheConnectionAndItsThreadLastWhileSomeoneReadsTheDevices) {
    auto* server = PulseAudioServer::shared();
    ASSERT_NE(server, nullptr) << PulseAudioServer::reason();
    AudioDevicesPulse devices;
    const auto before = threadsNamed(kDevicesThread);

    std::set<int> first;
    {
        const auto session = devices.session();
        EXPECT_FALSE(hasNewThread(before, threadsNamed(kDevicesThread)))
            << "a session alone starts nothing";
        EXPECT_EQ(devices.inputDevices().size(), 1u);
        first = threadsNamed(kDevicesThread);
        ASSERT_TRUE(hasNewThread(before, first)) << "the first query starts the loop";
        EXPECT_EQ(devices.outputDevices().size(), 1u);
        EXPECT_FALSE(hasNewThread(first, threadsNamed(kDevicesThread)))
            << "the session's queries share one loop";
        EXPECT_EQ(devicesClients(*server), 1) << "and one connection";
    }
    EXPECT_TRUE(threadsEnd(first, kDevicesThread)) << "the loop ends with the last session";
    EXPECT_EQ(devicesClients(*server), 0) << "the connection closes with it";

    {
        const auto session = devices.session();
        const auto other = devices.session();
        EXPECT_EQ(devices.inputDevices().size(), 1u) << "a second reader still gets the list";
        const auto second = threadsNamed(kDevicesThread);
        EXPECT_TRUE(hasNewThread(first, second)) << "in a loop started again";
        first = second;
    }
    EXPECT_TRUE(threadsEnd(first, kDevicesThread));

    // A query without a session opens and closes its own connection.
    EXPECT_EQ(devices.microphoneAuthorization(), MicrophoneAuthorization::authorized);
    EXPECT_TRUE(threadsEnd(threadsNamed(kDevicesThread), kDevicesThread));
    EXPECT_EQ(devicesClients(*server), 0);
}

TEST(AudioDevicesPulseTest, WithoutAServerTheListsAreEmpty) {
    auto* server = PulseAudioServer::shared();
    ASSERT_NE(server, nullptr) << PulseAudioServer::reason();
    AudioDevicesPulse devices;
    server->stopDaemon();
    EXPECT_TRUE(devices.inputDevices().empty());
    EXPECT_TRUE(devices.outputDevices().empty());
    EXPECT_EQ(devices.defaultOutputDevice(), std::nullopt);
    ASSERT_TRUE(server->startDaemon());
    EXPECT_EQ(devices.outputDevices().size(), 1u) << "the next query reconnects";
}

TEST(PulseDeviceMappingTest, TellsHowASinkPlays) {
    struct Case {
        PulseSink sink;
        AudioTransport transport;
        std::optional<bool> headphones;
    };
    const auto sink = [](std::string bus, std::string api, std::string formFactor,
                         std::string deviceClass, std::string port, int portType) {
        PulseSink made;
        made.bus = std::move(bus);
        made.api = std::move(api);
        made.formFactor = std::move(formFactor);
        made.deviceClass = std::move(deviceClass);
        made.activePortName = std::move(port);
        made.activePortType = portType;
        return made;
    };
    const Case cases[] = {
        {sink("pci", "alsa", "internal", "sound", "analog-output-speaker",
              PA_DEVICE_PORT_TYPE_SPEAKER),
         AudioTransport::builtIn, false},
        {sink("pci", "alsa", "internal", "sound", "analog-output-headphones",
              PA_DEVICE_PORT_TYPE_HEADPHONES),
         AudioTransport::builtIn, true},
        {sink("bluetooth", "bluez", "headset", "sound", "headset-output",
              PA_DEVICE_PORT_TYPE_HEADSET),
         AudioTransport::bluetooth, true},
        {sink("pci", "alsa", "internal", "sound", "analog-output-headset",
              PA_DEVICE_PORT_TYPE_UNKNOWN),
         AudioTransport::builtIn, true},
        {sink("usb", "alsa", "", "sound", "analog-output", PA_DEVICE_PORT_TYPE_UNKNOWN),
         AudioTransport::usb, false},
        {sink("pci", "alsa", "", "sound", "hdmi-output-0", PA_DEVICE_PORT_TYPE_HDMI),
         AudioTransport::hdmi, false},
        {sink("", "", "", "abstract", "", PA_DEVICE_PORT_TYPE_UNKNOWN),
         AudioTransport::virtualDevice, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sinkTransport(c.sink), c.transport) << c.sink.activePortName;
        EXPECT_EQ(sinkPlaysToHeadphones(c.sink), c.headphones) << c.sink.activePortName;
    }
}

TEST(PulseDeviceMappingTest, RecordsFloatOrSixteenBitAsTheyAreAndTheRestAsFloat) {
    EXPECT_EQ(captureFormat({PA_SAMPLE_S16NE, 44100, 2}),
              (AudioStreamFormat{44100.0, 2, AudioSampleType::int16, true}));
    EXPECT_EQ(captureFormat({PA_SAMPLE_FLOAT32NE, 48000, 4}).sampleType, AudioSampleType::float32);
    EXPECT_EQ(captureFormat({PA_SAMPLE_S24LE, 96000, 2}).sampleType, AudioSampleType::float32);
    EXPECT_EQ(captureFormat({PA_SAMPLE_S16NE, 0, 2}).sampleRate, 0.0) << "invalid: no input";
}

}  // namespace
}  // namespace korvane::platform
