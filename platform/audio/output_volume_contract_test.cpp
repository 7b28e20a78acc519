// The output volume's contract, over the sim and over the PulseAudio adapter on a private server
// whose default sink is a null sink: the volume reads, a set reads back at once and stays, sets
// in quick succession each start from the last, a level past the ends is clamped, a raise clears
// the mute, and a change another program makes is followed.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>

#include "core/testing/event_deadline.h"
#include "platform/linux/audio/output_volume_pulse.h"
#include "platform/sim/audio/output_volume_sim.h"
#include "platform/testing/port_contract.h"
#include "platform/testing/pulse_audio_server.h"

namespace korvane::platform {
namespace output_volume_contract {

using namespace std::chrono_literals;

struct SimBackend {
    static constexpr const char* kName = "Sim";
    OutputVolume& port() { return volume; }
    void setElsewhere(double level) { volume.volumeLevel = level; }
    OutputVolumeSim volume;
};

struct PulseBackend {
    static constexpr const char* kName = "Pulse";
    PulseBackend() {
        server = testing::PulseAudioServer::shared();
        if (!server)
            return;
        server->pactl({"set-default-sink", testing::PulseAudioServer::kNullSink});
        server->pactl({"set-sink-mute", testing::PulseAudioServer::kNullSink, "0"});
        server->pactl({"set-sink-volume", testing::PulseAudioServer::kNullSink, "50%"});
        volume = std::make_unique<OutputVolumePulse>();
        const auto deadline = std::chrono::steady_clock::now() + korvane::testing::kEventDeadline;
        while (!volume->volume() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(10ms);
    }
    std::string problem() const {
        if (!server)
            return "no PulseAudio server: " + testing::PulseAudioServer::reason();
        return volume->volume() ? "" : "the null sink's volume never read";
    }
    OutputVolume& port() { return *volume; }
    void setElsewhere(double level) {
        server->pactl({"set-sink-volume", testing::PulseAudioServer::kNullSink,
                       std::to_string(static_cast<int>(std::lround(level * 100))) + "%"});
    }
    testing::PulseAudioServer* server = nullptr;
    std::unique_ptr<OutputVolumePulse> volume;
};

template <class Backend>
class OutputVolumeContractTest : public testing::PortContractTest<Backend> {
protected:
    // Waits until the volume reads `level` (to a percent), at most the event deadline.
    bool readsWithin(double level) {
        const auto deadline = std::chrono::steady_clock::now() + korvane::testing::kEventDeadline;
        do {
            const auto now = this->port().volume();
            if (now && std::fabs(*now - level) < 0.01)
                return true;
            std::this_thread::sleep_for(10ms);
        } while (std::chrono::steady_clock::now() < deadline);
        return false;
    }
};

using Backends = ::testing::Types<SimBackend, PulseBackend>;
TYPED_TEST_SUITE(OutputVolumeContractTest, Backends, testing::BackendNames);

TYPED_TEST(OutputVolumeContractTest, ASetReadsBackAtOnceAndStays) {
    EXPECT_TRUE(this->port().canSetVolume());
    EXPECT_NEAR(*this->port().volume(), 0.5, 0.01);
    this->port().setVolume(0.3);
    EXPECT_NEAR(*this->port().volume(), 0.3, 0.01);
    std::this_thread::sleep_for(200ms);  // the server's own answer comes in meanwhile
    EXPECT_TRUE(this->readsWithin(0.3));
    this->port().setVolume(7.0);
    EXPECT_TRUE(this->readsWithin(1.0));
    this->port().setVolume(-1.0);
    EXPECT_TRUE(this->readsWithin(0.0));
    this->port().setVolume(std::nan(""));
    EXPECT_TRUE(this->readsWithin(0.0));
}

TYPED_TEST(OutputVolumeContractTest, StepsInQuickSuccessionEachStepFromTheOneBefore) {
    // As volume keys pressed in a row do: each step reads the level the last one set, while the
    // server's answers to the earlier ones are still coming in.
    for (int step = 1; step <= 8; ++step) {
        this->port().setVolume(*this->port().volume() - 0.05);
        std::this_thread::sleep_for(std::chrono::milliseconds(step % 3));
    }
    EXPECT_NEAR(*this->port().volume(), 0.1, 0.01);
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(this->readsWithin(0.1));
}

TYPED_TEST(OutputVolumeContractTest, ARaiseClearsTheMute) {
    EXPECT_TRUE(this->port().setMuted(true));
    EXPECT_TRUE(this->port().isMuted());
    this->port().setVolume(0.0);
    EXPECT_TRUE(this->port().isMuted());
    this->port().setVolume(0.4);
    EXPECT_FALSE(this->port().isMuted());
}

TYPED_TEST(OutputVolumeContractTest, AChangeMadeElsewhereIsFollowed) {
    this->backend().setElsewhere(0.8);
    EXPECT_TRUE(this->readsWithin(0.8));
}

TYPED_TEST(OutputVolumeContractTest, TheDefaultOutputNamesItsDevice) {
    // A plain sink (the null sink, the sim's speakers) plays into no headphones, Bluetooth
    // device or display.
    const OutputDevice device = this->port().device();
    EXPECT_FALSE(device.name.empty());
    EXPECT_FALSE(device.bluetooth);
    EXPECT_FALSE(device.headphones);
    EXPECT_FALSE(device.display);
}

}  // namespace output_volume_contract
}  // namespace korvane::platform
