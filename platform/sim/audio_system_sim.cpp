#include "platform/sim/audio_system_sim.h"

namespace korvane::platform {

std::unique_ptr<AudioInputEngine> AudioSystemSim::makeInputEngine() {
    auto engine = std::make_unique<AudioInputEngineSim>();
    lastEngine_ = engine.get();
    return engine;
}

std::unique_ptr<SystemAudioTap> AudioSystemSim::makeSystemAudioTap() {
    auto tap = std::make_unique<SystemAudioTapSim>();
    lastTap_ = tap.get();
    return tap;
}

}  // namespace korvane::platform
