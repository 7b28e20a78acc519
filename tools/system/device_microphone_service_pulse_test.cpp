// The microphone mute over the PulseAudio adapter, against the test's own sound server, set up as
// many desktops are: its default source is a remap ("korvane_mic", fed by the null sink's
// monitor), and a second source stands for a USB microphone. Mute reaches both, the default
// included, and the mute reads as such only while each of them is muted.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "core/scheduling/manual_scheduler.h"
#include "platform/linux/audio/microphone_inputs_pulse.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/testing/pulse_audio_server.h"
#include "tools/system/device_microphone_service.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using platform::testing::PulseAudioServer;

class DeviceMicrophoneServicePulseTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_ = PulseAudioServer::shared();
        ASSERT_NE(server_, nullptr) << PulseAudioServer::reason();
        usb_ = server_->loadModule("module-remap-source", std::string("master=") +
                                                              PulseAudioServer::kMonitor +
                                                              " source_name=korvane_usb_mic"
                                                              " source_properties=device.bus=usb");
        ASSERT_TRUE(usb_);
        inputs_.emplace(main_);
        service_.emplace(*inputs_, defaults_, main_, 4242);
    }
    void TearDown() override {
        service_.reset();
        inputs_.reset();
        if (server_ && usb_) {
            server_->pactl({"set-source-mute", PulseAudioServer::kMicrophone, "0"});
            server_->unloadModule(*usb_);
        }
    }

    bool sourceMuted(const std::string& name) {
        std::string answer;
        server_->pactl({"get-source-mute", name}, &answer);
        return answer.find("yes") != std::string::npos;
    }
    // Runs the main queue, the service's refresh delay included, until `done` holds; the server's
    // events arrive on its own thread. The minute only bounds a failure.
    bool runUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            main_.advanceBy(DeviceMicrophoneService::kRefreshDelay);
            std::this_thread::sleep_for(10ms);
        }
        return done();
    }

    PulseAudioServer* server_ = nullptr;
    std::optional<int> usb_;
    ManualScheduler main_;
    platform::DefaultsDomainSim defaults_{"app.korvane.Korvane"};
    std::optional<platform::MicrophoneInputsPulse> inputs_;
    std::optional<DeviceMicrophoneService> service_;
};

TEST_F(DeviceMicrophoneServicePulseTest, MuteReachesTheRemappedDefaultAndSaysMutedOnlyWhenAllAre) {
    service_->startListening();
    ASSERT_FALSE(service_->isMuted.get());
    service_->mute();
    EXPECT_TRUE(sourceMuted(PulseAudioServer::kMicrophone)) << "the default source still hears";
    EXPECT_TRUE(sourceMuted("korvane_usb_mic"));
    EXPECT_TRUE(service_->isMuted.get());

    // The default turned on again elsewhere (the desktop's sound settings): no longer muted.
    ASSERT_TRUE(server_->pactl({"set-source-mute", PulseAudioServer::kMicrophone, "0"}));
    EXPECT_TRUE(runUntil([&] { return !service_->isMuted.get(); }))
        << "the default source hears, yet the microphone reads muted";
    EXPECT_TRUE(sourceMuted("korvane_usb_mic"));

    service_->mute();
    ASSERT_TRUE(service_->isMuted.get());
    service_->unmute();
    EXPECT_FALSE(sourceMuted(PulseAudioServer::kMicrophone));
    EXPECT_FALSE(sourceMuted("korvane_usb_mic"));
    EXPECT_FALSE(service_->isMuted.get());
}

}  // namespace
}  // namespace korvane
