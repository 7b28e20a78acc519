#pragma once

// AudioSystemSim: the in-memory audio port for tests: one AudioDevicesSim, and engines and taps
// that the test reaches after the code under test made them (the most recent one of each). One
// thread at a time.

#include <deque>
#include <memory>

#include "platform/audio/audio_system.h"
#include "platform/sim/audio/audio_devices_sim.h"
#include "platform/sim/audio/audio_input_engine_sim.h"
#include "platform/sim/audio/system_audio_tap_sim.h"

namespace korvane::platform {

class AudioSystemSim final : public AudioSystem {
public:
    AudioDevices& devices() override { return devices_; }
    std::unique_ptr<AudioInputEngine> makeInputEngine() override;
    std::unique_ptr<SystemAudioTap> makeSystemAudioTap() override;

    AudioDevicesSim& devicesSim() { return devices_; }
    // Scripts for what is made next: the creation statuses each new tap answers, and how many
    // starts of each new engine fail (with `engineStartError`).
    std::deque<int> tapCreateStatuses;
    int engineFailedStarts = 0;
    Error engineStartError{"sim", "the microphone does not start in this test"};
    // The engine and tap made last; null before the first. Valid while their owner keeps them.
    AudioInputEngineSim* inputEngine() const { return lastEngine_; }
    SystemAudioTapSim* systemAudioTap() const { return lastTap_; }

private:
    AudioDevicesSim devices_;
    AudioInputEngineSim* lastEngine_ = nullptr;
    SystemAudioTapSim* lastTap_ = nullptr;
};

}  // namespace korvane::platform
