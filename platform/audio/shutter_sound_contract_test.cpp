// The shutter sound's contract, over the sim and over the PulseAudio adapter playing the sound
// theme's camera-shutter into a private server's null sink: a play is heard, quick plays are
// heard, and nothing is heard while interface sounds are off. Then what only the adapter has:
// quick plays restart one stream rather than stacking several, and a file that is no sound
// plays nothing.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "core/testing/event_deadline.h"
#include "platform/linux/audio/shutter_sound_pulse.h"
#include "platform/sim/audio/shutter_sound_sim.h"
#include "platform/testing/port_contract.h"
#include "platform/testing/pulse_audio_server.h"

namespace korvane::platform {
namespace shutter_sound_contract {

using namespace std::chrono_literals;

struct SimBackend {
    static constexpr const char* kName = "Sim";
    ShutterSound& port() { return sound; }
    void setInterfaceSounds(bool on) { sound.interfaceSoundsOn = on; }
    bool heardWithin(std::chrono::milliseconds) { return sound.plays > 0; }
    ShutterSoundSim sound;
};

// Playback streams the server has now.
int playbackStreams(testing::PulseAudioServer& server) {
    std::string listing;
    if (!server.pactl({"list", "short", "sink-inputs"}, &listing))
        return -1;
    std::istringstream lines(listing);
    int count = 0;
    for (std::string line; std::getline(lines, line);)
        count += line.empty() ? 0 : 1;
    return count;
}

struct PulseBackend {
    static constexpr const char* kName = "Pulse";
    PulseBackend() {
        server = testing::PulseAudioServer::shared();
        if (server)
            sound = std::make_unique<ShutterSoundPulse>(
                ShutterSoundPulse::kThemeSound, [this] { return on; }, server->address());
    }
    std::string problem() const {
        return server ? "" : "no PulseAudio server: " + testing::PulseAudioServer::reason();
    }
    ShutterSound& port() { return *sound; }
    void setInterfaceSounds(bool value) { on = value; }
    bool heardWithin(std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            if (playbackStreams(*server) > 0)
                return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }
    testing::PulseAudioServer* server = nullptr;
    bool on = true;
    std::unique_ptr<ShutterSoundPulse> sound;
};

template <class Backend>
class ShutterSoundContractTest : public testing::PortContractTest<Backend> {};

using Backends = ::testing::Types<SimBackend, PulseBackend>;
TYPED_TEST_SUITE(ShutterSoundContractTest, Backends, testing::BackendNames);

TYPED_TEST(ShutterSoundContractTest, APlayIsHeard) {
    this->port().play();
    EXPECT_TRUE(this->backend().heardWithin(korvane::testing::kEventDeadline));
}

TYPED_TEST(ShutterSoundContractTest, NothingIsHeardWhileInterfaceSoundsAreOff) {
    this->backend().setInterfaceSounds(false);
    this->port().play();
    this->port().play();
    EXPECT_FALSE(this->backend().heardWithin(500ms));
}

TEST(ShutterSoundPulseTest, QuickPlaysRestartOneStream) {
    testing::PulseAudioServer* server = testing::PulseAudioServer::shared();
    ASSERT_NE(server, nullptr) << testing::PulseAudioServer::reason();
    ShutterSoundPulse sound(ShutterSoundPulse::kThemeSound, {}, server->address());
    int most = 0;
    bool heard = false;
    // Six plays a tenth of a second apart, then until the server has played them.
    const auto deadline = std::chrono::steady_clock::now() + korvane::testing::kEventDeadline;
    for (int i = 0; i < 30 || (!heard && std::chrono::steady_clock::now() < deadline); ++i) {
        if (i < 30 && i % 5 == 0)
            sound.play();
        const int streams = playbackStreams(*server);
        most = std::max(most, streams);
        heard = heard || streams > 0;
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_TRUE(heard);
    EXPECT_EQ(most, 1);
}

TEST(ShutterSoundPulseTest, AFileThatIsNoSoundPlaysNothing) {
    testing::PulseAudioServer* server = testing::PulseAudioServer::shared();
    ASSERT_NE(server, nullptr) << testing::PulseAudioServer::reason();
    ShutterSoundPulse sound("/etc/hostname", {}, server->address());
    sound.play();
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(playbackStreams(*server), 0);
}

}  // namespace shutter_sound_contract
}  // namespace korvane::platform
